// The shipped message files, read through the game's own loader from the built asset tree.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/render/FontCache.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

namespace {

namespace fs = std::filesystem;

// Holds the message file of each of three languages against message_keys.tsv, and holds that list
// against the game's own source code. messageKeys() reads the table afresh for each test. The
// language tests then look keys up through LocalizedString, with a BuiltAssets for the language
// alive until the test ends, or scan the raw file where a lookup would hide the answer. The last
// test needs no language: it gathers the keys that the sources pass to LocalizedString and expects
// each one in the list.
struct MessageKey {
    std::string key;
    // Compared as one string with conversionsOf(), so order, flags and width must agree: "%d %s"
    // does not match "%s %d", nor "%02d" match "%d".
    std::string conversions;  // e.g. "%s %d"
    int mostLines = 1;
};

// The columns are key, conversions and most lines. A row may stop after the key, which then means
// no conversions and a single line, but it must have at least that one cell.
std::vector<MessageKey> messageKeys() {
    std::vector<MessageKey> keys;
    for (const std::vector<std::string>& row : BuiltAssets::sourceTable("message_keys.tsv")) {
        MessageKey key;
        key.key = row[0];
        key.conversions = row.size() > 1 ? row[1] : "";
        // atoi gives 0 for a cell that is no number. As lineCount() never returns less than 1,
        // such a key fails for any text found.
        key.mostLines = row.size() > 2 ? std::atoi(row[2].c_str()) : 1;
        keys.push_back(key);
    }
    return keys;
}

// The printf conversions of a text in order, "%%" left out, joined by spaces.
std::string conversionsOf(const std::string& text) {
    // "%%" is matched as a unit so that its second sign cannot start a conversion: "100%%d" has
    // none. A space is a flag here, so "5% off" yields "% o".
    static const std::regex conversion("%[-+ #0]*[0-9]*(?:\\.[0-9]+)?([a-zA-Z%])");
    std::string found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), conversion);
         it != std::sregex_iterator(); ++it) {
        if ((*it)[1] == "%") {
            continue;
        }
        found += (found.empty() ? "" : " ") + it->str();
    }
    return found;
}

// Counts line breaks plus one: "a\nb" is 2, an empty text is 1, and a break at the very end adds a
// line.
int lineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A key no message file holds, to tell a found text from the default.
const char* const kMissing = "\x01missing";

class MessageFilesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MessageFilesTest, EveryKeyHasATextWithItsConversionsThatFitsItsPlace) {
    const std::vector<MessageKey> keys = messageKeys();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_GT(keys.size(), 50u) << "message_keys.tsv was not found";
    BuiltAssets assets(GetParam());
    for (const MessageKey& key : keys) {
        const std::string text = LocalizedString(key.key, kMissing);
        // Compares characters, not addresses, since one side is a std::string.
        if (text == kMissing) {
            ADD_FAILURE() << GetParam() << "/Localizable.strings has no \"" << key.key << "\"";
            // The marker is no real text, so checking it further would only add misleading
            // failures for the same key.
            continue;
        }
        EXPECT_FALSE(text.empty()) << GetParam() << ": " << key.key;
        EXPECT_EQ(conversionsOf(text), key.conversions)
            << GetParam() << ": " << key.key << " = " << text;
        EXPECT_LE(lineCount(text), key.mostLines) << GetParam() << ": " << key.key << " = " << text;
    }
}

// Each language's file is its own: a key missing from it would otherwise be taken from nowhere.
TEST_P(MessageFilesTest, FileHoldsOnlyKnownKeysEachOnce) {
    // Reads the raw text, because a lookup by key can show neither a repeated entry nor an unknown
    // one.
    const std::string text = BuiltAssets::read(std::string(GetParam()) + "/Localizable.strings");
    ASSERT_FALSE(text.empty());
    std::set<std::string> known;
    for (const MessageKey& key : messageKeys()) {
        known.insert(key.key);
    }
    // A key follows the start or a semicolon and stands before an equals sign; a quoted value
    // comes after one, so it is not taken for a key.
    static const std::regex entryKey("(?:^|;)\\s*\"([^\"]*)\"\\s*=");
    std::set<std::string> seen;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entryKey);
         it != std::sregex_iterator(); ++it) {
        const std::string key = (*it)[1];
        EXPECT_TRUE(seen.insert(key).second) << GetParam() << ": \"" << key << "\" twice";
        EXPECT_TRUE(known.count(key))
            << GetParam() << ": \"" << key << "\" is not in message_keys.tsv";
    }
    // Once strays are ruled out above, equal sizes mean that no known key is absent.
    EXPECT_EQ(seen.size(), known.size()) << GetParam();
}

TEST_P(MessageFilesTest, ConfigurationUrlIsAPlainHttpAddress) {
    BuiltAssets assets(GetParam());
    // A missing key gives the empty default, which the pattern rejects.
    const std::string url = LocalizedString("url_conf_google", "");
    EXPECT_TRUE(std::regex_match(url, std::regex("https?://[A-Za-z0-9.-]+(:[0-9]+)?/\\S+"))) << url;
}

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<uint32_t> codepoints(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0x41 is 1, 0xC3 is 2, 0xE3 is 3, and
        // whatever is left counts as 4.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        // Strips the length bits. For E3 81 82 the lead leaves 3, and two rounds of six more bits
        // make 0xC1 and then 0x3042.
        uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) {
            // Past the end reads as 0, which is no continuation byte, so a cut-off sequence
            // becomes U+FFFD.
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if (next >> 6 != 2) {
                point = 0xFFFD;
                break;
            }
            point = point << 6 | (next & 0x3F);
        }
        points.push_back(point);
        // Skips the full length even after a break, so E3 followed by "ab" gives one U+FFFD for
        // all three bytes.
        i += length;
    }
    return points;
}

// Labels draw every text in the language's font (uzura.ttf, or the system font for Chinese),
// which has no fallback: a character it lacks shows as an empty box.
TEST_P(MessageFilesTest, EveryCharacterHasAGlyphInTheLabelFont) {
    BuiltAssets assets(GetParam());
    engine::FontCache* fonts = engine::FontCache::getInstance();
    const std::string path = fonts->resolve(getLocalizedFont());
    ASSERT_FALSE(path.empty()) << GetParam() << ": no font for \"" << getLocalizedFont() << "\"";
    TTF_Font* font = fonts->font(path, 24, 0);
    ASSERT_NE(font, nullptr) << path;
    for (const MessageKey& key : messageKeys()) {
        std::set<uint32_t> lacking;
        for (uint32_t point : codepoints(LocalizedString(key.key, ""))) {
            // Control characters such as the line break need no glyph.
            if (point >= 0x20 && !TTF_GlyphIsProvided32(font, point)) {
                lacking.insert(point);
            }
        }
        for (uint32_t point : lacking) {
            ADD_FAILURE() << GetParam() << ": " << key.key << " has U+" << std::hex << point
                          << ", which " << path << " lacks";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageFilesTest, ::testing::Values("ja", "en", "zh"),
                         [](const auto& info) { return std::string(info.param); });

std::vector<std::pair<fs::path, std::string>> gameSources() {
    std::vector<std::pair<fs::path, std::string>> sources;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(HAMCAGE_GAME_SOURCES)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        sources.emplace_back(entry.path(), text.str());
    }
    return sources;
}

// The list of keys follows the code: a key the game asks for that the list lacks would leave
// every message file without it. Keys are passed as literals or as named text constants.
TEST(MessageKeyListTest, CoversEveryKeyTheGameAsksFor) {
    std::set<std::string> listed;
    for (const MessageKey& key : messageKeys()) {
        listed.insert(key.key);
    }
    const auto sources = gameSources();
    ASSERT_FALSE(sources.empty());
    static const std::regex constant("\\b(k[A-Za-z0-9_]+)(?:\\[\\])?\\s*=\\s*\"([^\"]*)\"");
    std::map<std::string, std::string> constants;
    // All constants are gathered before any call is examined, as a call may use one defined in
    // another file.
    for (const auto& [path, text] : sources) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), constant);
             it != std::sregex_iterator(); ++it) {
            constants.emplace((*it)[1], (*it)[2]);
        }
    }
    // Group 1 is a literal, group 2 a name starting with k. Calls with any other argument are not
    // matched and so not checked.
    static const std::regex call("LocalizedString\\(\\s*(?:\"([^\"]+)\"|(k[A-Za-z0-9_]+)\\b)");
    for (const auto& [path, text] : sources) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
             it != std::sregex_iterator(); ++it) {
            std::string key = (*it)[1];
            // The literal form needs at least one character, so an empty group 1 means a name was
            // passed.
            if (key.empty()) {
                const auto found = constants.find((*it)[2]);
                if (found == constants.end()) {
                    ADD_FAILURE() << path.string() << ": cannot tell the text of " << (*it)[2];
                    continue;
                }
                key = found->second;
            }
            EXPECT_TRUE(listed.count(key))
                << path.string() << " asks for \"" << key << "\", which message_keys.tsv lacks";
        }
    }
}

}  // namespace
