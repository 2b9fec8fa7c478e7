/*
 * Splits, replaces and formats text, returning a new string or list each time and leaving the
 * input alone.
 */
#include "game/util/StringUtil.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::vector<std::string> splitUtil(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Ending at the text's size drops the piece after a last delimiter: "a,,b," gives "a", "" and
    // "b".
    while (start < text.size()) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            pieces.emplace_back(text, start, std::string::npos);
            break;
        }
        pieces.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return pieces;
}

std::string replaceString(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    std::string result = text;
    size_t position = 0;
    while ((position = result.find(from, position)) != std::string::npos) {
        result.replace(position, from.size(), to);
        // Without this step, replacing "a" with "aa" would find its own output and never end.
        position += to.size();
    }
    return result;
}

std::string replaceKaigyoCode(const std::string& text) { return replaceString(text, "\\n", "\n"); }

std::string replaceSNSMessage(const std::string& text) { return replaceKaigyoCode(text); }

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // The text is formatted twice, once to measure and once to write, and each pass uses up its
    // argument list.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    if (length > 0) {
        // One byte more for the terminating null that vsnprintf writes; it is cut off again below.
        result.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(&result[0], result.size(), format, args);
        result.resize(static_cast<size_t>(length));
    }
    va_end(args);
    return result;
}
