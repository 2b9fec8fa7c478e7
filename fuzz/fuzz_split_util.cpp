/*
 * Splits arbitrary text at a delimiter taken from the first input byte and checks that the pieces
 * rebuild the text.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/util/StringUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char delimiter = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto pieces = splitUtil(text, delimiter);
    // Joining the pieces gives the text back, less one delimiter at the very end.
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        joined += (i ? std::string(1, delimiter) : std::string()) + pieces[i];
    }
    std::string expected = text;
    if (!expected.empty() && expected.back() == delimiter) {
        // Just one delimiter goes: with a comma, "a,," must join back to "a,".
        expected.pop_back();
    }
    if (joined != expected) {
        __builtin_trap();
    }
    // When the delimiter is itself "x", the replacement contains the text searched for.
    replaceString(text, std::string(1, delimiter), "xx");
    return 0;
}
