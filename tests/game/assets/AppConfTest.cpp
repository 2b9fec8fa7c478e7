// The configuration fallback shipped in the built tree, read by the game's own Config the way
// a start without network reads it: every path the game reads is there with the type the game
// reads it as.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/util/Config.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

namespace {

enum class Type { Bool, Int, String };

struct ConfPath {
    std::vector<std::string> names;
    Type type;
};

std::vector<ConfPath> readPaths() {
    std::vector<ConfPath> paths;
    for (const char* name :
         {"is_show_interstitial", "is_show_aid", "is_show_ad_wall", "is_show_footer_banner",
          "is_show_header_banner", "is_show_header_btn_side", "is_show_header_backbtn_side",
          "is_show_rectangle", "is_show_main_icon", "is_enable_line_stamp"}) {
        paths.push_back({{"ad", name}, Type::Bool});
    }
    paths.push_back({{"ad", "show_interstitial_interval_count"}, Type::Int});
    paths.push_back({{"pri_prob_movie", "adcolony"}, Type::Int});
    paths.push_back({{"pri_prob_movie", "unityads"}, Type::Int});
    paths.push_back({{"present_box", "is_enable"}, Type::Bool});
    paths.push_back({{"present_box", "cage_show_count_for_show"}, Type::Int});
    paths.push_back({{"present_box", "show_count_on_1day"}, Type::Int});
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string item = "present_item_" + std::to_string(kind);
        paths.push_back({{"present_box", item, "is_free_seed"}, Type::Bool});
        paths.push_back({{"present_box", item, "ratio"}, Type::Int});
        paths.push_back({{"present_box", item, "present_num"}, Type::Int});
    }
    paths.push_back({{"next_fureai_seed", "is_free_seed"}, Type::Bool});
    paths.push_back({{"next_fureai_seed", "seed_num"}, Type::Int});
    paths.push_back({{"review", "show_point_count"}, Type::Int});
    paths.push_back({{"review", "later_count"}, Type::Int});
    paths.push_back({{"review", "review_string"}, Type::String});
    // Petting, camera, album and action list post texts 1 to 4 to each network.
    for (const char* network : {"facebook", "line", "twitter"}) {
        for (int text = 1; text <= 4; ++text) {
            paths.push_back(
                {{"sns", network, "post_string_" + std::to_string(text)}, Type::String});
        }
    }
    paths.push_back({{"twitter_insentive", "is_free_seed"}, Type::Bool});
    paths.push_back({{"twitter_insentive", "present_num"}, Type::Int});
    return paths;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " / ") + name;
    }
    return text;
}

class AppConfTest : public ::testing::Test {
protected:
    void SetUp() override {
        Config::destroyInstance();
        const std::string text =
            engine::FileUtils::getInstance()->getStringFromFile(LocalizedRes("Data/app.conf"));
        ASSERT_FALSE(text.empty()) << "Data/app.conf is missing from the built tree";
        ASSERT_TRUE(config()->parseConfig(text)) << "Data/app.conf does not parse";
    }
    void TearDown() override { Config::destroyInstance(); }

    static Config* config() { return Config::getInstance(); }
    // The value at a path of two or three names.
    static const rapidjson::Value& at(const std::vector<std::string>& names) {
        if (names.size() == 2) {
            return config()->getValue(names[0].c_str(), names[1].c_str(), nullptr);
        }
        return config()->getValue(names[0].c_str(), names[1].c_str(), names[2].c_str(), nullptr);
    }

    BuiltAssets assets_;
};

TEST_F(AppConfTest, EveryPathTheGameReadsIsThereWithItsType) {
    for (const ConfPath& path : readPaths()) {
        ASSERT_LE(path.names.size(), 3u);
        const rapidjson::Value& value = at(path.names);
        if (value.IsNull()) {
            ADD_FAILURE() << joined(path.names) << " is missing";
            continue;
        }
        switch (path.type) {
            case Type::Bool:
                EXPECT_TRUE(value.IsBool()) << joined(path.names);
                break;
            case Type::Int:
                // The game reads whole numbers only; 3.0 would read as 0.
                EXPECT_TRUE(value.IsInt()) << joined(path.names);
                break;
            case Type::String:
                EXPECT_TRUE(value.IsString() && value.GetStringLength() > 0) << joined(path.names);
                break;
        }
    }
}

// The present kinds are drawn by their ratios and the video networks by their weights: all
// zero would leave nothing to draw.
TEST_F(AppConfTest, DrawWeightsLeaveSomethingToDraw) {
    int presentRatios = 0;
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string item = "present_item_" + std::to_string(kind);
        const int ratio = config()->getInt("present_box", item.c_str(), "ratio", nullptr);
        EXPECT_GE(ratio, 0) << item;
        presentRatios += ratio;
    }
    EXPECT_GT(presentRatios, 0);
    EXPECT_GT(config()->getInt("pri_prob_movie", "adcolony", nullptr) +
                  config()->getInt("pri_prob_movie", "unityads", nullptr),
              0);
}

// Posted texts only have their escaped line breaks replaced, while the review prompt also
// names a hamster and is shown in a message popup of at most three lines.
TEST_F(AppConfTest, TextsUseOnlyThePlaceholdersTheirUseReplaces) {
    for (const char* network : {"facebook", "line", "twitter"}) {
        const rapidjson::Value& texts = config()->getValue("sns", network, nullptr);
        ASSERT_TRUE(texts.IsObject()) << network;
        for (const auto& member : texts.GetObject()) {
            const std::string post = member.value.GetString();
            EXPECT_EQ(post.find("[NAME]"), std::string::npos)
                << network << " / " << member.name.GetString() << ": " << post;
        }
    }
    const char* reviewText = config()->getString("review", "review_string", nullptr);
    ASSERT_TRUE(reviewText);
    const std::string review = reviewText;
    int lines = 1;
    for (size_t at = review.find("\\n"); at != std::string::npos; at = review.find("\\n", at + 2)) {
        ++lines;
    }
    EXPECT_LE(lines, 3) << review;
    EXPECT_EQ(review.find('\n'), std::string::npos) << "line breaks are written as \\n";
}

}  // namespace
