/*
 * Copies a message text character by character, filling its directives from a list of ready-made
 * texts.
 */
#include "game/util/MessageFormat.h"

std::string formatMessage(const std::string& format, const std::vector<std::string>& values) {
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // '\0' stands in after the last character, so a '%' at the very end is copied as text.
        const char following = i + 1 < format.size() ? format[i + 1] : '\0';
        if (c != '%' || (following != 's' && following != 'd' && following != '%')) {
            text += c;
            continue;
        }
        ++i;
        if (following == '%') {
            text += '%';
        } else if (next < values.size()) {
            text += values[next++];
        }
    }
    return text;
}
