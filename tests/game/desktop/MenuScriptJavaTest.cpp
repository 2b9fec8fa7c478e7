#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/platform/TrackingController.h"
#include "game/platform/WebPages.h"
#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The menu, the help screens and the cage's notices played by input scripts on the built
// game, headless, with the Java side's desktop stand-ins recording every call. The scripts
// are in tests/game/scene/scripts/; their screenshots land in the output directory.
class MenuScriptJavaTest : public ::testing::Test {
protected:
    static constexpr long kDay = 1500030000;  // 2017-07-14 11:00 UTC, by day

    void SetUp() override {
        dir_ = GameProgram::makePlayDir("menu-script");
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(const std::string& arguments, std::string& output) const {
        GameProgram::Settings settings;
        settings.utc = true;
        return GameProgram::run(arguments, output, settings);
    }
    void importSave(const std::string& json) {
        const std::string path = dir_ + "/start.json";
        std::ofstream(path) << json;
        std::string output;
        ASSERT_EQ(run("save import --save-dir " + dir_ + "/save " + path, output), 0) << output;
    }
    // Plays a script; the program's output, or "" (and a failure) when it did not end well.
    std::string play(const std::string& script, long now, const std::string& options = "") {
        std::string output;
        const int code =
            run("--save-dir " + dir_ + "/save --headless --lang ja --seed 7 --now " +
                    std::to_string(now) + " --out-dir " + dir_ + "/out " + options + " --script " +
                    HAMCAGE_TEST_SOURCE_DIR + "/game/scene/scripts/" + script,
                output);
        EXPECT_EQ(code, 0) << output;
        return output;
    }
    std::string read(const std::string& file) const {
        return GameProgram::readFile(dir_ + "/" + file);
    }
    // The tags of a dump's nodes, and of those shown (visible with all their ancestors).
    struct Tags {
        std::multiset<int> all;
        std::multiset<int> shown;
    };
    Tags tagsOf(const std::string& file) const {
        Tags tags;
        rapidjson::Document dump;
        dump.Parse(read("out/" + file).c_str());
        EXPECT_FALSE(dump.HasParseError()) << file;
        if (!dump.HasParseError()) {
            collect(dump, true, tags);
        }
        return tags;
    }
    static void collect(const rapidjson::Value& node, bool parentShown, Tags& tags) {
        if (!node.IsObject()) {
            return;
        }
        const bool shown = parentShown && (!node.HasMember("visible") || node["visible"].GetBool());
        if (node.HasMember("tag") && node["tag"].IsInt()) {
            tags.all.insert(node["tag"].GetInt());
            if (shown) {
                tags.shown.insert(node["tag"].GetInt());
            }
        }
        if (node.HasMember("children") && node["children"].IsArray()) {
            for (const rapidjson::Value& child : node["children"].GetArray()) {
                collect(child, shown, tags);
            }
        }
    }
    // The news icons shown.
    std::vector<int> shownNews(const std::string& file) const {
        const Tags tags = tagsOf(file);
        std::vector<int> news;
        for (int tag = 2501; tag <= 2507; ++tag) {
            // The icon's menu and its item carry the tag; both are shown when the icon is.
            if (tags.shown.count(tag) == 2) {
                news.push_back(tag);
            }
        }
        return news;
    }
    // The Java side's calls of `method`, their arguments as JSON text.
    std::vector<std::string> calls(const std::string& method) const {
        std::vector<std::string> found;
        std::ifstream in(dir_ + "/save/java_calls.jsonl");
        for (std::string line; std::getline(in, line);) {
            rapidjson::Document call;
            call.Parse(line.c_str());
            if (!call.HasParseError() && call.IsObject() && call.HasMember("method") &&
                method == call["method"].GetString()) {
                found.push_back(line.substr(line.find("\"args\":") + 7));
            }
        }
        return found;
    }
    bool exported(const std::string& member) const {
        return read("out/save.json").find(member) != std::string::npos;
    }

    std::string dir_;
};

constexpr int kCageLayer = 1000000;
constexpr int kMenuLayer = 1000004;

TEST_F(MenuScriptJavaTest, TheHeaderOpensTheMenuWhoseButtonsReachTheirScreensPagesAndAds) {
    importSave(R"({"tutorial_state": 13, "normal_coin": 1000, "gold_coin": 20})");
    const std::string output = play("menu_roads.txt", kDay);
    struct Stop {
        const char* dump;
        int layer;
    };
    // The shop 1000006, the editor 1000003, the hamster list 1000010, the owned items
    // 1000008, the help 1000012.
    for (const Stop& stop :
         {Stop{"menu.json", kMenuLayer}, Stop{"back.json", kCageLayer}, Stop{"shop.json", 1000006},
          Stop{"layout.json", 1000003}, Stop{"zukan.json", 1000010}, Stop{"item.json", 1000008},
          Stop{"camera.json", kCageLayer}, Stop{"help.json", 1000012}}) {
        EXPECT_GE(tagsOf(stop.dump).all.count(stop.layer), 1u) << stop.dump;
    }
    // Camera mode has no shop button (2005); the normal cage has.
    EXPECT_EQ(tagsOf("camera.json").all.count(2005), 0u);
    EXPECT_GE(tagsOf("back.json").all.count(2005), 1u);
    if (!GameProgram::javaRan(output)) {
        GTEST_SKIP() << "no Java side: the calls log is not checked";
    }
    EXPECT_EQ(calls("launchUrl"),
              (std::vector<std::string>{"[\"" + WebPages::stickerShop() + "\"]}",
                                        "[\"" + WebPages::makerSocialPage() + "\"]}",
                                        "[\"" + WebPages::recommendedApps() + "\"]}"}));
    // Every press was reported, in order (the help button reports nothing).
    std::vector<std::string> reported;
    for (const std::string& args : calls("sendEvent")) {
        rapidjson::Document event;
        event.Parse(args.substr(0, args.rfind('}')).c_str());
        if (!event.HasParseError() && event.IsArray() && event.Size() >= 3) {
            reported.push_back(event[2].GetString());
        }
    }
    std::vector<std::string> expected;
    for (_e_event_type event :
         {EVENT_MENU_SHOP, EVENT_MENU_LAYOUT, EVENT_MENU_HAM_LIST, EVENT_MENU_ITEM,
          EVENT_MENU_CAMERA, EVENT_MENU_LINE_STAMP, EVENT_MENU_OFFICIAL_TWITTER,
          EVENT_MENU_OTHER_APPS, EVENT_MENU_AD_CAT_INTERSTITIAL, EVENT_MENU_AD_UPPER_HAM_WALL,
          EVENT_MENU_AD_LOWER_HAM_INTERSTITIAL}) {
        expected.push_back(TrackingController::getEventNames(event)->label);
    }
    EXPECT_EQ(reported, expected);
    // The cat and the walking hamster force an interstitial; the upper hamster, the ad wall.
    EXPECT_EQ(calls("showInterstitialAd").size(), 2u);
    EXPECT_EQ(calls("showAppProm").size(), 1u);
}

TEST_F(MenuScriptJavaTest, TheSwitchByDayAsksAndAfterYesTheNextCageIsDrawnByNight) {
    importSave(R"({"tutorial_state": 13})");
    play("menu_switch.txt", kDay);
    const Tags asked = tagsOf("switch_ask.json");
    // Popup 8 (to the night) in the scene as 900000 + 8.
    EXPECT_EQ(asked.all.count(900008), 1u);
    EXPECT_EQ(tagsOf("switch_done.json").all.count(900010), 1u);
    const Tags night = tagsOf("cage_night.json");
    EXPECT_EQ(night.all.count(kCageLayer), 1u);
    EXPECT_EQ(night.shown.count(1002), 1u) << "the night background";
    EXPECT_EQ(night.shown.count(1001), 0u) << "the day background";
    EXPECT_TRUE(exported("\"is_change_noon_night\": true")) << read("out/save.json");
}

TEST_F(MenuScriptJavaTest, HelpTopicThenDetailThenBackTwice) {
    importSave(R"({"tutorial_state": 13})");
    const std::string output = play("help_roads.txt", kDay);
    EXPECT_EQ(tagsOf("help.json").all.count(1000012), 1u);
    EXPECT_EQ(tagsOf("detail.json").all.count(1000013), 1u);
    EXPECT_EQ(tagsOf("help_again.json").all.count(1000012), 1u);
    EXPECT_EQ(tagsOf("menu.json").all.count(kMenuLayer), 1u);
    if (!GameProgram::javaRan(output)) {
        GTEST_SKIP() << "no Java side: the reports are not checked";
    }
    // The help screen (twice) and the camera topic's page were reported.
    std::vector<std::string> screens;
    for (const std::string& args : calls("sendScreen")) {
        for (_e_screen_type screen : {SCREEN_HELP, SCREEN_HELP_CAMERA}) {
            if (args.find(std::string("\"") + TrackingController::getScreenName(screen) + "\"") !=
                std::string::npos) {
                screens.push_back(TrackingController::getScreenName(screen));
            }
        }
    }
    EXPECT_EQ(screens,
              (std::vector<std::string>{TrackingController::getScreenName(SCREEN_HELP),
                                        TrackingController::getScreenName(SCREEN_HELP_CAMERA),
                                        TrackingController::getScreenName(SCREEN_HELP)}));
}

TEST_F(MenuScriptJavaTest, ThanksOutrankTheEmptyBowlWhoseIconThenOpensTheEditorOnItsPage) {
    // Page 1's bowl is empty; page 0's is full; a thanks waits.
    importSave(R"({"tutorial_state": 13, "extention_pages": 1,)"
               R"( "food_item_no_0": 21, "food_status_0": 3600,)"
               R"( "food_item_no_1": 21, "food_status_1": 0,)"
               R"( "object_mapping_data": "1,21,0,0\n4,21,0,0\n",)"
               R"( "thanks_ham_data": "1,1,1,25\n", "normal_coin": 100})");
    play("notices_thanks_bowl.txt", kDay);
    EXPECT_EQ(shownNews("thanks_icon.json"), std::vector<int>{2501});
    EXPECT_EQ(shownNews("food_icon.json"), std::vector<int>{2503});
    const Tags editor = tagsOf("editor.json");
    EXPECT_EQ(editor.all.count(1000003), 1u) << "the layout editor";
    EXPECT_TRUE(exported("\"normal_coin\": 125,")) << read("out/save.json");
}

TEST_F(MenuScriptJavaTest,
       AnAffordableLotteryIsNewsOnTheFirstCageOfTheDayAndAgainAfterTheNextDays) {
    // Two pages hold ten hamsters; three are owned and the fourth draw is affordable.
    // No food, so no visits (and no thanks) the next day either.
    importSave(R"({"tutorial_state": 13, "extention_pages": 1, "normal_coin": 5000,)"
               R"( "last_get_time": "1500030000"})");
    play("notices_look.txt", kDay);
    EXPECT_EQ(shownNews("cage.json"), std::vector<int>{2504});
    EXPECT_TRUE(exported("\"is_visible_ham_gacha\": false")) << read("out/save.json");
    play("notices_look.txt", kDay + 600);
    EXPECT_NE(shownNews("cage.json"), std::vector<int>{2504});

    std::string output;
    ASSERT_EQ(run("save daily --save-dir " + dir_ + "/save --now " + std::to_string(kDay + 86400),
                  output),
              0)
        << output;
    play("notices_look.txt", kDay + 86400 + 60);
    EXPECT_EQ(shownNews("cage.json"), std::vector<int>{2504});
}

// The bundled configuration: a box after three cage screens, five movies a day.
TEST_F(MenuScriptJavaTest, ThePresentBoxPaysOnlyAfterTheMovieEndsAndKeepsTheDailyLimit) {
    const std::string start = R"({"tutorial_state": 13, "normal_coin": 1000, "gold_coin": 20,)"
                              R"( "food_item_no_0": 21, "food_status_0": 3600,)"
                              R"( "object_mapping_data": "1,21,0,0\n",)"
                              R"( "for_show_prebox_main_count": 3)";
    importSave(start + "}");
    const std::string output = play("present_box.txt", kDay);
    if (!GameProgram::javaRan(output)) {
        GTEST_SKIP() << "no Java side: no movie is ever ready";
    }
    EXPECT_EQ(tagsOf("box.json").all.count(2700), 2u) << "the box's menu and item";
    EXPECT_TRUE(exported("\"today_show_prebox_movie_count\": 1,")) << read("out/save.json");
    EXPECT_TRUE(exported("\"for_show_prebox_main_count\": 0,"));
    const bool paid = !exported("\"normal_coin\": 1000,") || !exported("\"gold_coin\": 20,");
    EXPECT_TRUE(paid) << read("out/save.json");
    EXPECT_EQ(tagsOf("reward.json").all.count(900031), 1u) << "the reward's notice";

    // Six movies today is past the limit of five. (The same save, so that the day's
    // bookkeeping has been done and does not reset the count.)
    const std::string paidSave = read("out/save.json");
    importSave(R"({"today_show_prebox_movie_count": 6, "for_show_prebox_main_count": 3})");
    play("present_box.txt", kDay + 60);
    EXPECT_EQ(tagsOf("box.json").all.count(2700), 0u);
    EXPECT_TRUE(exported("\"today_show_prebox_movie_count\": 6,"));
    for (const char* balance : {"\"normal_coin\": ", "\"gold_coin\": "}) {
        const std::size_t at = paidSave.find(balance);
        ASSERT_NE(at, std::string::npos);
        EXPECT_TRUE(exported(paidSave.substr(at, paidSave.find(',', at) - at + 1))) << balance;
    }

    // Without movies no box is offered, and the same taps pay nothing.
    fs::remove_all(dir_ + "/save");
    fs::create_directories(dir_ + "/save");
    importSave(start + "}");
    const std::string failing = play("present_box.txt", kDay, "--java-fail");
    EXPECT_EQ(tagsOf("box.json").all.count(2700), 0u) << failing;
    EXPECT_TRUE(exported("\"normal_coin\": 1000,"));
    EXPECT_TRUE(exported("\"gold_coin\": 20,"));
    EXPECT_TRUE(exported("\"today_show_prebox_movie_count\": 0") ||
                !exported("today_show_prebox_movie_count"));
}

}  // namespace
