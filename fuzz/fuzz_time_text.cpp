/*
 * Runs the date parser, the day difference in both orders and the month conversion on arbitrary
 * text; results are dropped, so only crashes and sanitizer reports count.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/util/TimeUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const __time_st a = parseTimeSt(text);
    const __time_st b = parseTimeSt("nil Jan 9 8:05:03 2017 JST");
    countDaysDiff(a, b);
    countDaysDiff(b, a);
    convertMonth(text);
    return 0;
}
