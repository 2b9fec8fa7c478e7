/*
 * Finds where translated copies of tab-separated UTF-8 tables depart from the Japanese ones. check
 * lists the Japanese .txt files, reads both copies for each language and hands the lines to
 * compareTable, which splits rows into cells and appends a problem for each mismatch. The Japanese
 * cell alone decides whether its counterpart must be identical or must hold a translation. A table
 * found only in a translated folder is not looked at.
 */
#include "desktop/TableLanguageCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

constexpr const char* kJapanese = "ja";
constexpr const char* kDataFolder = "res/Data";

// Keeps empty parts, so n separators give n + 1 parts and columns can be counted: "a\t\tb" split
// at tabs gives three, and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The line break at the end of the file does not start another row, so one empty last line is
// dropped. A file that cannot be opened gives no lines.
std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines = split(text, '\n');
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// A cell holds a text when it has a character outside ASCII, as the table generator decides.
bool isText(const std::string& cell) {
    // Without the cast a signed char such as 0xE3 would be negative and never reach 0x80.
    return std::any_of(cell.begin(), cell.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The range also takes in the middle dot U+30FB and the long vowel mark U+30FC, so these count as
// kana too.
bool isKana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
bool isIdeograph(char32_t c) {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// A character that does not belong in a text of `language`, or 0.
char32_t foreignCharacter(const std::string& text, const std::string& language) {
    for (char32_t c : TableLanguageCheck::codePoints(text)) {
        if (isKana(c) || (language == "en" && isIdeograph(c))) {
            return c;
        }
    }
    return 0;
}

std::string hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Rows and cells are matched by position. Reported lines count from 1, columns from 0.
void compareTable(const std::string& name, const std::string& language,
                  const std::vector<std::string>& japanese,
                  const std::vector<std::string>& translated, std::vector<DataProblem>& problems) {
    const std::string file = language + "/" + kDataFolder + "/" + name;
    const auto problem = [&](int line, int column, const std::string& message) {
        problems.push_back(DataProblem{file, line, column, message});
    };
    if (translated.size() != japanese.size()) {
        problem(static_cast<int>(std::min(translated.size(), japanese.size())) + 1, 0,
                std::to_string(translated.size()) + " rows, the Japanese table has " +
                    std::to_string(japanese.size()));
    }
    for (std::size_t row = 0; row < std::min(translated.size(), japanese.size()); ++row) {
        const int line = static_cast<int>(row) + 1;
        const std::vector<std::string> want = split(japanese[row], '\t');
        const std::vector<std::string> have = split(translated[row], '\t');
        // After a lost or extra tab the cells no longer line up, so the rest of the row is skipped
        // instead of giving a problem for each shifted cell.
        if (have.size() != want.size()) {
            problem(line, static_cast<int>(std::min(have.size(), want.size())),
                    std::to_string(have.size()) + " columns, the Japanese row has " +
                        std::to_string(want.size()));
            continue;
        }
        for (std::size_t column = 0; column < want.size(); ++column) {
            const int at = static_cast<int>(column);
            // An ASCII cell, an empty one included, has nothing to translate and must be the same
            // byte for byte.
            if (!isText(want[column])) {
                if (have[column] != want[column]) {
                    problem(line, at,
                            "\"" + have[column] + "\" where the Japanese table has \"" +
                                want[column] + "\"");
                }
            } else if (have[column].empty()) {
                problem(line, at, "no text where the Japanese table has \"" + want[column] + "\"");
            } else if (const char32_t foreign = foreignCharacter(have[column], language)) {
                // The wording knows just the two languages of kLanguages; another one would need
                // its name here.
                problem(line, at,
                        "\"" + have[column] + "\" holds " + hex(foreign) + ", which is not " +
                            (language == "en" ? "English" : "Chinese"));
            }
        }
    }
}

bool hasText(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), isText);
}

}  // namespace

std::vector<DataProblem> TableLanguageCheck::check(const std::string& assetsRoot) {
    std::vector<DataProblem> problems;
    const fs::path japaneseFolder = fs::path(assetsRoot) / kJapanese / kDataFolder;
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(japaneseFolder, error)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().filename().string());
        }
    }
    // A directory is listed in no fixed order; sorting keeps the report the same from run to run.
    std::sort(names.begin(), names.end());
    for (const char* language : kLanguages) {
        for (const std::string& name : names) {
            const std::vector<std::string> japanese = readLines(japaneseFolder / name);
            const fs::path translatedPath = fs::path(assetsRoot) / language / kDataFolder / name;
            if (!fs::exists(translatedPath, error)) {
                if (hasText(japanese)) {
                    problems.push_back(
                        DataProblem{std::string(language) + "/" + kDataFolder + "/" + name, 0, 0,
                                    "missing, so its texts would show in Japanese"});
                }
                continue;
            }
            compareTable(name, language, japanese, readLines(translatedPath), problems);
        }
    }
    return problems;
}

std::vector<char32_t> TableLanguageCheck::codePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. A continuation byte out of place (0x80
        // to 0xBF) falls under 1 and is kept as it is.
        const int length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shifted mask leaves the payload bits of the lead byte. For E3 81 82 the length is 3
        // and the mask 0x0F, giving 3; the next bytes make it 0xC1 and then 0x3042.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // The second condition ends a sequence cut off by the end of the text with the bytes there
        // are.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}
