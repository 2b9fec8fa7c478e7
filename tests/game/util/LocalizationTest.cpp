/*
 * Checks how the device language selects the asset folder, the font and the message file, how
 * message text is parsed, and how strings are split and replaced. The fixture points FileUtils at
 * a fresh temporary directory in which tests create the files they need, so a missing file is
 * truly missing. Resource root, search paths, language override and message table are shared by
 * the whole process, so TearDown restores or clears them.
 */
#include "game/util/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "game/util/StringUtil.h"

namespace {

namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hamcage-l10n-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        root_ = mkdtemp(pattern);
        files_->setResourceRoot(root_);
        savedPaths_ = files_->getSearchPaths();
        files_->setSearchPaths({"ja/res"});
        resetLocalizedStrings();
    }
    void TearDown() override {
        files_->setSearchPaths(savedPaths_);
        files_->setResourceRoot("");
        engine::Language::setOverride("");
        resetLocalizedStrings();
        // The directory goes last, once FileUtils no longer points into it.
        fs::remove_all(root_);
    }
    void write(const std::string& relative, const std::string& text) {
        const fs::path path = fs::path(root_) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    engine::FileUtils* files_ = engine::FileUtils::getInstance();
    std::string root_;
    std::vector<std::string> savedPaths_;
};

TEST_F(LocalizationTest, LanguageChoosesFolderAndFont) {
    struct Case {
        const char* code;
        const char* folder;
        const char* font;
        bool japan;
        bool chinese;
    };
    // The region and encoding in ja_JP.UTF-8 do not matter, and a language without a folder of its
    // own, such as fr_FR, gets the English one. Chinese has an empty font name.
    for (const Case& c : {Case{"ja_JP.UTF-8", "ja", "uzura.ttf", true, false},
                          Case{"zh", "zh", "", false, true},
                          Case{"en_US", "en", "uzura.ttf", false, false},
                          Case{"fr_FR", "en", "uzura.ttf", false, false}}) {
        engine::Language::setOverride(c.code);
        EXPECT_EQ(getLocalizedFolder(), c.folder) << c.code;
        EXPECT_EQ(getLocalizedFont(), c.font) << c.code;
        EXPECT_EQ(isLocalizedJapan(), c.japan) << c.code;
        EXPECT_EQ(isLocalizedChinese(), c.chinese) << c.code;
    }
}

TEST_F(LocalizationTest, AssetsFallBackToJapanese) {
    write("ja/res/Common/logo.png", "ja");
    write("ja/res/Common/only_ja.png", "ja");
    write("en/res/Common/logo.png", "en");
    engine::Language::setOverride("en");
    EXPECT_EQ(LocalizedRes("Common/logo.png"), "en/res/Common/logo.png");
    EXPECT_EQ(LocalizedRes("Common/only_ja.png"), "ja/res/Common/only_ja.png");
    EXPECT_EQ(files_->getStringFromFile(LocalizedRes("Common/only_ja.png")), "ja");
}

TEST_F(LocalizationTest, MessageFileEntriesAreTrimmedAndTheFirstKeyWins) {
    // The value ends at a second equals sign, so 1=2 gives "1". The later "a" is ignored, "lonely"
    // has no equals sign and makes no entry, and the quoted blanks are trimmed to an empty value
    // that still counts as an entry.
    const auto table = parseLocalizableStrings(
        "\"a\" = \"b\";\n\"c\" = \"d\";\n'x' = 1=2;\n\"a\" = \"second\";\n;\"lonely\";\n"
        "\"blank\" = \"  \";");
    EXPECT_EQ(table.at("a"), "b");
    EXPECT_EQ(table.at("c"), "d");
    EXPECT_EQ(table.at("x"), "1");
    EXPECT_EQ(table.at("blank"), "");
    EXPECT_EQ(table.count("lonely"), 0u);
}

TEST_F(LocalizationTest, LookupReadsTheLanguageFileAndFallsBackToTheDefault) {
    engine::Language::setOverride("en");
    EXPECT_EQ(LocalizedString("free_coin", "none"), "none");  // no file yet: default, retried later
    write("en/Localizable.strings", "\"free_coin\" = \"Seeds\";\n\"gold_coin\" = \"Gold seeds\";\n");
    EXPECT_EQ(LocalizedString("free_coin", "none"), "Seeds");
    EXPECT_EQ(LocalizedString("gold_coin", "none"), "Gold seeds");
    EXPECT_EQ(LocalizedString("missing", "none"), "none");
}

TEST(StringUtilTest, SplitKeepsInnerEmptyPiecesButNoTrailingOne) {
    using Pieces = std::vector<std::string>;
    // An empty piece is kept when a separator follows it, but nothing is added after a final
    // separator. So "," gives one empty piece, and "a,b," gives two pieces.
    EXPECT_EQ(splitUtil("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(splitUtil("a,b,", ','), (Pieces{"a", "b"}));
    EXPECT_EQ(splitUtil("", ','), Pieces{});
    EXPECT_EQ(splitUtil(",", ','), Pieces{""});
    EXPECT_EQ(splitUtil("1\t2", '\t'), (Pieces{"1", "2"}));
}

TEST(StringUtilTest, ReplaceResumesAfterTheInsertedText) {
    // Searching the inserted text again would never end here, since "aa" contains "a". Each of the
    // three letters is replaced once, which makes six.
    EXPECT_EQ(replaceString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceString("x[NAME]y[NAME]", "[NAME]", "Hamu"), "xHamuyHamu");
    // An empty search text would match at every position, so the input comes back unchanged.
    EXPECT_EQ(replaceString("abc", "", "z"), "abc");
    // The input holds a backslash and an n as two characters, which become one real line feed.
    EXPECT_EQ(replaceKaigyoCode("one\\ntwo\\n"), "one\ntwo\n");
}

}  // namespace
