#pragma once

#include <cctype>
#include <string>

namespace enginetest {

// A test-case description as a parameterised test's name: its words run together, each
// starting upper case, everything but letters and digits left out ("move to" -> "MoveTo").
inline std::string caseLabel(const std::string& text) {
    std::string label;
    bool startOfWord = true;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80) {
            label += startOfWord ? static_cast<char>(std::toupper(u)) : c;
            startOfWord = false;
        } else {
            startOfWord = true;
        }
    }
    return label.empty() ? "Unnamed" : label;
}

}  // namespace enginetest
