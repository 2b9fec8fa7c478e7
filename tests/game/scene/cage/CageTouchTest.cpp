/*
 * Drives the cage screen with raw touches and checks how it tells a tap from a scroll. A touch
 * starts as a tap candidate and collects the action ids of the hamsters under it. Moving more than
 * 20 points on either axis ends that, drops the collected hamsters and lets the cage scroll. On
 * release, a tap opens the refill popup of a bowl, the petting view of a single hamster or a
 * choice among several. Further tests cover an open popup, the tutorial and the removal of
 * listeners when the screen is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/popup/FillFoodPopup.h"
#include "game/popup/FureaiHamSelectPopup.h"
#include "game/popup/FureaiPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/cage/CageTouchHandler.h"
#include "game/scene/cage/MainScene.h"
#include "game/user/UserData.h"
#include "support/FureaiFixture.h"

namespace {

using namespace CageConstants;

// A bowl and the wheel with hamster 5 on page 0; the tunnel with the pair walking and hamster 3
// peeking from behind; a bowl with hamster 10 eating on page 1.
const char* const kCage =
    "1,21,0,0\n"
    "2,1,101,600\n"
    "3,2,103\t105,600\n"
    "4,21,102,600\n";

// A point well above the items and hamsters, so a drag that starts here involves none of them.
const engine::Vec2 kOpenSpace(320.0f, 1000.0f);

class CageTouchTest : public FureaiFixture {
protected:
    // Whether petting was asked for: its popups requested or shown, or a call still pending.
    bool pettingAsked() const {
        PopupManager* popups = PopupManager::getInstance();
        return logContains("showFureai") || popups->isRequested(POPUP_FUREAI) ||
               popups->isRequested(POPUP_FUREAI_HAM_SELECT) || popups->getPopup(POPUP_FUREAI) ||
               popups->getPopup(POPUP_FUREAI_HAM_SELECT);
    }
    // The meter belongs to the menu layer and not to the cage layer, so it keeps its place on
    // screen while the cage scrolls below it.
    engine::Node* meter() const { return screen()->getMenuLayer()->getChildByTag(kScrollMeterTag); }
    engine::Node* marker() const { return meter()->getChildByTag(kMeterMarkerTag); }
    float cageX() const { return cageLayer()->getPositionX(); }

    // Down at `from`, then moves of `dx` each, a frame after each, and up where it ended.
    void dragBy(const engine::Vec2& from, float dx, int moves) {
        // The position is carried along, so the release happens exactly where the last move ended
        // and adds no distance of its own.
        engine::Vec2 at = from;
        driver().touchBegan(at);
        driver().step();
        for (int i = 0; i < moves; ++i) {
            at.x += dx;
            driver().touchMoved(at);
            driver().step();
        }
        driver().touchEnded(at);
        driver().step();
    }
};

TEST_F(CageTouchTest, OnePageNeverScrollsShowsNoMeterAndKeepsItsButtons) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);

    driver().touchBegan(kOpenSpace);
    driver().step();
    driver().touchMoved(kOpenSpace + engine::Vec2(-150.0f, 0.0f));
    driver().step();
    EXPECT_FLOAT_EQ(cageX(), 0.0f);
    EXPECT_FALSE(meter()->isVisible());
    EXPECT_TRUE(buttonLayer()->isVisible());
    driver().touchEnded(kOpenSpace + engine::Vec2(-150.0f, 0.0f));
    driver().step();
    EXPECT_FLOAT_EQ(cageX(), 0.0f);
    EXPECT_TRUE(buttonLayer()->isVisible());
}

TEST_F(CageTouchTest, ADragOfUpToTwentyPointsIsStillATap) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    const engine::Vec2 bowl = worldPoint(inCage(7001));
    struct Case {
        engine::Vec2 offset;
        bool tap;
    };
    // The limit holds for each axis by itself, not for the distance: (20, -20) is about 28 points
    // away and still a tap, while 20.5 on one axis alone is not.
    for (const Case& c : {Case{{20.0f, -20.0f}, true}, Case{{-20.0f, 20.0f}, true},
                          Case{{20.5f, 0.0f}, false}, Case{{0.0f, -21.0f}, false}}) {
        clearLog();
        driver().touchBegan(bowl);
        driver().step();
        driver().touchMoved(bowl + c.offset);
        driver().step();
        driver().touchEnded(bowl + c.offset);
        driver().step();
        FillFoodPopup* popup = fillFoodPopup();
        EXPECT_EQ(popup != nullptr, c.tap) << c.offset.x << ", " << c.offset.y;
        // An open popup would take the next case's touches, so it is closed and given a frame to
        // go.
        if (popup) {
            popup->dismiss();
            driver().step();
        }
    }
}

TEST_F(CageTouchTest, TwoExtensionPagesKeepTheCageWithinItsPagesWhateverTheDrag) {
    importCage(2, kCage);
    ASSERT_NE(openCage(), nullptr);
    struct Case {
        float dx;
        int moves;
        float x;
    };
    // From wherever the previous drag left the cage.
    for (const Case& c :
         {Case{-3000.0f, 1, -1280.0f}, Case{-40.0f, 5, -1280.0f}, Case{5000.0f, 1, 0.0f},
          Case{90.0f, 8, 0.0f}, Case{-25.0f, 60, -1280.0f}, Case{700.0f, 1, -580.0f}}) {
        // The cases build on each other, so their order matters. Two extra pages of 640 points
        // allow x from -1280 to 0. Sixty moves of -25 would reach -1500 and stop at -1280; from
        // there a single move of 700 ends at -580, inside the range.
        dragBy(kOpenSpace, c.dx, c.moves);
        EXPECT_FLOAT_EQ(cageX(), c.x) << c.dx << " x " << c.moves;
        EXPECT_GE(cageX(), -1280.0f);
        EXPECT_LE(cageX(), 0.0f);
    }
}

TEST_F(CageTouchTest, TheFirstRealMoveCountsFromTheLastPointNotFromTheStart) {
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    driver().touchBegan(kOpenSpace);
    driver().touchMoved(kOpenSpace + engine::Vec2(-18.0f, 0.0f));
    EXPECT_FLOAT_EQ(cageX(), 0.0f);
    EXPECT_TRUE(screen()->getTouchHandler().isTapCandidate());
    driver().touchMoved(kOpenSpace + engine::Vec2(-30.0f, 0.0f));
    // The move to -18 was within the tap range and scrolled nothing, but it still became the last
    // point. The move to -30 therefore shifts the cage by -30 + 18 = -12.
    EXPECT_FLOAT_EQ(cageX(), -12.0f);
    EXPECT_FALSE(screen()->getTouchHandler().isTapCandidate());
    driver().touchEnded(kOpenSpace + engine::Vec2(-30.0f, 0.0f));
    EXPECT_EQ(screen()->getTouchHandler().getTouchCount(), 0);
}

TEST_F(CageTouchTest, WhileDraggingTheMeterShowsTheButtonsHideAndTheMarkerTravels) {
    importCage(2, kCage);
    ASSERT_NE(openCage(), nullptr);
    driver().touchBegan(kOpenSpace);
    driver().touchMoved(kOpenSpace + engine::Vec2(-21.0f, 0.0f));
    // The move to -21 leaves the tap range and already scrolls the cage by 21 points; this one
    // adds the other 192.
    driver().touchMoved(kOpenSpace + engine::Vec2(-213.0f, 0.0f));  // to x = -213
    EXPECT_TRUE(meter()->isVisible());
    EXPECT_FALSE(buttonLayer()->isVisible());
    // r = 213 / 1280: a sixth of the meter's 400 points, tilted (16 % 10) - 5 = 1 degree.
    const float r = 213.0f / 1280.0f;
    EXPECT_FLOAT_EQ(marker()->getPositionX(), r * 400.0f);
    EXPECT_FLOAT_EQ(marker()->getRotation(), 1.0f);
    EXPECT_TRUE(marker()->isFlippedX());  // moving left

    // At x = -13 the cage is 13 / 1280 of the way along, which is 1 percent as a whole number and
    // gives the tilt checked below.
    driver().touchMoved(kOpenSpace + engine::Vec2(-13.0f, 0.0f));  // back right, to x = -13
    EXPECT_FALSE(marker()->isFlippedX());
    EXPECT_FLOAT_EQ(marker()->getRotation(), -4.0f);  // (1 % 10) - 5

    driver().touchEnded(kOpenSpace + engine::Vec2(-13.0f, 0.0f));
    EXPECT_FALSE(meter()->isVisible());
    EXPECT_TRUE(buttonLayer()->isVisible());
}

TEST_F(CageTouchTest, TappingAHamsterLeadsToPettingByHowManyHamstersItsActionHas) {
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    // The wheel runner is one hamster: its petting view.
    driver().tap(worldPoint(inCage(101)));
    driver().step();
    ASSERT_NE(fureaiPopup(), nullptr);
    EXPECT_EQ(FureaiPopup::_ham_id, 5);
    EXPECT_EQ(selectPopup(), nullptr);
    EXPECT_TRUE(screen()->getTouchedHamsters().empty());
    // Hamster touches are dropped while a popup shows, so the first one has to go before the
    // second tap.
    PopupManager::getInstance()->removePopup(POPUP_FUREAI);
    driver().step();

    // The pair is one action of two hamsters: the choice between them.
    driver().tap(worldPoint(inCage(103)));
    driver().step();
    ASSERT_NE(selectPopup(), nullptr);
    EXPECT_EQ(selectPopup()->getHamsterIds(), (std::vector<int>{5, 10}));
    EXPECT_EQ(fureaiPopup(), nullptr);
    EXPECT_TRUE(screen()->getTouchedHamsters().empty());
}

TEST_F(CageTouchTest, TwoOverlappingHamstersReachTheSelectionInListenerOrder) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    // The pair (z 3300) is drawn over the peeking hamster (z 3105); their pictures overlap at
    // the pair's top right.
    engine::Node* pair = inCage(103);
    engine::Node* peek = inCage(105);
    const engine::Vec2 point = peek->convertToWorldSpace(engine::Vec2(4.0f, 4.0f));
    ASSERT_TRUE(pair->getBoundingBox().containsPoint(cage()->convertToNodeSpace(point)));

    driver().touchBegan(point);
    // The ids are collected on touch down, with the pair, which is drawn in front, first. On
    // release each action is replaced by its hamsters in that order: 103 gives 5 and 10, then 105
    // gives 3.
    EXPECT_EQ(screen()->getTouchedHamsters(), (std::vector<int>{103, 105}));
    driver().touchEnded(point);
    driver().step();
    ASSERT_NE(selectPopup(), nullptr);
    EXPECT_EQ(selectPopup()->getHamsterIds(), (std::vector<int>{5, 10, 3}));
    EXPECT_TRUE(screen()->getTouchedHamsters().empty());
}

TEST_F(CageTouchTest, ADragThatStartsOnAHamsterOpensNothing) {
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    const engine::Vec2 start = worldPoint(inCage(101));
    driver().touchBegan(start);
    // This makes sure the touch really hit the hamster; otherwise the empty list after the move
    // would prove nothing.
    ASSERT_EQ(screen()->getTouchedHamsters(), (std::vector<int>{101}));
    driver().touchMoved(start + engine::Vec2(-25.0f, 0.0f));
    EXPECT_TRUE(screen()->getTouchedHamsters().empty());
    driver().touchEnded(start + engine::Vec2(-25.0f, 0.0f));
    EXPECT_FALSE(pettingAsked());
    EXPECT_FLOAT_EQ(cageX(), -25.0f);  // it scrolled instead
}

TEST_F(CageTouchTest, WhileAPopupShowsHamsterTouchesAreDroppedAndForgotten) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    PopupManager::getInstance()->showPopup(POPUP_FULL_HAM_MESSAGE);
    driver().step();
    ASSERT_TRUE(PopupManager::getInstance()->isShowingPopup());
    // The popup swallows touches; the hamster's own handling still refuses a late list.
    screen()->onHamstersTouched({101});
    EXPECT_FALSE(pettingAsked());
    driver().tap(worldPoint(inCage(101)));
    EXPECT_FALSE(pettingAsked());
    EXPECT_TRUE(screen()->getTouchedHamsters().empty());
}

TEST_F(CageTouchTest, DuringTheTutorialTheCageTakesNoTouchesOfItsOwn) {
    importCage(2, kCage);
    // The state has to be set before the cage opens, because the screen is expected to have no
    // listeners right from the start.
    setTutorialState(5);
    ASSERT_NE(openCage(), nullptr);
    EXPECT_FALSE(screen()->getTouchHandler().hasScreenListener());
    EXPECT_EQ(screen()->getTouchHandler().getHamsterListenerCount(), 0);
    dragBy(kOpenSpace, -100.0f, 3);
    EXPECT_FLOAT_EQ(cageX(), 0.0f);
    driver().tap(worldPoint(inCage(101)));
    driver().tap(worldPoint(inCage(7001)));
    EXPECT_FALSE(pettingAsked());
    EXPECT_EQ(fillFoodPopup(), nullptr);
    EXPECT_TRUE(logContains("TutorialManager::runNextTutorial()"));
}

TEST_F(CageTouchTest, LeavingTheScreenRemovesEveryListenerItAdded) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    EXPECT_TRUE(screen()->getTouchHandler().hasScreenListener());
    // There is one listener for each drawn action, not for each hamster: 101, 103, 105 and 102.
    // The pair counts once, and 102 counts although its page can't be scrolled to.
    EXPECT_EQ(screen()->getTouchHandler().getHamsterListenerCount(), 4);
    // This reference keeps the old screen alive after it is replaced, so that its handler can
    // still be asked below.
    engine::RefPtr<MainScene> left(screen());
    openCage();  // a new cage replaces it
    driver().runSeconds(0.1);
    EXPECT_NE(screen(), left.get());
    EXPECT_FALSE(left->getTouchHandler().hasScreenListener());
    EXPECT_EQ(left->getTouchHandler().getHamsterListenerCount(), 0);
}

}  // namespace
