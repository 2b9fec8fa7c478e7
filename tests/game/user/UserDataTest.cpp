/*
 * Exercises the player's saved state: coins, cage positions, food, items, hamsters, thanks, photos
 * and action marks. Tests change it through the UserData object and then look at the values in
 * memory, at the text in the settings, or at a new object that rebuildUserData makes from those
 * settings. Several setters take a save flag, and with false the change stays in memory until a
 * later write. Getters hand out pointers to live records, so these must be fetched again after a
 * rebuild.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

using UserDataTest = GameFixture;

TEST_F(UserDataTest, FreshInstallStartsWithThreeHamstersEmptyCageAndStartingItems) {
    UserData* data = user();
    EXPECT_EQ(data->getHaveHamIds(), (std::vector<int>{5, 10, 14}));
    for (int id : {5, 10, 14}) {
        const PossessingHamsterData* hamster = data->getPossessingHamsterData(id);
        ASSERT_NE(hamster, nullptr);
        EXPECT_EQ(hamster->name, "Ham" + std::to_string(id));
        EXPECT_EQ(hamster->friendliness, 0);
    }
    // The map is keyed by position id, and an empty position still has a record, so six entries
    // come back even for an empty cage.
    const std::map<int, ObjectMappingData*> mappings = data->getObjectMappingData();
    ASSERT_EQ(mappings.size(), 6u);
    for (const auto& entry : mappings) {
        EXPECT_EQ(entry.second->toString(), std::to_string(entry.first) + ",0,0,0");
    }
    EXPECT_EQ(data->getFreeCoinNum(), 0);
    EXPECT_EQ(data->getChargeCoinNum(), 0);
    EXPECT_EQ(data->getPossessingItemNum(21), 3);
    EXPECT_EQ(data->getPossessingItemNum(12), 1);
    EXPECT_EQ(data->getThanksHamsterDataCount(), 0);

    // The first-run state is written at once.
    EXPECT_EQ(settings()->getStringForKey(UserDataKeys::POSSESSING_HAMSTER_DATA),
              "5\tHam5\t0\n10\tHam10\t0\n14\tHam14\t0\n");
    EXPECT_EQ(settings()->getStringForKey(UserDataKeys::POSSESSING_ITEM_DATA), "12,1\n21,3\n");
}

TEST_F(UserDataTest, EverythingSavedComesBackAfterARestart) {
    UserData* data = user();
    data->addFreeCoinNum(30, true);
    data->addChargeCoinNum(7, true);
    data->setExtentionPages(PAGE_SECOND);
    data->setChangeNoonNight(true);
    data->setFoodItemNo(PAGE_SECOND, 21);
    data->setFoodStatus(PAGE_SECOND, 900, true);
    // The pointer leads to the live record. The assignments below change it in memory, and
    // saveObjectMappingData is what carries them over the restart.
    ObjectMappingData* mapping = data->getObjectMappingData(2);
    mapping->itemNo = 12;
    mapping->actions = {101, 102};
    mapping->timeLeft = 420;
    data->saveObjectMappingData();
    data->addThanksHamsterData(5, 12, true, 27, true);
    data->addThanksHamsterData(10, 12, false, 5, true);
    data->addPossessingItemNum(40, 2);
    data->addHaveHamId(3);
    data->addPossessingHamsterFriendlyPoint(3, 40, true);
    // The comma in the name checks that the stored hamster line does not split at commas.
    data->setPossessingHamsterName(5, "Mochi, Jr.");
    data->doneHamNadenade(5);
    data->addBuyCount(2);
    data->addCameraImg(5, "/w/5_a.png");
    data->setHamsterActionDataListStatus(1, true);

    rebuildUserData();
    // The pointer from before the rebuild belongs to the old object, so it is replaced before any
    // further use.
    data = user();
    EXPECT_EQ(data->getFreeCoinNum(), 30);
    EXPECT_EQ(data->getChargeCoinNum(), 7);
    EXPECT_EQ(data->getExtentionPages(), PAGE_SECOND);
    EXPECT_TRUE(data->isChangeNoonNight());
    EXPECT_EQ(data->getFoodItemNo(PAGE_SECOND), 21);
    EXPECT_EQ(data->getFoodStatus(PAGE_SECOND), 900);
    EXPECT_EQ(data->getObjectMappingData(2)->toString(), "2,12,101\t102,420");
    ASSERT_EQ(data->getThanksHamsterDataCount(), 2);
    EXPECT_EQ(data->getThanksHamsterData(0)->toString(), "5,12,1,27");
    EXPECT_EQ(data->getThanksHamsterData(1)->toString(), "10,12,0,5");
    EXPECT_EQ(data->getPossessingItemNum(40), 2);
    // Hamster 3 was added last but comes first, because the ids are returned in ascending order.
    EXPECT_EQ(data->getHaveHamIds(), (std::vector<int>{3, 5, 10, 14}));
    EXPECT_EQ(data->getPossessingHamsterData(3)->friendliness, 40);
    EXPECT_EQ(data->getPossessingHamsterData(5)->name, "Mochi, Jr.");
    // The clock has not moved since the petting, so the full interval is still to run.
    EXPECT_EQ(data->restTimeNextNadenade(5), UserData::NADENADE_INTERVAL);
    EXPECT_EQ(data->getBuyCount(2), 1);
    EXPECT_EQ(data->getHamsterCameraImgData(5)->photos, (std::vector<std::string>{"/w/5_a.png"}));
    EXPECT_TRUE(data->getHamsterActionDataListStatus(1));
    EXPECT_TRUE(data->getHamsterActionDataListStatusNewMain());
}

TEST_F(UserDataTest, StoredCollectionsSkipBadLinesStopAtAnEmptyLineAndKeepTheFirstOfAnId) {
    // These texts are stored before user() is called, so the object decodes them instead of
    // setting up the first-run items. The short line "7" is skipped, the second 12 loses to the
    // first, and the empty line ends the reading before item 40.
    settings()->setStringForKey(UserDataKeys::POSSESSING_ITEM_DATA,
                                "7\n12,3\n12,9\n21,1\n\n40,5\n");
    settings()->setStringForKey(UserDataKeys::THANKS_HAM_DATA, "5,12,1,27\nbad\n10,12,0,5\n");
    UserData* data = user();
    EXPECT_EQ(data->getPossessingItemNum(12), 3);
    EXPECT_EQ(data->getPossessingItemNum(21), 1);
    EXPECT_EQ(data->getPossessingItemData(40), nullptr);
    EXPECT_EQ(data->getPossessingItemData(7), nullptr);
    // The bad line stands between two good ones, so a count of 2 shows that reading went on past
    // it.
    EXPECT_EQ(data->getThanksHamsterDataCount(), 2);
}

TEST_F(UserDataTest, SeedsNeverGoBelowZeroAndAreWrittenOnlyWhenAsked) {
    UserData* data = user();
    data->setFreeCoinNum(30, true);
    // 30 - 50 stops at 0 in memory, while the setting keeps 30 because this call does not save.
    data->addFreeCoinNum(-50, false);
    EXPECT_EQ(data->getFreeCoinNum(), 0);
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::NORMAL_COIN), 30);
    data->addChargeCoinNum(12, true);
    // Spending exactly what is there is the edge of the limit: 12 - 12 gives 0.
    data->addChargeCoinNum(-12, true);
    EXPECT_EQ(data->getChargeCoinNum(), 0);
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::GOLD_COIN), 0);
}

TEST_F(UserDataTest, The101stThanksPaysOutTheOldestAtOnce) {
    UserData* data = user();
    data->addThanksHamsterData(5, 12, true, 27, true);
    // The row for hamster 5 is already in the list, so the loop starts at 1 and adds 99 more to
    // reach the limit of 100.
    for (int i = 1; i < UserData::THANKS_LIST_MAX; ++i) {
        data->addThanksHamsterData(10, 12, false, 5, false);
    }
    EXPECT_EQ(data->getThanksHamsterDataCount(), 100);
    EXPECT_EQ(data->getFreeCoinNum(), 0);

    // The list is full, so the oldest row, hamster 5 with 27 normal coins, is paid out and dropped
    // to make room. The length stays 100, a row of hamster 10 moves to index 0 and the new row
    // takes index 99.
    data->addThanksHamsterData(14, 12, false, 3, true);
    EXPECT_EQ(data->getThanksHamsterDataCount(), 100);
    EXPECT_EQ(data->getFreeCoinNum(), 27);
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::NORMAL_COIN), 27);
    EXPECT_EQ(data->getThanksHamsterData(0)->hamsterId, 10);
    EXPECT_EQ(data->getThanksHamsterData(99)->hamsterId, 14);
}

TEST_F(UserDataTest, CollectingThanksCreditsEachKindToItsOwnCounter) {
    UserData* data = user();
    // The third argument chooses the counter: true pays into the free coins, false into the charge
    // coins. The rows are left unsaved here.
    data->addThanksHamsterData(5, 12, true, 27, false);
    data->addThanksHamsterData(10, 12, false, 5, false);
    data->addThanksHamsterData(14, 12, true, 3, false);

    // Rows are addressed by position, not by hamster id: index 1 is hamster 10 with 5 charge
    // coins. Later rows then move up by one.
    data->obtainThanksCoin(1, true);
    EXPECT_EQ(data->getChargeCoinNum(), 5);
    EXPECT_EQ(data->getThanksHamsterDataCount(), 2);
    data->obtainThanksCoin(5, true);  // no such row
    EXPECT_EQ(data->getThanksHamsterDataCount(), 2);

    // The two rows left are both normal coins, 27 + 3 = 30, and the charge counter keeps its 5.
    // This call has no save flag, yet the counters and the emptied list are expected in the
    // settings.
    data->obtainAllThanksCoin();
    EXPECT_EQ(data->getFreeCoinNum(), 30);
    EXPECT_EQ(data->getChargeCoinNum(), 5);
    EXPECT_EQ(data->getThanksHamsterDataCount(), 0);
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::NORMAL_COIN), 30);
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::GOLD_COIN), 5);
    // The default differs from the expected text, so a key that was not written cannot pass.
    EXPECT_EQ(settings()->getStringForKey(UserDataKeys::THANKS_HAM_DATA, "unset"), "");
}

TEST_F(UserDataTest, OwnedItemCounts) {
    UserData* data = user();
    data->addPossessingItemNum(40, 3);
    EXPECT_EQ(data->getPossessingItemNum(40), 3);
    // Taking from an item that was not owned still creates its row, held at 0, as the stored
    // "41,0" below shows.
    data->addPossessingItemNum(41, -2);
    EXPECT_EQ(data->getPossessingItemNum(41), 0);
    data->addPossessingItemNum(21, -5);
    EXPECT_EQ(data->getPossessingItemNum(21), 0);
    // Rows stay in the text when their count is 0, and they are ordered by item id.
    EXPECT_EQ(settings()->getStringForKey(UserDataKeys::POSSESSING_ITEM_DATA),
              "12,1\n21,0\n40,3\n41,0\n");
}

TEST_F(UserDataTest, HamsterNames) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // A tab separates the fields of a stored hamster and a newline ends its line, so neither may
    // survive inside a name. Each such character becomes one space: the trailing carriage return
    // and newline in the last row leave two.
    const Case cases[] = {
        {"Mochi", "Mochi"},
        {"", "Ham5"},  // an empty name brings the default back
        {"Mo\tchi", "Mo chi"},
        {"Mo\nchi\r\n", "Mo chi  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        user()->setPossessingHamsterName(5, c.typed);
        rebuildUserData();
        EXPECT_EQ(user()->getPossessingHamsterData(5)->name, c.stored);
        // The whole collection still decodes: no hamster lost behind a broken line.
        EXPECT_EQ(user()->getHaveHamIds(), (std::vector<int>{5, 10, 14}));
    }
    // Naming a hamster that is not owned is ignored and does not make the player its owner.
    user()->setPossessingHamsterName(3, "Nobody");  // not owned
    EXPECT_FALSE(user()->isHaveHamId(3));
}

TEST_F(UserDataTest, FriendlinessStaysWithinZeroAndHundred) {
    UserData* data = user();
    // The surplus over 100 is not remembered: 0 + 150 gives 100, and taking 30 away then leaves 70
    // and not 120.
    data->addPossessingHamsterFriendlyPoint(5, 150, false);
    EXPECT_EQ(data->getPossessingHamsterData(5)->friendliness, 100);
    data->addPossessingHamsterFriendlyPoint(5, -30, false);
    EXPECT_EQ(data->getPossessingHamsterData(5)->friendliness, 70);
    data->addPossessingHamsterFriendlyPoint(5, -300, true);
    EXPECT_EQ(data->getPossessingHamsterData(5)->friendliness, 0);
    // Points for a hamster that is not owned are dropped without creating a record.
    data->addPossessingHamsterFriendlyPoint(3, 10, true);
    EXPECT_EQ(data->getPossessingHamsterData(3), nullptr);

    data->addPossessingHamsterFriendlyPoint(10, 20, true);
    data->addHaveHamId(10);  // owning it again starts it over
    EXPECT_EQ(data->getPossessingHamsterData(10)->friendliness, 0);
}

// The usage report of the reset (event 9) is checked against the Java side in TrackingJavaTest.
TEST_F(UserDataTest, PettingCooldown) {
    UserData* data = user();
    EXPECT_TRUE(data->canHamNadenade(5));
    data->doneHamNadenade(5);
    EXPECT_EQ(data->restTimeNextNadenade(5), 7200);
    EXPECT_FALSE(data->canHamNadenade(5));
    // The cooldown follows the engine clock in seconds: after 7199 of 7200 one second remains, and
    // the next tick frees the hamster again.
    engine::Clock::advance(7199);
    EXPECT_EQ(data->restTimeNextNadenade(5), 1);
    engine::Clock::advance(1);
    EXPECT_EQ(data->restTimeNextNadenade(5), 0);

    data->doneHamNadenade(10);
    data->resetTimeHamNadenade(10);
    EXPECT_EQ(data->restTimeNextNadenade(10), 0);
    // The reset stores 0 as the time of the last petting, under a key that ends in the hamster id.
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(settings()->getIntegerForKey("prev_time_hams_nadenade_10", -1), 0);
}

TEST_F(UserDataTest, NightIsFromSixInTheEveningToSixInTheMorning) {
    struct Case {
        int hour;
        int minute;
        bool night;
    };
    // The cases sit on both sides of each limit: 6:00 already belongs to the day and 18:00 already
    // to the night.
    const Case cases[] = {
        {5, 59, true}, {6, 0, false}, {17, 59, false}, {18, 0, true}, {0, 0, true}};
    for (bool switched : {false, true}) {
        user()->setChangeNoonNight(switched);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.hour << ":" << c.minute << " switched " << switched);
            // Comparing two booleans with != flips the expected answer when the switch is on, so
            // 5:59 is then reported as day.
            EXPECT_EQ(user()->isNight(utcTime(2017, 1, 9, c.hour, c.minute)), c.night != switched);
        }
    }
    // The loop above ends with the switch on, so 6:00, a day hour, must read as night. The call
    // without a time uses the clock.
    engine::Clock::setFixed(utcTime(2017, 1, 9, 6, 0));
    EXPECT_TRUE(user()->isNight());
}

TEST_F(UserDataTest, EmptyFoodCountsOnlyOnUsablePages) {
    UserData* data = user();
    // Pages with no food item chosen do not count as empty, so a new player gets no warning.
    EXPECT_FALSE(data->isAnyFoodEmpty());
    data->setFoodItemNo(PAGE_FIRST, 21);
    data->setFoodStatus(PAGE_FIRST, 60, true);
    // The second page gets an item but no remaining amount, which makes it the empty one; the
    // first page still has 60.
    data->setFoodItemNo(PAGE_SECOND, 21);
    EXPECT_FALSE(data->isAnyFoodEmpty());  // page 1 is not usable yet
    data->setExtentionPages(PAGE_SECOND);
    EXPECT_TRUE(data->isAnyFoodEmpty());
    EXPECT_EQ(data->getFoodEmptyPage(), PAGE_SECOND);
}

TEST_F(UserDataTest, PlacedItemsAreCounted) {
    UserData* data = user();
    data->getObjectMappingData(2)->itemNo = 12;
    data->getObjectMappingData(5)->itemNo = 12;
    // Positions 2 and 5 hold item 12. Asking for item 0 counts the free positions, here 6 - 2 = 4.
    EXPECT_EQ(data->getEstablishObjectNum(12, data->getObjectMappingData()), 2);
    EXPECT_EQ(data->getEstablishObjectNum(0, data->getObjectMappingData()), 4);
}

TEST_F(UserDataTest, SeenActionsAreMarkedNewOnlyTheFirstTime) {
    UserData* data = user();
    data->setHamsterActionDataListStatus(1, true);
    // The overload with two arguments takes a hamster and the number of the action within that
    // hamster's own list. For hamster 5 number 1 is action 1; further down, number 1 of hamster 10
    // is action 3.
    EXPECT_TRUE(data->getHamsterActionDataListStatus(5, 1));
    EXPECT_TRUE(data->getHamsterActionDataListStatusNew(1));
    EXPECT_TRUE(data->getHamsterActionDataListStatusNewHam(5));
    EXPECT_TRUE(data->getHamsterActionDataListStatusNewMain());

    // The mark on the action and the main mark are separate, so each has to be cleared by its own
    // call.
    data->setHamsterActionDataListStatusNew(1, false);
    data->setHamsterActionDataListStatusNewMain(false);
    data->setHamsterActionDataListStatus(1, true);  // seen again
    EXPECT_FALSE(data->getHamsterActionDataListStatusNew(1));
    EXPECT_FALSE(data->getHamsterActionDataListStatusNewMain());

    // This stores a row for action 3 without raising any mark. The change from unseen to seen
    // further down is what makes it new.
    data->setHamsterActionDataListStatus(3, false);  // known but not seen
    EXPECT_FALSE(data->getHamsterActionDataListStatusNew(10, 1));
    EXPECT_FALSE(data->getHamsterActionDataListStatusNewMain());
    data->setHamsterActionDataListStatus(3, true);
    EXPECT_TRUE(data->getHamsterActionDataListStatusNew(10, 1));
    EXPECT_TRUE(data->getHamsterActionDataListStatusNewMain());
    EXPECT_FALSE(data->getHamsterActionDataListStatusNewHam(5));
    // The fields are action id, seen and new: action 1 is seen and no longer new, action 3 is
    // both.
    EXPECT_EQ(settings()->getStringForKey(UserDataKeys::HAM_ACTION_DATA_LIST_STATUS),
              "1,1,0\n3,1,1\n");
}

TEST_F(UserDataTest, PhotosOfAHamsterWithoutRecordAreAnEmptyListNotKept) {
    UserData* data = user();
    // Callers get an empty record instead of null, so they can ask for the count without a check.
    // Asking must not write anything to the settings.
    const HamsterCameraImgData* none = data->getHamsterCameraImgData(10);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getCameraImgNum(), 0);
    EXPECT_EQ(settings()->getStringForKey(UserDataKeys::HAM_CAMERA_IMG_DATA), "");

    const std::string photo = writableDir() + "10_screenshot_a.png";
    std::ofstream(photo) << "png";
    data->addCameraImg(10, photo);
    EXPECT_EQ(data->getHamsterCameraImgData(10)->getCameraImgNum(), 1);
    data->removeCameraImg(10, photo);
    EXPECT_FALSE(fs::exists(photo));
    rebuildUserData();
    // The last photo is gone, so after the restart the hamster is back to an empty list.
    EXPECT_EQ(user()->getHamsterCameraImgData(10)->getCameraImgNum(), 0);
}

TEST_F(UserDataTest, ResetReturnsToTheFirstRunStateButKeepsTheAlbumMark) {
    UserData* data = user();
    data->addFreeCoinNum(30, true);
    data->setExtentionPages(PAGE_THIRD);
    data->setFoodItemNo(PAGE_FIRST, 21);
    data->addHaveHamId(3);
    data->addThanksHamsterData(5, 12, true, 27, true);
    // Changing the record through its pointer and saving it makes sure the reset has a placed item
    // to clear.
    data->getObjectMappingData(2)->itemNo = 12;
    data->saveObjectMappingData();
    data->setHamsterActionDataListStatus(1, true);
    data->addBuyCount(1);

    data->resetAllUserData();
    EXPECT_EQ(data->getFreeCoinNum(), 0);
    EXPECT_EQ(data->getExtentionPages(), PAGE_FIRST);
    EXPECT_EQ(data->getFoodItemNo(PAGE_FIRST), 0);
    EXPECT_EQ(data->getHaveHamIds(), (std::vector<int>{5, 10, 14}));
    EXPECT_EQ(data->getThanksHamsterDataCount(), 0);
    EXPECT_EQ(data->getObjectMappingData(2)->itemNo, 0);
    EXPECT_FALSE(data->getHamsterActionDataListStatus(1));
    EXPECT_EQ(data->getBuyCount(1), 0);
    EXPECT_EQ(data->getPossessingItemNum(21), 3);
    // The main mark was raised by action 1 above and outlives the reset, although the status of
    // the action itself is cleared.
    EXPECT_TRUE(data->getHamsterActionDataListStatusNewMain());
}

}  // namespace
