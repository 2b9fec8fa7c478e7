/*
 * Turns the text of a data column into numbers, flags and lists, and turns lists back into text
 * for logs. The list readers split at the separator and hand each piece to the matching
 * single-value reader, so a list element follows the same lenient rules as a lone column.
 */
#include "game/data/DataColumn.h"

#include <cstdlib>

#include "game/util/StringUtil.h"

namespace datacolumn {
namespace {

constexpr char kListSeparator = ',';

// Callers name Value themselves, since no argument lets the compiler deduce it.
template <typename Value, typename Reader>
std::vector<Value> readList(const std::string& text, Reader read) {
    std::vector<Value> values;
    for (const std::string& piece : splitUtil(text, kListSeparator)) {
        values.push_back(read(piece));
    }
    return values;
}

// The separator goes before each element but the first, so an empty list gives an empty string.
template <typename Values, typename Writer>
std::string joinWith(const Values& values, Writer write) {
    std::string joined;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            joined += kListSeparator;
        }
        joined += write(values[i]);
    }
    return joined;
}

}  // namespace

int readInt(const std::string& text) { return std::atoi(text.c_str()); }

float readFloat(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

// Goes through readInt, so "2" and "-1" are true, while the word "true" reads as 0 and is false.
bool readFlag(const std::string& text) { return readInt(text) != 0; }

std::vector<std::string> readTextList(const std::string& text) {
    return splitUtil(text, kListSeparator);
}

std::vector<int> readIntList(const std::string& text) { return readList<int>(text, readInt); }

std::vector<float> readFloatList(const std::string& text) {
    return readList<float>(text, readFloat);
}

std::vector<bool> readFlagList(const std::string& text) { return readList<bool>(text, readFlag); }

std::string join(const std::vector<std::string>& values) {
    return joinWith(values, [](const std::string& value) { return value; });
}

std::string join(const std::vector<int>& values) {
    return joinWith(values, [](int value) { return std::to_string(value); });
}

std::string join(const std::vector<float>& values) {
    // 0.25 is written as "0.250000".
    return joinWith(values, [](float value) { return formatString("%f", value); });
}

std::string join(const std::vector<bool>& values) {
    return joinWith(values, [](bool value) { return std::string(value ? "1" : "0"); });
}

}  // namespace datacolumn
