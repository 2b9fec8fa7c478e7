#pragma once

#include <string>

namespace engine {

enum class LanguageType { ENGLISH, JAPANESE, CHINESE, OTHER };

// The device language: the one set by --lang, else the environment's locale
// (LC_ALL, LC_MESSAGES, LANG in that order).
class Language {
public:
    static LanguageType getCurrentLanguage();
    // "ja", "zh", "en" or any locale text; the empty text returns to the environment.
    static void setOverride(const std::string& code);
    static LanguageType fromCode(const std::string& code);
};

}  // namespace engine
