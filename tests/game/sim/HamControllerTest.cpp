/*
 * Checks how time away from the game is turned into 180-second steps and what those steps do to
 * food, visits and thanks. The clock and "last_get_time" give a string of step tokens, 1 for noon
 * and 2 for night; the steps use up food, end visits and start new ones, and a final choice
 * follows them. Some tests drive the whole run through updateHamsterState(), others call one
 * HamController stage directly on state prepared in UserData. Rebuilding UserData shows what
 * reached the store.
 */
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/sim/HamController.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/StringUtil.h"
#include "support/GameFixture.h"

namespace {

constexpr int kToy = 12;         // offered actions 101 (noon) and 102 (night) with food 21
constexpr int kFood = 21;        // the longest food: 60 minutes
constexpr int kToyPosition = 2;  // page 0
constexpr int kPage1Position = 5;

class HamControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The progress counters are static and outlive a test, so they are reset here for the
        // exact totals expected below.
        HamController::max_load_progress = 100;
        HamController::load_progress = 0;
    }

    // Item 12 at position 2 and food 21 with the given seconds left on page 0.
    ObjectMappingData* placeToyWithFood(int foodSeconds) {
        user()->setFoodItemNo(PAGE_FIRST, kFood);
        user()->setFoodStatus(PAGE_FIRST, foodSeconds, true);
        ObjectMappingData* mapping = user()->getObjectMappingData(kToyPosition);
        mapping->itemNo = kToy;
        return mapping;
    }

    void setLastGetTime(std::time_t t) {
        settings()->setStringForKey(UserDataKeys::LAST_GET_TIME,
                                    formatString("%ld", static_cast<long>(t)));
    }

    std::string lastGetTime() { return settings()->getStringForKey(UserDataKeys::LAST_GET_TIME); }
};

TEST_F(HamControllerTest, StepsSinceTheLastRun) {
    struct Case {
        const char* name;
        bool firstRun;
        std::time_t last;
        std::time_t clock;
        bool switched;
        std::string tokens;
    };
    const std::time_t t = START_TIME;  // 10:00, a multiple of 180
    const std::time_t evening = utcTime(2017, 1, 9, 17, 54);
    // (3600 + 780) / 180 steps, all of them in the morning after leaving
    std::string weekTokens = "1";
    // Adds 23 tokens to the first one, 24 in all: 4380 / 180 is 24.3, and the started step is
    // dropped.
    for (int i = 1; i < 24; ++i) {
        weekTokens += ",1";
    }
    // Tokens follow the start of each step. From 17:54 the steps start at 17:54, 17:57, 18:00 and
    // 18:03, which gives "1,1,2,2"; the 5 seconds left over make no step. The week stops at 24
    // steps counted from the old time, so its last one starts at 11:09 on the day of leaving.
    const Case cases[] = {
        {"first run", true, 0, t + 100, false, ""},
        {"same window", false, t, t + 179, false, ""},
        {"one step", false, t, t + 180, false, "1"},
        {"clock back", false, t, t - 3600, false, ""},
        {"into the night", false, evening, evening + 4 * 180 + 5, false, "1,1,2,2"},
        {"switched at 10:00", false, t, t + 180, true, "2"},
        {"a week away", false, t - 7 * 86400, t, false, weekTokens},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.firstRun) {
            settings()->deleteValueForKey(UserDataKeys::LAST_GET_TIME);
        } else {
            setLastGetTime(c.last);
        }
        user()->setChangeNoonNight(c.switched);
        engine::Clock::setFixed(c.clock);
        std::time_t now = 0;
        EXPECT_EQ(HamController::countThresholdTime(now), c.tokens);
        // The time handed back is rounded down to a multiple of 180 even when there are no steps:
        // t + 179 gives t. Storing it keeps later runs on the same grid.
        EXPECT_EQ(now, c.clock - c.clock % 180);
    }
}

// Without a stored time there is nothing to count from, so the first run stores 10:00 and leaves
// food and toy alone. At 200 seconds one step has passed. That step may only end visits, so action
// 101 comes from the final choice after it and still has its full 600 seconds.
TEST_F(HamControllerTest, FirstRunOnlySetsTheAnchorAndTheNextStepStartsVisits) {
    ObjectMappingData* mapping = placeToyWithFood(3600);
    engine::Clock::setFixed(START_TIME + 100);
    user()->updateHamsterState();
    EXPECT_EQ(lastGetTime(), std::to_string(START_TIME));
    EXPECT_EQ(mapping->actions, (std::vector<int>{0}));
    EXPECT_EQ(user()->getFoodStatus(PAGE_FIRST), 3600);

    engine::Clock::setFixed(START_TIME + 179);  // same window
    user()->updateHamsterState();
    EXPECT_EQ(mapping->actions, (std::vector<int>{0}));

    engine::Clock::setFixed(START_TIME + 200);
    user()->updateHamsterState();
    EXPECT_EQ(mapping->actions, (std::vector<int>{101}));
    EXPECT_EQ(mapping->timeLeft, 600);
    EXPECT_EQ(user()->getFoodStatus(PAGE_FIRST), 3600 - 180);
    EXPECT_EQ(lastGetTime(), std::to_string(START_TIME + 180));

    // What the run did is in the store.
    rebuildUserData();
    EXPECT_EQ(user()->getObjectMappingData(kToyPosition)->toString(), "2,12,101,600");
    EXPECT_EQ(user()->getFoodStatus(PAGE_FIRST), 3600 - 180);
}

// The stored time has to follow the clock back. If it stayed at 10:00, no step would be counted
// until the clock had passed that time again.
TEST_F(HamControllerTest, ClockSetBackSimulatesNothingAndMovesTheAnchorBack) {
    ObjectMappingData* mapping = placeToyWithFood(3600);
    setLastGetTime(START_TIME);
    engine::Clock::setFixed(START_TIME - 3600);
    user()->updateHamsterState();
    EXPECT_EQ(lastGetTime(), std::to_string(START_TIME - 3600));
    EXPECT_EQ(mapping->actions, (std::vector<int>{0}));
    EXPECT_EQ(user()->getFoodStatus(PAGE_FIRST), 3600);
}

// A visit of 600 seconds needs four steps, since three take only 540, and the next visit starts in
// the step that ends it. The food lasts 3600 / 180 = 20 steps, so the visit started in step 18
// still runs to its end in step 22 but has no successor.
TEST_F(HamControllerTest, AWeekAwayRunsTwentyFourStepsAndCountsProgress) {
    placeToyWithFood(3600);
    setLastGetTime(START_TIME - 7 * 86400);
    user()->updateHamsterState();
    // 24 steps and 6 mappings on the bar, once for the steps and once for the final choice
    EXPECT_EQ(HamController::max_load_progress.load(), 100 + 24 + 6);
    EXPECT_EQ(HamController::load_progress.load(), 100 + 24 + 6);
    EXPECT_EQ(user()->getFoodStatus(PAGE_FIRST), 0);  // 24 * 180 > 3600
    // Visits began in step 2 and each ended four steps later: in steps 6, 10, 14, 18 and 22;
    // the bowl was empty from step 20 on, so none began after that.
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 5);
    EXPECT_EQ(user()->getObjectMappingData(kToyPosition)->actions, (std::vector<int>{0}));
}

TEST_F(HamControllerTest, SwitchedNoonAndNightUseTheNightTableInTheMorning) {
    ObjectMappingData* mapping = placeToyWithFood(3600);
    user()->setChangeNoonNight(true);
    // The second step is the first that may start a visit.
    setLastGetTime(START_TIME - 360);  // two steps, at 09:54 and 09:57
    user()->updateHamsterState();
    EXPECT_EQ(mapping->actions, (std::vector<int>{102}));
}

TEST_F(HamControllerTest, ThanksCoinsAreTheBaseGiveOrTakeATenth) {
    struct Case {
        int coins;
        std::set<int> paid;
    };
    // The tenth is cut to a whole number: 25 gives 2, so 23 or 27 is paid, while 5 gives 0 and
    // stays 5.
    const Case cases[] = {{25, {23, 27}}, {5, {5}}, {0, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        writeDataFile("action_data_list.txt",
                      joinLines({actionRow({101, {5, 10}, c.coins, false, 100, 0, 1})}));
        reloadMasterData();
        std::set<int> paid;
        // One draw shows only one of the two amounts, so the draws are repeated until the set can
        // hold both.
        for (int draw = 0; draw < 20; ++draw) {
            std::unique_ptr<ObjectMappingData> mapping =
                ObjectMappingData::create(kToyPosition, kToy, {101}, 0);
            HamController::setThanksHamData(mapping.get());
            // Leaving thanks also clears the visit: action and time go to 0, while position and
            // item stay.
            EXPECT_EQ(mapping->toString(), "2,12,0,0");
            const int count = user()->getThanksHamsterDataCount();
            // The new entries are read from the end of the list, so the check does not depend on
            // what was there before.
            ASSERT_GE(count, 2);
            // One draw per action: both hamsters leave the same amount.
            const ThanksHamsterData* first = user()->getThanksHamsterData(count - 2);
            const ThanksHamsterData* second = user()->getThanksHamsterData(count - 1);
            EXPECT_EQ(first->hamsterId, 5);
            EXPECT_EQ(second->hamsterId, 10);
            EXPECT_EQ(first->coins, second->coins);
            EXPECT_EQ(first->itemNo, kToy);
            EXPECT_TRUE(first->isNormalCoin);
            paid.insert(first->coins);
            user()->obtainAllThanksCoin();
        }
        EXPECT_EQ(paid, c.paid);
    }
}

// One second left is enough to hold the thanks back; they are written only once the time is 0.
TEST_F(HamControllerTest, RunningActionsLeaveNoThanks) {
    std::unique_ptr<ObjectMappingData> mapping =
        ObjectMappingData::create(kToyPosition, kToy, {102}, 1);
    HamController::setThanksHamData(mapping.get());
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 0);
    mapping->timeLeft = 0;
    HamController::setThanksHamData(mapping.get());
    ASSERT_EQ(user()->getThanksHamsterDataCount(), 1);
    EXPECT_FALSE(user()->getThanksHamsterData(0)->isNormalCoin);  // action 102 pays gold seeds
}

class SelectActionTest : public HamControllerTest {
protected:
    // Replaces the action list and both tables with small ones in which each item number stands
    // for one selection rule. The base SetUp() has to run first, and the files count only after
    // reloadMasterData(). In an action row the last three numbers are the draw chance, the
    // friendliness needed and the group.
    void SetUp() override {
        HamControllerTest::SetUp();
        writeDataFile("action_data_list.txt",
                      joinLines({
                          actionRow({201, {3}, 10, false, 100, 0, 1}),   // hamster not owned
                          actionRow({202, {5}, 10, false, 100, 50, 1}),  // needs friendliness 50
                          actionRow({203, {5}, 10, false, 0, 0, 1}),     // never drawn
                          actionRow({204, {10}, 10, false, 100, 0, 2}),
                          actionRow({205, {10}, 10, false, 100, 0, 2}),
                          actionRow({206, {14}, 10, false, 100, 0, 1}),
                          actionRow({207, {5}, 10, false, 100, 0, 1}),
                          actionRow({208, {5, 10}, 10, false, 100, 0, 1}),
                      }));
        const std::vector<std::string> noonRows = {
            actionTableRow(kFood, 31, {201}),      actionTableRow(kFood, 32, {202}),
            actionTableRow(kFood, 33, {203, 204}), actionTableRow(kFood, 34, {205, 206}),
            actionTableRow(kFood, 35, {206, 207}), actionTableRow(kFood, 36, {0, 999}),
            actionTableRow(kFood, 37, {208}),
        };
        writeDataFile("action_table_noon.txt", joinLines(noonRows));

        // Item 35 is in both tables with different actions, so the result tells which table was
        // read.
        writeDataFile("action_table_night.txt", joinLines({actionTableRow(kFood, 35, {204})}));
        reloadMasterData();
        user()->setFoodItemNo(PAGE_FIRST, kFood);
        user()->setFoodStatus(PAGE_FIRST, 600, true);
    }
};

TEST_F(SelectActionTest, CandidatesByGroupOwnershipAndFriendliness) {
    struct Case {
        int itemNo;
        std::vector<int> chosen;
    };
    // For item 34 the row lists 205 of group 2 before 206 of group 1, yet only 206 is chosen:
    // groups are tried in rising order and the first with a usable action wins. For item 33,
    // action 203 has a chance of 0, which leaves group 1 empty and lets 204 through. Action 999
    // has no row in the action list and is passed over like 0.
    const Case cases[] = {
        {31, {0}},                    // the only hamster is not owned
        {32, {0}},                    // not friendly enough
        {33, {204}},                  // group 1 failed its draw, group 2 is tried
        {34, {206}},                  // the lower group first, whatever the file order
        {35, {206, 207}},             // several of one group together
        {36, {0}},                    // no known action
        {37, {208}},      {13, {0}},  // no table row
        {0, {0}},                     // nothing placed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemNo);
        EXPECT_EQ(HamController::selectActionNo(PAGE_FIRST, c.itemNo, false), c.chosen);
    }
    EXPECT_EQ(HamController::selectActionNo(PAGE_FIRST, 35, true), (std::vector<int>{204}));

    // Action 202 asks for 50 points, and reaching exactly that number through this call is enough.
    user()->addPossessingHamsterFriendlyPoint(5, 50, false);
    EXPECT_EQ(HamController::selectActionNo(PAGE_FIRST, 32, false), (std::vector<int>{202}));
}

// The first page still has its food item but no seconds left; the second was given no food at all.
// Either way the answer is {0}, though item 35 has candidates.
TEST_F(SelectActionTest, NoFoodNoVisit) {
    user()->setFoodStatus(PAGE_FIRST, 0, false);
    EXPECT_EQ(HamController::selectActionNo(PAGE_FIRST, 35, false), (std::vector<int>{0}));
    EXPECT_EQ(HamController::selectActionNo(PAGE_SECOND, 35, false), (std::vector<int>{0}));
}

// Being busy counts across pages. Action 208 needs hamsters 5 and 10, so it is dropped as a whole
// while 10 is away, even though 5 is free. Item 33 is left with 204, also hamster 10, and gets
// nobody.
TEST_F(SelectActionTest, AHamsterBusyElsewhereIsNotChosen) {
    ObjectMappingData* elsewhere = user()->getObjectMappingData(kPage1Position);
    elsewhere->actions = {205};  // hamster 10
    elsewhere->timeLeft = 300;
    EXPECT_EQ(HamController::selectActionNo(PAGE_FIRST, 37, false), (std::vector<int>{0}));
    EXPECT_EQ(HamController::selectActionNo(PAGE_FIRST, 33, false), (std::vector<int>{0}));

    elsewhere->actions = {0, 205};  // a leading 0 means nobody is there
    EXPECT_EQ(HamController::selectActionNo(PAGE_FIRST, 37, false), (std::vector<int>{208}));
}

TEST_F(HamControllerTest, StepsEndActionsAndChooseNewOnesFromTheSecondStepOn) {
    struct Case {
        const char* steps;
        int timeLeft;
        int foodSeconds;
        int thanks;
        std::vector<int> actions;
        int timeAfter;
    };
    // Time passes before anything is chosen: 240 seconds become 60 after step 1 and run out in
    // step 2, where a new visit starts with its full 600. The unknown step 3 still takes its 180
    // seconds, so the old visit ends and leaves its thanks.
    const Case cases[] = {
        {"1", 60, 3600, 1, {0}, 0},               // the first step only ends
        {"1,1", 240, 3600, 1, {101}, 600},        // ends in step 2, chosen anew at once
        {"1,2", 240, 3600, 1, {102}, 600},        // a night step reads the night table
        {"1,3", 240, 3600, 1, {0}, 0},            // an unknown step chooses nothing
        {"1,1", 240, 0, 1, {0}, 0},               // no food: the visit ends, none starts
        {"1,1,1,1,1", 600, 3600, 1, {101}, 420},  // 600 s: four steps, then the next one
        {"1,1,1", 600, 3600, 0, {101}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " from " << c.timeLeft);
        // Thanks, food and visit are set anew for each case, because the calls change the same
        // user data.
        user()->clearThanksHamsterDataList();
        ObjectMappingData* mapping = placeToyWithFood(c.foodSeconds);
        mapping->actions = {101};
        mapping->timeLeft = c.timeLeft;
        HamController::createNewThanksHamData(c.steps);
        EXPECT_EQ(user()->getThanksHamsterDataCount(), c.thanks);
        EXPECT_EQ(mapping->actions, c.actions);
        EXPECT_EQ(mapping->timeLeft, c.timeAfter);
    }
}

TEST_F(HamControllerTest, FoodIsEatenAwayButNotBelowZero) {
    struct Case {
        int before;
        int after;
    };
    const Case cases[] = {{600, 420}, {180, 0}, {100, 0}, {-5, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        user()->setFoodStatus(PAGE_THIRD, c.before, false);
        // The result tells whether a food time changed. Raising -5 to 0 counts as a change, 0
        // staying 0 does not.
        EXPECT_EQ(HamController::updateFoodTimeLeft(180), c.before != 0);
        EXPECT_EQ(user()->getFoodStatus(PAGE_THIRD), c.after);
    }
    EXPECT_EQ(settings()->getIntegerForKey("food_status_2", -1), -1);  // not written here
}

TEST_F(HamControllerTest, NewVisitsOnlyOnUsablePages) {
    user()->setFoodItemNo(PAGE_SECOND, kFood);
    user()->setFoodStatus(PAGE_SECOND, 3600, true);
    ObjectMappingData* mapping = user()->getObjectMappingData(kPage1Position);
    mapping->itemNo = kToy;
    HamController::updateObjectMappingData();
    EXPECT_EQ(mapping->actions, (std::vector<int>{0}));
    // Progress advances once for each of the six mappings, including those that cannot get a
    // visit.
    EXPECT_EQ(HamController::load_progress.load(), 6);

    // Food and toy were already in place, so opening the page is the only difference between the
    // two calls.
    user()->setExtentionPages(PAGE_SECOND);
    HamController::updateObjectMappingData();
    EXPECT_EQ(mapping->actions, (std::vector<int>{101}));
    EXPECT_EQ(mapping->timeLeft, 600);
}

// The single step ends the 60-second visit, and its entry pushes the oldest one out of the full
// list of 100. Those 4 coins must be saved as seeds together with the shortened list, or a restart
// would lose them. The old entries belong to hamster 10, so hamster 5 at index 99 proves that the
// new entry was added last.
TEST_F(HamControllerTest, SeedsPaidOutByAFullThanksListDuringTheRunAreSaved) {
    for (int i = 0; i < UserData::THANKS_LIST_MAX; ++i) {
        user()->addThanksHamsterData(10, kToy, true, 4, false);
    }
    user()->saveThanksHamsterDataList();
    ObjectMappingData* mapping = placeToyWithFood(3600);
    mapping->actions = {101};
    mapping->timeLeft = 60;
    user()->saveObjectMappingData();
    setLastGetTime(START_TIME - 180);

    user()->updateHamsterState();
    EXPECT_EQ(user()->getFreeCoinNum(), 4);
    rebuildUserData();
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 100);
    EXPECT_EQ(user()->getFreeCoinNum(), 4);
    EXPECT_EQ(user()->getThanksHamsterData(99)->hamsterId, 5);
}

}  // namespace
