/*
 * Matches the first two letters of a locale text, case-sensitively, against the known languages.
 * An override wins over the environment and is shared by all threads behind one mutex; without
 * one, the environment is read again on each call.
 */
#include "engine/platform/Language.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex g_mutex;
std::string g_override;

std::string environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, so the next name is tried.
        if (value && *value) {
            return value;
        }
    }
    return {};
}

}  // namespace

LanguageType Language::fromCode(const std::string& code) {
    // "ja_JP.UTF-8" gives "ja"; a shorter or empty text passes through whole and ends as OTHER.
    const std::string prefix = code.substr(0, 2);
    if (prefix == "ja") {
        return LanguageType::JAPANESE;
    }
    if (prefix == "zh") {
        return LanguageType::CHINESE;
    }
    if (prefix == "en") {
        return LanguageType::ENGLISH;
    }
    return LanguageType::OTHER;
}

LanguageType Language::getCurrentLanguage() {
    std::string code;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        code = g_override;
    }
    return fromCode(code.empty() ? environmentLocale() : code);
}

void Language::setOverride(const std::string& code) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_override = code;
}

}  // namespace engine
