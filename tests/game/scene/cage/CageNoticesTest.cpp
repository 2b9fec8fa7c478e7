/*
 * Checks which single news icon the cage offers, where a tap on it leads, and how the present box
 * appears and pays. The fixture extends the usual data with items and a lottery price, and its
 * helpers find icons and the box by tag. The icon tests remove the reason for one notice, run 0.25
 * s so that the regular refresh passes, and expect the next notice in its place. The box tests
 * follow a counter in the settings from one cage opening to the next, then a movie report that
 * turns into a present. Those that need a ready movie or its absence run against the Java side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/platform/JavaPlatform.h"
#include "game/platform/MessageManager.h"
#include "game/popup/PopupManager.h"
#include "game/rules/PresentBox.h"
#include "game/scene/cage/CageNotices.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/user/TimeManager.h"
#include "game/user/UserData.h"
#include "support/BuiltAssets.h"
#include "support/CageFixture.h"
#include "support/JavaSide.h"

namespace {

// The cage with its news icons and present box: the cage's data set, the two extensions and
// lottery prices (300 free seeds for the sixth hamster).
class CageNoticesTest : public CageFixture {
protected:
    // The base setup comes first, then the files, then the reload: tables already in memory would
    // not show rows written after they were read.
    void SetUp() override {
        CageFixture::SetUp();
        writeDataFile(
            "master_item_data.txt",
            joinLines({row({"0", "1", "0", "Wheel", "-", "0", "80", "wheel.png", "3", "-"}),
                       row({"0", "2", "0", "Tunnel", "-", "0", "150", "tunnel.png", "3", "-"}),
                       row({"0", "21", "1", "Seeds", "-", "0", "50", "seeds.png", "0", "-"}),
                       row({"0", "35", "3", "Page 2", "-", "0", "9000", "p.png", "1", "-"}),
                       row({"0", "36", "4", "Page 3", "-", "1", "900", "q.png", "1", "-"})}));
        writeDataFile("ham_gacha_price_data.txt", joinLines({row({"1", "5", "0", "300"})}));
        reloadMasterData();
    }
    // Joins the columns with tabs, so {"1", "5", "0", "300"} becomes one line with three tabs. A
    // tab is added only once the line has text, so the first column must not be empty.
    static std::string row(std::initializer_list<const char*> columns) {
        std::string line;
        for (const char* column : columns) {
            line += (line.empty() ? "" : "\t") + std::string(column);
        }
        return line;
    }
    // The tags of the news icons shown.
    std::vector<int> shownNews() const {
        // Lists the tags in ascending order and treats a missing icon like a hidden one. Comparing
        // the whole list with one tag therefore also proves that no other icon shows.
        std::vector<int> shown;
        for (int tag = 2501; tag <= 2507; ++tag) {
            engine::Node* icon = buttonLayer()->getChildByTag(tag);
            if (icon && icon->isVisible()) {
                shown.push_back(tag);
            }
        }
        return shown;
    }
    // A failed ASSERT here ends this helper only, and the calling test goes on. The frame after
    // the tap is enough for a popup; tests that open another scene run a further second
    // themselves.
    void tapNews(int tag) {
        engine::Node* icon = buttonLayer()->getChildByTag(tag);
        ASSERT_NE(icon, nullptr);
        driver().tap(worldPoint(icon->getChildren().front().get()));
        driver().step();
    }
    // Null stands both for no box and for no menu layer, so tests that expect no box need not tell
    // the two apart.
    engine::Node* presentBox() const {
        engine::Node* menuLayer = screen()->getMenuLayer();
        return menuLayer ? menuLayer->getChildByTag(2700) : nullptr;
    }
};

TEST_F(CageNoticesTest, ThanksComeFirstThenTheEmptyBowlWhoseIconOpensTheEditorOnItsPage) {
    // Page 1's bowl (position 4) is empty; a thanks waits.
    importCage(1, "1,21,0,0\n4,21,0,0\n",
               ",\n  \"food_item_no_1\": 21, \"food_status_1\": 0,"
               "\n  \"thanks_ham_data\": \"5,1,1,25\\n\"");
    ASSERT_NE(openCage(), nullptr);
    // Two notices have a reason to show here, yet only the thanks icon does: notices take turns by
    // rank.
    EXPECT_EQ(shownNews(), std::vector<int>{2501});
    // Every icon sits at the screen's bottom-left corner, on the button layer at z 100001.
    engine::Node* thanks = buttonLayer()->getChildByTag(2501);
    EXPECT_EQ(thanks->getLocalZOrder(), 100001);
    const engine::Rect box = thanks->getChildren().front()->getBoundingBox();
    // The child's box is relative to the icon node, so the two are added: a box starting at -30
    // needs its node at 30 to touch the screen's edge.
    EXPECT_FLOAT_EQ(thanks->getPositionX() + box.getMinX(), 0.0f);
    EXPECT_FLOAT_EQ(thanks->getPositionY() + box.getMinY(), 0.0f);

    tapNews(2501);
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_THANKS_COIN_LIST), nullptr);
    // Collecting the coins removes the reason for the notice. The popup is removed separately,
    // since taking the coins this way does not go through its buttons.
    user()->obtainAllThanksCoin();
    PopupManager::getInstance()->removePopup(POPUP_THANKS_COIN_LIST);
    driver().runSeconds(0.25);
    EXPECT_EQ(shownNews(), std::vector<int>{2503});

    tapNews(2503);
    driver().runSeconds(1.0);
    auto* editor = settledScene()->getChildByTag<LayoutScene*>(1000003);
    ASSERT_NE(editor, nullptr);
    engine::Node* editorCage = editor->getChildByTag(1000);
    ASSERT_NE(editorCage, nullptr);
    // Pages count from 0, so page 1 lies one screen width to the right and the editor's cage must
    // be shifted left by exactly that width.
    EXPECT_FLOAT_EQ(editorCage->getPositionX(), -kWidth);
}

TEST_F(CageNoticesTest, ThePettingAndCameraIconsFollowTheVisitors) {
    importCage(0, "1,21,0,0\n2,1,101,300\n");
    ASSERT_NE(openCage(), nullptr);
    ASSERT_EQ(shownNews(), std::vector<int>{2502});
    tapNews(2502);
    driver().step();
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_FUREAI_HAM_SELECT), nullptr);
    PopupManager::getInstance()->removeAllPopup();
    driver().step();
    // Petted just now: only a photo is left to take.
    user()->doneHamNadenade(5);
    driver().runSeconds(0.25);
    ASSERT_EQ(shownNews(), std::vector<int>{2506});
    tapNews(2506);
    driver().runSeconds(1.0);
    // Fetched after the tap has run its second, because the camera is a new screen and not the one
    // opened above.
    MainScene* camera = screen();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->isCameraMode());
}

TEST_F(CageNoticesTest, TheLotteryNoticeShowsOnTheFirstCageOfTheDayUntilTheDailyReset) {
    // The shop's layout files.
    engine::FileUtils::getInstance()->addSearchPath(BuiltAssets::root() + "/studio", false);
    importCage(1, "1,21,0,0\n");
    ASSERT_NE(openCage(), nullptr);
    EXPECT_EQ(shownNews(), std::vector<int>{2504});
    // The default is true, so reading false proves that opening the cage stored the flag and that
    // the key is not simply absent.
    EXPECT_FALSE(settings()->getBoolForKey("is_visible_ham_gacha", true));
    // It stays for the life of this screen.
    driver().runSeconds(0.5);
    EXPECT_EQ(shownNews(), std::vector<int>{2504});
    tapNews(2504);
    driver().runSeconds(1.0);
    EXPECT_NE(settledScene()->getChildByTag(1000006), nullptr) << "the shop";

    // The second cage of the day offers nothing of it.
    ASSERT_NE(openCage(), nullptr);
    EXPECT_EQ(shownNews(), std::vector<int>{2507});
    // The next day's bookkeeping allows it again.
    engine::Clock::advance(24 * 3600);
    TimeManager::updateDays();
    ASSERT_NE(openCage(), nullptr);
    EXPECT_EQ(shownNews(), std::vector<int>{2504});
}

TEST_F(CageNoticesTest, AMovieRewardPaysOnlyTheBoxsCompletedMovieAndOnce) {
    useConfig(R"({"present_box": {"is_enable": true, "show_count_on_1day": 5,
                  "present_item_1": {"ratio": 1, "is_free_seed": true, "present_num": 100}}})");
    importCage(0, "1,21,0,0\n");
    ASSERT_NE(openCage(), nullptr);
    // No box was offered in this test, so the present is chosen by hand: 1 selects present_item_1,
    // which is 100 free seeds.
    MainScene::movie_present_type = 1;
    MessageManager* messages = MessageManager::getInstance();
    // Neither of these two reports may pay: the first completes with 501 instead of 500, the
    // second has 500 but not the completion event.
    messages->notifyAdComplete(AD_TYPE_ADCOLONY, AD_EVENT_TYPE_COMPLETE, 501);
    messages->notifyAdComplete(AD_TYPE_ADCOLONY, static_cast<_adEventType>(0), 500);
    EXPECT_EQ(user()->getFreeCoinNum(), 1000);
    // The same report comes twice. Paid once, 1000 becomes 1100; paid twice it would be 1200, and
    // the day's movie count would be 2.
    messages->notifyAdComplete(static_cast<_adType>(2), AD_EVENT_TYPE_COMPLETE, 500);
    messages->notifyAdComplete(static_cast<_adType>(2), AD_EVENT_TYPE_COMPLETE, 500);
    EXPECT_EQ(user()->getFreeCoinNum(), 1100);
    EXPECT_EQ(PresentBox::getTodayMovieCount(), 1);
    // The notice comes a second later.
    driver().runSeconds(0.5);
    // At 0.5 s the notice must still be missing. The further 0.7 s bring the total to 1.2 s, past
    // its delay of one second.
    EXPECT_TRUE(popupTexts(POPUP_COMMON_YES).empty());
    driver().runSeconds(0.7);
    // The message's %s and %d are filled in their order: the coin name, then the number.
    ASSERT_FALSE(popupTexts(POPUP_COMMON_YES).empty());
    EXPECT_EQ(popupTexts(POPUP_COMMON_YES).front(), "You got seeds: 100!");
}

// A box needs a ready movie, which only the Java side has.
class PresentBoxJavaTest : public CageNoticesTest {
protected:
    // Placed here and not at the end of the tests because TearDown also runs after a failed ASSERT
    // or a skip, so the Java settings do not carry over to later tests.
    void TearDown() override {
        JavaPlatform::configureDesktop("", false);
        CageNoticesTest::TearDown();
    }
};

TEST_F(PresentBoxJavaTest, TheBoxComesAtItsCountAndItsMovieAnswerPaysThePresent) {
    if (!JavaSide::start()) {
        GTEST_SKIP() << JavaSide::skipMessage();
    }
    JavaPlatform::configureDesktop(writableDir(), false);
    // The count needed is 1: the first cage raises the counter to 1 and the second finds it
    // reached. Only present_item_2 is configured, so the draw has a single possible result, type
    // 2.
    useConfig(R"({"present_box": {"is_enable": true, "cage_show_count_for_show": 1,
                  "show_count_on_1day": 0,
                  "present_item_2": {"ratio": 5, "is_free_seed": false, "present_num": 3}},
                  "pri_prob_movie": {"adcolony": 1, "unityads": 1}})");
    importCage(1, "1,21,0,0\n");
    ASSERT_NE(openCage(), nullptr);
    EXPECT_EQ(presentBox(), nullptr) << "the first cage ever only counts";
    ASSERT_NE(openCage(), nullptr);
    ASSERT_NE(presentBox(), nullptr);
    EXPECT_EQ(MainScene::movie_present_type, 2);
    // Mirrored while the cage is dragged to the left.
    screen()->onMoveScreen(-20.0f, 0.0f);
    auto* picture = presentBox()->getChildren().front()->getChildByTag<engine::Sprite*>(2750);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isFlippedX());

    driver().tap(worldPoint(presentBox()->getChildren().front().get()));
    driver().step();
    // Tapping the box sets the counter back to 0, so the wait for the next box starts over.
    EXPECT_EQ(settings()->getIntegerForKey("for_show_prebox_main_count", -1), 0);
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_TAP_PRESENT_BOX), nullptr);
    ASSERT_TRUE(pressPopupButton(POPUP_TAP_PRESENT_BOX, true));
    // The box is gone as soon as the button is pressed, with no frame in between.
    EXPECT_EQ(presentBox(), nullptr);
    driver().runSeconds(1.5);
    // present_item_2 is not free seed, so its 3 go to the charge coins: 20 + 3 = 23.
    EXPECT_EQ(user()->getChargeCoinNum(), 23);
    EXPECT_EQ(PresentBox::getTodayMovieCount(), 1);
    std::vector<JavaSide::Call> shown =
        JavaSide::callsOf(JavaSide::readCalls(writableDir()), "showAdColony");
    const std::vector<JavaSide::Call> unity =
        JavaSide::callsOf(JavaSide::readCalls(writableDir()), "showUnityAds");
    // Both movie providers have the same weight, so either may be picked. Their calls are pooled
    // and must come to one in total, made with the 500 that the reward requires.
    shown.insert(shown.end(), unity.begin(), unity.end());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().args, "[500]");

    // With a limit of 0 a box comes while no movie was watched today; now one was.
    ASSERT_NE(openCage(), nullptr);
    // Opened twice because the counter restarted at 0. The first cage brings it back to 1, so at
    // the second only the daily limit can keep the box away.
    ASSERT_NE(openCage(), nullptr);
    EXPECT_EQ(presentBox(), nullptr);
}

TEST_F(PresentBoxJavaTest, WithoutAReadyMovieNoBoxIsOffered) {
    if (!JavaSide::start()) {
        GTEST_SKIP() << JavaSide::skipMessage();
    }
    // With true as second argument the Java side has no movie ready, while the test above passes
    // false and gets one.
    JavaPlatform::configureDesktop(writableDir(), true);
    useConfig(R"({"present_box": {"is_enable": true, "show_count_on_1day": 5,
                  "present_item_1": {"ratio": 1, "present_num": 1}},
                  "pri_prob_movie": {"adcolony": 1, "unityads": 1}})");
    importCage(0, "1,21,0,0\n", ",\n  \"for_show_prebox_main_count\": 3");
    ASSERT_NE(openCage(), nullptr);
    EXPECT_EQ(presentBox(), nullptr);
    // The saved count of 3 has been spent although no box came. This shows that the count was
    // sufficient and that the box is missing for want of a movie.
    EXPECT_EQ(settings()->getIntegerForKey("for_show_prebox_main_count", -1), 0);
}

}  // namespace
