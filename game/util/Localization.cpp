/*
 * Picks folder, font, asset paths and message texts by the device language. The language is asked
 * for again on each path or font call, while the messages sit in one table shared by the whole
 * process. The first LocalizedString call fills that table, and it is kept until
 * resetLocalizedStrings empties it.
 */
#include "game/util/Localization.h"


#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "game/util/StringUtil.h"

namespace {

constexpr const char* kMessageFile = "Localizable.strings";
constexpr const char* kDefaultFont = "uzura.ttf";
constexpr const char* kTrimmed = " \t\v\r\n\"'";

// A function-local static, so the table exists on first use whatever the order of static
// initialisation elsewhere.
std::map<std::string, std::string>& messageTable() {
    static std::map<std::string, std::string> table;
    return table;
}

// Quotes inside the text stay; only the ends are stripped, so a piece reading ' "Don't" ' becomes
// Don't.
std::string trim(const std::string& piece) {
    const size_t first = piece.find_first_not_of(kTrimmed);
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = piece.find_last_not_of(kTrimmed);
    return piece.substr(first, last - first + 1);
}

// The pieces of text between separators; zero-length pieces are dropped, pieces that only
// trim to nothing are kept as empty texts.
std::vector<std::string> trimmedPieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (const std::string& piece : splitUtil(text, separator)) {
        if (!piece.empty()) {
            pieces.push_back(trim(piece));
        }
    }
    return pieces;
}

void loadMessageTable() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = getLocalizedFolder();
    const std::vector<std::string>& paths = files->getSearchPaths();
    // Checked first because a load can run again, after a reset or when the file gave no entries,
    // and the same folder need not be listed twice.
    bool hasFolder = false;
    for (const std::string& path : paths) {
        hasFolder = hasFolder || path == folder;
    }
    if (!hasFolder) {
        files->addSearchPath(folder);
    }
    const std::string text = files->getStringFromFile(kMessageFile);
    // An empty text leaves the table empty, so the next LocalizedString call tries to load again.
    if (!text.empty()) {
        messageTable() = parseLocalizableStrings(text);
    }
}

}  // namespace

bool isLocalizedJapan() {
    return engine::Language::getCurrentLanguage() == engine::LanguageType::JAPANESE;
}

bool isLocalizedChinese() {
    return engine::Language::getCurrentLanguage() == engine::LanguageType::CHINESE;
}

std::string getLocalizedFolder() {
    if (isLocalizedJapan()) {
        return "ja";
    }
    if (isLocalizedChinese()) {
        return "zh";
    }
    return "en";
}

std::string getLocalizedFont() {
    return isLocalizedChinese() ? std::string() : std::string(kDefaultFont);
}

std::string LocalizedRes(const std::string& path) {
    // For English, "a.png" gives "en/res/a.png" when that file exists, else "ja/res/a.png", which
    // is returned without a check.
    const std::string fallback = "ja/res/" + path;
    const std::string localized = getLocalizedFolder() + "/res/" + path;
    // In Japanese the language's own picture is the fallback: nothing to look for.
    if (localized != fallback && engine::FileUtils::getInstance()->isFileExist(localized)) {
        return localized;
    }
    return fallback;
}

std::map<std::string, std::string> parseLocalizableStrings(const std::string& text) {
    std::map<std::string, std::string> table;
    for (const std::string& entry : splitUtil(text, ';')) {
        const std::vector<std::string> pieces = trimmedPieces(entry, '=');
        // The line break left after the last ';' makes a single piece and so no entry. A value
        // written as "" still counts as a piece, because trimming comes after the split, and is
        // stored as an empty text.
        if (pieces.size() >= 2) {
            table.emplace(pieces[0], pieces[1]);
        }
    }
    return table;
}

std::string LocalizedString(const std::string& key, const std::string& defaultValue) {
    if (messageTable().empty()) {
        loadMessageTable();
    }
    const auto found = messageTable().find(key);
    return found == messageTable().end() ? defaultValue : found->second;
}

void resetLocalizedStrings() {
    messageTable().clear();
}
