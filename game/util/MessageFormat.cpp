#include "game/util/MessageFormat.h"

std::string MessageFormat::format(const std::string& text, const std::vector<Arg>& args) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char conversion = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c != '%' || (conversion != 's' && conversion != 'd' && conversion != '%')) {
            out += c;
            continue;
        }
        ++i;
        if (conversion == '%') {
            out += '%';
        } else if (next < args.size() && conversion == 's') {
            const Arg& arg = args[next++];
            out += arg.isNumber ? std::to_string(arg.number) : arg.text;
        } else if (next < args.size() && args[next].isNumber) {
            out += std::to_string(args[next++].number);
        } else {
            out += '%';
            out += conversion;
        }
    }
    return out;
}
