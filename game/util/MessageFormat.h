#pragma once

#include <string>
#include <vector>

// Fills the conversions of a message text, in order, from a list of values. Message texts
// come from the message files, so they are never handed to printf: "%s" takes the next value
// as text, "%d" the next value when it is a number, "%%" is a percent sign, and a conversion
// without a fitting value stays as it is written.
class MessageFormat {
public:
    struct Arg {
        Arg(int value) : isNumber(true), number(value) {}     // NOLINT: lists read naturally
        Arg(const std::string& value) : text(value) {}        // NOLINT
        Arg(const char* value) : text(value ? value : "") {}  // NOLINT

        bool isNumber = false;
        int number = 0;
        std::string text;
    };

    static std::string format(const std::string& text, const std::vector<Arg>& args);

    MessageFormat() = delete;
};
