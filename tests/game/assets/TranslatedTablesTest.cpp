// The master data as each language's player reads it: the tables the game loads for the
// language (its own copy where one exists, else the Japanese), drawn in that language's font,
// and the longest item name in the fixed frames that show names.

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/TableLanguageCheck.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/Label.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

namespace {

// The tables whose rows carry texts a player reads.
const char* const kTextTables[] = {
    "Data/master_item_data.txt",
    "Data/hamster_data_list.txt",
    "Data/action_data_list.txt",
    "Data/hamster_action_list_data_list.txt",
    "Data/hamster_cheek_pouch_data_list.txt",
    "Data/freai_data_list.txt",
};
constexpr int kItemNameColumn = 3;

std::vector<std::vector<std::string>> rowsOf(const std::string& table) {
    const std::string text =
        engine::FileUtils::getInstance()->getStringFromFile(LocalizedRes(table));
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        std::vector<std::string> cells;
        std::istringstream columns(line);
        for (std::string cell; std::getline(columns, cell, '\t');) {
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

class TranslatedTablesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslatedTablesTest, TheLanguageHasItsOwnTablesWithEveryCharacterInItsFont) {
    BuiltAssets assets(GetParam());
    engine::FontCache* fonts = engine::FontCache::getInstance();
    const std::string path = fonts->resolve(getLocalizedFont());
    ASSERT_FALSE(path.empty());
    TTF_Font* font = fonts->font(path, 24, 0);
    ASSERT_NE(font, nullptr);
    for (const char* table : kTextTables) {
        EXPECT_EQ(LocalizedRes(table), std::string(GetParam()) + "/res/" + table);
        const auto rows = rowsOf(table);
        EXPECT_FALSE(rows.empty()) << table;
        std::set<char32_t> lacking;
        for (const auto& row : rows) {
            for (const std::string& cell : row) {
                for (char32_t point : TableLanguageCheck::codePoints(cell)) {
                    if (point >= 0x20 && !TTF_GlyphIsProvided32(font, point)) {
                        lacking.insert(point);
                    }
                }
            }
        }
        for (char32_t point : lacking) {
            ADD_FAILURE() << GetParam() << ": " << table << " has U+" << std::hex
                          << static_cast<unsigned>(point) << ", which " << path << " lacks";
        }
    }
}

// The configuration the game falls back to is the language's own too (the review request and
// the social posts come from it), with the same members as the Japanese one.
TEST_P(TranslatedTablesTest, TheBundledConfigurationSpeaksTheLanguage) {
    BuiltAssets assets(GetParam());
    const std::string path = LocalizedRes("Data/app.conf");
    EXPECT_EQ(path, std::string(GetParam()) + "/res/Data/app.conf");
    rapidjson::Document own;
    own.Parse(engine::FileUtils::getInstance()->getStringFromFile(path).c_str());
    rapidjson::Document japanese;
    japanese.Parse(BuiltAssets::read("ja/res/Data/app.conf").c_str());
    ASSERT_TRUE(own.IsObject() && japanese.IsObject()) << path;
    EXPECT_EQ(own.MemberCount(), japanese.MemberCount());
    ASSERT_TRUE(own.HasMember("review") && own["review"].IsObject());
    const rapidjson::Value& reviewMember = own["review"];
    ASSERT_TRUE(reviewMember.HasMember("review_string") &&
                reviewMember["review_string"].IsString());
    const std::string review = reviewMember["review_string"].GetString();
    const bool japaneseText = review.find("ありがとう") != std::string::npos;
    EXPECT_EQ(japaneseText, std::string(GetParam()) == "ja") << review;
}

// The name of the item that draws widest in the language's font.
std::string longestItemName() {
    TTF_Font* font = engine::FontCache::getInstance()->font(
        engine::FontCache::getInstance()->resolve(getLocalizedFont()), 28, 0);
    std::string longest;
    int widest = 0;
    for (const auto& row : rowsOf("Data/master_item_data.txt")) {
        int width = 0;
        int height = 0;
        if (row.size() > kItemNameColumn &&
            TTF_SizeUTF8(font, row[kItemNameColumn].c_str(), &width, &height) == 0 &&
            width > widest) {
            widest = width;
            longest = row[kItemNameColumn];
        }
    }
    return longest;
}

// Each frame that shows an item's name, or a title beside fixed buttons, keeps the longest
// text of the language inside its box, drawing it smaller where it must.
TEST_P(TranslatedTablesTest, TheLongestNamesAndTitlesFitTheirFixedFrames) {
    BuiltAssets assets(GetParam());
    const std::string name = longestItemName();
    ASSERT_FALSE(name.empty());
    const struct {
        const char* layout;
        const char* node;
        std::string text;
    } cases[] = {
        {"PopupBuyConfirm.csb", "txt_name", name},
        {"PopupBuyConfirm.csb", "title_price", LocalizedString("title_price", "")},
        {"PopupBuyConfirm.csb", "title_num", LocalizedString("title_num", "")},
        {"PopupBuyConfirm.csb", "title_have", LocalizedString("title_have", "")},
        {"ItemShop.csb", "txt_name", name},
        {"ItemItem.csb", "txt_name", name},
        {"PopupFillFood.csb", "txt_name", name},
        {"PopupItemDetail.csb", "txt_name", name},
    };
    for (const auto& c : cases) {
        engine::RefPtr<engine::Node> layout = engine::ui::LayoutLoader::createNode(c.layout);
        ASSERT_TRUE(layout) << c.layout;
        auto* text = engine::ui::NodeLookup::seekByName<engine::ui::Text>(layout.get(), c.node);
        ASSERT_NE(text, nullptr) << c.layout << " " << c.node;
        text->setFontName(getLocalizedFont());
        text->setString(c.text);
        const engine::Label* label = text->getVirtualRenderer();
        ASSERT_NE(label, nullptr);
        const float box = label->getDimensions().width;
        ASSERT_GT(box, 0.0f) << c.layout << " " << c.node << " has no fixed width";
        EXPECT_LE(label->getTextSize().width, box)
            << GetParam() << ": \"" << c.text << "\" in " << c.layout << " " << c.node;
        EXPECT_EQ(label->getStringNumLines(), 1) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTablesTest, ::testing::Values("ja", "en", "zh"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
