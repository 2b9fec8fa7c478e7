#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "game/rules/NewsNotice.h"
#include "game/rules/PresentBox.h"
#include "game/user/UserData.h"
#include "game/util/Config.h"
#include "support/CageFixture.h"

namespace {

// The cage's data set with the two cage extensions (numbered past the table's size, as item
// numbers may be) and lottery prices: free seeds 300 for the sixth hamster, 2000 for the
// eleventh.
class CageNoticeRulesTest : public CageFixture {
protected:
    void SetUp() override {
        CageFixture::SetUp();
        writeDataFile(
            "master_item_data.txt",
            joinLines({row({"0", "1", "0", "Wheel", "-", "0", "80", "w.png", "3", "-"}),
                       row({"0", "21", "1", "Seeds", "-", "0", "50", "s.png", "0", "-"}),
                       row({"0", "35", "3", "Page 2", "-", "0", "900", "p.png", "1", "-"}),
                       row({"0", "36", "4", "Page 3", "-", "1", "30", "q.png", "1", "-"})}));
        writeDataFile("ham_gacha_price_data.txt",
                      joinLines({row({"1", "5", "0", "300"}), row({"2", "10", "0", "2000"})}));
        reloadMasterData();
    }
    static std::string row(std::initializer_list<const char*> columns) {
        std::string line;
        for (const char* column : columns) {
            line += (line.empty() ? "" : "\t") + std::string(column);
        }
        return line;
    }
    static int chooseNewsKind(bool gachaAllowed = true, bool extentionAllowed = true) {
        return NewsNotice::chooseNewsKind({gachaAllowed, extentionAllowed});
    }
};

// A visit of hamster 5 in the wheel at position 2.
constexpr const char* kVisit = "2,1,101,300";

TEST_F(CageNoticeRulesTest, TheFirstNewsThatHoldsIsChosen) {
    struct Case {
        int pages;
        const char* mappings;
        bool thanks, emptyBowl, petted;
        int freeSeeds, goldSeeds;
        bool gachaAllowed, extentionAllowed;
        int expected;
    };
    const Case cases[] = {
        // Thanks win over an empty bowl, a visitor and an affordable extension.
        {0, kVisit, true, true, false, 1000, 20, true, true, NEWS_THANKS},
        {0, kVisit, false, true, false, 1000, 20, true, true, NEWS_FUREAI},
        // A visitor petted just now cannot be petted again: the bowl is next.
        {0, kVisit, false, true, true, 1000, 20, true, true, NEWS_FOOD},
        // Five hamsters fill one page: no lottery; the first extension (900 free) is next.
        {0, "", false, false, false, 1000, 20, true, true, NEWS_CAGE},
        {0, "", false, false, false, 1000, 20, true, false, NEWS_NONE},
        {0, kVisit, false, false, true, 100, 20, true, true, NEWS_CAMERA},
        // With a second page the sixth hamster costs 300 free seeds.
        {1, "", false, false, false, 1000, 20, true, true, NEWS_GACHA},
        // Not allowed today, and the second extension (30 gold) is beyond the purse.
        {1, "", false, false, false, 1000, 20, false, true, NEWS_NONE},
        {1, "", false, false, false, 1000, 30, false, true, NEWS_CAGE},
        {1, "", false, false, false, 100, 20, true, true, NEWS_NONE},
        // After two extensions there is nothing more to extend.
        {2, "", false, false, false, 1000, 500, false, true, NEWS_NONE},
    };
    for (const Case& c : cases) {
        const std::string extra =
            std::string(",\n  \"thanks_ham_data\": \"") + (c.thanks ? "5,1,1,25\\n" : "") +
            "\",\n  \"food_status_0\": " + (c.emptyBowl ? "0" : "3600") +
            ",\n  \"prev_time_hams_nadenade_5\": " + (c.petted ? std::to_string(START_TIME) : "0") +
            ",\n  \"normal_coin\": " + std::to_string(c.freeSeeds) +
            ",\n  \"gold_coin\": " + std::to_string(c.goldSeeds);
        importCage(c.pages, c.mappings, extra);
        EXPECT_EQ(chooseNewsKind(c.gachaAllowed, c.extentionAllowed), c.expected)
            << "pages " << c.pages << " mappings " << c.mappings << extra;
    }
}

TEST_F(CageNoticeRulesTest, TheNextExtensionIsTheHighestNumberOfItsKind) {
    for (const auto& [pages, itemNo] : std::map<int, int>{{0, 35}, {1, 36}, {2, 0}}) {
        importCage(pages, "");
        EXPECT_EQ(NewsNotice::nextExtentionItemNo(), itemNo) << pages;
    }
}

TEST_F(CageNoticeRulesTest, TheLotteryNewsWaitsForTheEndOfTheTutorial) {
    importCage(1, "");
    ASSERT_TRUE(NewsNotice::canAffordGacha());
    setTutorialState(5);
    EXPECT_FALSE(NewsNotice::canAffordGacha());
}

class PresentBoxTest : public CageNoticeRulesTest {
protected:
    void useBox(int screensBefore, int perDay, const std::string& presents = "") {
        useConfig(R"({"present_box": {"is_enable": true, "cage_show_count_for_show": )" +
                  std::to_string(screensBefore) + R"(, "show_count_on_1day": )" +
                  std::to_string(perDay) + presents + "}}");
    }
};

TEST_F(PresentBoxTest, TheBoxIsOfferedAfterItsCountOfCageScreens) {
    struct Case {
        int screensBefore;
        int startCount;  // -1: no cage screen ever
        std::vector<bool> offered;
    };
    const Case cases[] = {
        // The first screen ever only starts the count.
        {0, -1, {false, true, true}},
        // After a tap (count 0) the fourth screen offers it, then every screen.
        {3, 0, {false, false, false, true, true}},
        {3, -1, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        useBox(c.screensBefore, 5);
        if (c.startCount >= 0) {
            settings()->setIntegerForKey("for_show_prebox_main_count", c.startCount);
        } else {
            settings()->deleteValueForKey("for_show_prebox_main_count");
        }
        for (std::size_t screen = 0; screen < c.offered.size(); ++screen) {
            EXPECT_EQ(PresentBox::countCageScreen(true), c.offered[screen])
                << "needs " << c.screensBefore << ", screen " << screen;
        }
        EXPECT_EQ(PresentBox::getCageScreenCount(), c.screensBefore);
    }
}

TEST_F(PresentBoxTest, NoBoxWithoutAMovieOrPastTheDailyLimitOrWhenSwitchedOff) {
    useBox(0, 2);
    settings()->setIntegerForKey("for_show_prebox_main_count", 0);
    EXPECT_FALSE(PresentBox::countCageScreen(false));
    // The limit counts inclusively: after two movies of two, one more is offered.
    for (const auto& [watched, offered] : std::map<int, bool>{{0, true}, {2, true}, {3, false}}) {
        settings()->setIntegerForKey("today_show_prebox_movie_count", watched);
        EXPECT_EQ(PresentBox::countCageScreen(true), offered) << watched;
    }
    useConfig(R"({"present_box": {"is_enable": false}})");
    settings()->setIntegerForKey("for_show_prebox_main_count", 2);
    EXPECT_FALSE(PresentBox::countCageScreen(true));
    EXPECT_EQ(PresentBox::getCageScreenCount(), 2) << "a switched-off box counts nothing";
}

TEST_F(PresentBoxTest, ThePresentIsDrawnByWeight) {
    useBox(0, 5,
           R"(, "present_item_1": {"ratio": 70}, "present_item_2": {"ratio": 0},)"
           R"( "present_item_3": {"ratio": 30})");
    std::map<int, int> drawn;
    srand48(11);
    for (int i = 0; i < 1000; ++i) {
        ++drawn[PresentBox::drawPresent()];
    }
    EXPECT_EQ(drawn.count(0), 0u);
    EXPECT_EQ(drawn.count(2), 0u);
    EXPECT_NEAR(drawn[1], 700, 60);
    EXPECT_NEAR(drawn[3], 300, 60);
    // Weights that add up to nothing leave no present (and never divide by zero).
    useBox(0, 5, R"(, "present_item_1": {"ratio": 0})");
    EXPECT_EQ(PresentBox::drawPresent(), 0);
}

TEST_F(PresentBoxTest, TheRewardPaysItsBalanceAndCountsTheMovie) {
    useBox(0, 5,
           R"(, "present_item_1": {"ratio": 1, "is_free_seed": true, "present_num": 100},)"
           R"( "present_item_2": {"ratio": 1, "is_free_seed": false, "present_num": 3})");
    importCage(0, "");
    ASSERT_TRUE(PresentBox::payReward(1));
    EXPECT_EQ(user()->getFreeCoinNum(), 1100);
    ASSERT_TRUE(PresentBox::payReward(2));
    EXPECT_EQ(user()->getChargeCoinNum(), 23);
    EXPECT_EQ(PresentBox::getTodayMovieCount(), 2);
    // No present, or one worth nothing, pays and counts nothing.
    for (int present : {0, 3, 4}) {
        EXPECT_FALSE(PresentBox::payReward(present)) << present;
    }
    EXPECT_EQ(user()->getFreeCoinNum(), 1100);
    EXPECT_EQ(user()->getChargeCoinNum(), 23);
    EXPECT_EQ(PresentBox::getTodayMovieCount(), 2);
}

}  // namespace
