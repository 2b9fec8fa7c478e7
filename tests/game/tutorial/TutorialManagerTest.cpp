/*
 * Drives the tutorial manager by hand over a test cage and checks what each frame leaves behind:
 * step counters, overlays and lifted nodes in the running scene, stored checkpoints and coins. A
 * call to runNextTutorial or runNextFureaiTutorial is only a request that a later frame carries
 * out, so the helpers step the driver before a test reads a counter. Tests of the main script
 * begin with startFresh, while the petting tests import their own save and clear the petting flag
 * before opening the cage. Popups, user data and settings are read back through the fixture and
 * the singletons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "game/tutorial/TutorialWaitScreen.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/TutorialState.h"
#include "support/LayoutFixture.h"

namespace {

using namespace TutorialConstants;

// One point serves the overlays of both scripts: tapNext uses it to leave main steps 1 to 5 and to
// end the petting script from step 9.
const engine::Vec2 kNext(320.0f, 568.0f);

// The tutorial run by hand over the test cage and editor: the manager's frames, its overlays,
// lifts, checkpoints, waiting screen, end present and petting script.
class TutorialManagerTest : public LayoutFixture {
protected:
    TutorialManager* tutorial() const { return TutorialManager::getInstance(); }

    // A fresh game: nothing placed, the tutorial not started, the cage up with its first step.
    MainScene* startFresh(const std::string& mappings = "1,0,0,0") {
        // The save and both tutorial flags have to be in place before openCage, because the cage
        // comes up with step 1 already running and no advance is requested for it.
        importCage(0, mappings);
        setTutorialState(TUTORIAL_STATE_NOT_STARTED);
        TutorialState::setFureaiFinished(false);
        return openCage();
    }
    void tapNext() {
        driver().tap(kNext);
        // Gives the advance requested by the tap a frame to run in.
        driver().step();
    }
    // Advances the main script by one step through its own call.
    void advance() {
        tutorial()->runNextTutorial();
        driver().step();
    }
    engine::Node* onScene(int tag) const { return runningScene()->getChildByTag(tag); }
    // Returns -1 when no overlay is up, since 0 is a real popup number, the one shown at step 1.
    int shownPopup() const {
        TutorialPopup* popup = tutorial()->getNowPopup();
        return popup ? popup->getPopupNo() : -1;
    }
};

TEST_F(TutorialManagerTest, EachFrameTakesOneAdvanceAndTheMainScriptGoesFirst) {
    ASSERT_NE(startFresh(), nullptr);
    EXPECT_TRUE(logContains("TutorialManager::startTutorial()"));
    EXPECT_EQ(tutorial()->getMainStep(), 1);
    EXPECT_EQ(shownPopup(), 0);

    // Three requests are made before a single frame. The two main ones count as one, so the step
    // goes from 1 to 2 and not to 3, and the petting one is held back.
    tutorial()->runNextTutorial();
    tutorial()->runNextTutorial();
    tutorial()->runNextFureaiTutorial();
    driver().step();
    EXPECT_EQ(tutorial()->getMainStep(), 2);
    EXPECT_EQ(tutorial()->getFureaiStep(), 0);
    EXPECT_EQ(shownPopup(), 1);
    // The petting advance waited for a frame of its own; nothing is left over after it.
    driver().step();
    EXPECT_EQ(tutorial()->getMainStep(), 2);
    EXPECT_EQ(tutorial()->getFureaiStep(), 1);
    driver().step();
    EXPECT_EQ(tutorial()->getMainStep(), 2);
    EXPECT_EQ(tutorial()->getFureaiStep(), 1);
}

TEST_F(TutorialManagerTest, NextAdvancesAndAStartInTheMiddleBeginsAgainAtTheFirstStep) {
    ASSERT_NE(startFresh(), nullptr);
    // The popup number stays one behind the step here: step 1 shows popup 0, and the fourth tap
    // gives step 5 with popup 4.
    for (int popup = 1; popup <= 4; ++popup) {
        tapNext();
        EXPECT_EQ(tutorial()->getMainStep(), popup + 1);
        EXPECT_EQ(shownPopup(), popup);
        // Only one overlay at a time.
        int overlays = 0;
        // Counting by type finds an overlay left over from an earlier step whatever its number;
        // getNowPopup returns just one and could not reveal a second.
        for (const auto& child : runningScene()->getChildren()) {
            overlays += dynamic_cast<TutorialPopup*>(child.get()) != nullptr;
        }
        EXPECT_EQ(overlays, 1);
    }
    tutorial()->startTutorial();
    driver().step();
    EXPECT_EQ(tutorial()->getMainStep(), 1);
    EXPECT_EQ(shownPopup(), 0);
}

TEST_F(TutorialManagerTest, OverlaysShowTheirPictureAndNextAndTheirCover) {
    struct Case {
        int popupNo;
        const char* picture;  // null: no picture and no next button
        int alpha;
    };
    // Popups 42 to 44 have no picture. The first two still dim the scene at 192 of 255, while 44
    // has a cover that is present but fully transparent.
    const Case cases[] = {
        {0, "Tutorial/ham_tutorial_1.png", 192},
        {8, "Tutorial/ham_tutorial_9_1.png", 192},
        {23, "Tutorial/ham_tutorial_camera_12.png", 192},
        {41, "Tutorial/ham_tutorial_natuki_7.png", 192},
        {42, nullptr, 192},
        {43, nullptr, 192},
        {44, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popupNo);
        int nexts = 0;
        engine::RefPtr<TutorialPopup> popup =
            TutorialPopup::create(c.popupNo, c.popupNo + kPopupTagBase, [&nexts]() { ++nexts; });
        ASSERT_NE(popup, nullptr);
        const char* picture = TutorialPopup::pictureOf(c.popupNo);
        // Null cannot be turned into a std::string, so a missing picture becomes an empty string
        // on both sides before the comparison.
        EXPECT_EQ(picture ? std::string(picture) : "", c.picture ? c.picture : "");
        engine::Node* shown = popup->getChildByTag(c.popupNo + kPopupTagBase);
        EXPECT_EQ(shown != nullptr, c.picture != nullptr);
        // Relies on the cover being the first child; another kind of node in front of it would
        // make the cast give null.
        auto* cover = dynamic_cast<engine::LayerColor*>(popup->getChildren().front().get());
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->getOpacity(), c.alpha);
    }
}

TEST_F(TutorialManagerTest, UnderTheOverlayOnlyTheLiftedControlReacts) {
    MainScene* cage = startFresh();
    ASSERT_NE(cage, nullptr);
    engine::Node* layoutButton = buttonLayer()->getChildByTag(CageConstants::kLayoutButtonTag);
    engine::Node* shopButton = buttonLayer()->getChildByTag(CageConstants::kShopButtonTag);
    ASSERT_NE(layoutButton, nullptr);
    ASSERT_NE(shopButton, nullptr);
    // The buttons are menus of one item: the item is what a finger meets.
    const engine::Vec2 layoutPoint = worldPoint(layoutButton->getChildren().front().get());
    const engine::Vec2 shopPoint = worldPoint(shopButton->getChildren().front().get());

    // Under a picture overlay nothing of the cage reacts.
    driver().tap(layoutPoint);
    // The wait leaves time for a scene change to show, had the tap started one.
    driver().runSeconds(1.0);
    EXPECT_EQ(screen(), cage);
    // Five advances take the script from step 1 to step 6.
    for (int i = 0; i < 5; ++i) {
        tapNext();
    }
    // Step 6: the layout button lifted above the dark overlay, a hand beside it.
    EXPECT_EQ(tutorial()->getMainStep(), 6);
    EXPECT_EQ(shownPopup(), kPopupDark);
    // Lifting moves the button out of the button layer into the running scene, so a lookup by tag
    // in that layer would no longer find it. The pointers were therefore fetched before the lift.
    EXPECT_EQ(layoutButton->getParent(), runningScene());
    EXPECT_EQ(layoutButton->getLocalZOrder(), kLiftedZ);
    // The button must keep its place on screen although its parent changed; the tap on layoutPoint
    // further down depends on it.
    EXPECT_EQ(worldPoint(layoutButton->getChildren().front().get()), layoutPoint);
    ASSERT_NE(onScene(kPointerTag), nullptr);
    EXPECT_EQ(onScene(kPointerTag)->getLocalZOrder(), kPointerZ);

    driver().tap(shopPoint);
    driver().runSeconds(1.0);
    EXPECT_EQ(screen(), cage);
    EXPECT_EQ(tutorial()->getMainStep(), 6);

    // The invisible waiting overlay blocks as well.
    tutorial()->removePopup();
    // Only the overlay is swapped, the script stays at step 6. The dark overlay is put back
    // afterwards so that the lifted button is tapped in the state the script had set up.
    tutorial()->showTutorialPopup(kPopupWait);
    driver().tap(shopPoint);
    driver().runSeconds(1.0);
    EXPECT_EQ(screen(), cage);
    tutorial()->removePopup();
    tutorial()->showTutorialPopup(kPopupDark);

    // The lifted button leads to the editor, whose entrance is the next step.
    driver().tap(layoutPoint);
    driver().runSeconds(1.5);
    EXPECT_NE(editor(), nullptr);
    EXPECT_EQ(tutorial()->getMainStep(), 7);
    // The checkpoint is kept twice, in the settings and in the editor's static field, and the two
    // must agree.
    EXPECT_EQ(settings()->getIntegerForKey(TutorialState::kStateKey),
              TUTORIAL_STATE_LAYOUT_FOOD_TAB);
    EXPECT_EQ(LayoutScene::tutorial_state, TUTORIAL_STATE_LAYOUT_FOOD_TAB);
    EXPECT_NE(onScene(kEditorTabLayerTag), nullptr);
}

// The pointed control may ask a question (the lottery's): its popup must be answerable.
TEST_F(TutorialManagerTest, WhileAPopupIsShownTheDarkOverlayStepsBehindItAndComesBackAfter) {
    ASSERT_NE(startFresh(), nullptr);
    tutorial()->removePopup();
    tutorial()->showTutorialPopup(kPopupDark);
    driver().step();
    ASSERT_NE(tutorial()->getNowPopup(), nullptr);
    EXPECT_EQ(tutorial()->getNowPopup()->getLocalZOrder(), kPopupZ);
    // The callback closes the popup itself through onIgnore, which the later check for a null
    // popup needs.
    PopupManager::getInstance()->showPopup(POPUP_FULL_HAM_MESSAGE, [](engine::Ref* sender) {
        PopupManager::getInstance()->onIgnore(sender);
    });
    driver().runSeconds(0.1);
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_FULL_HAM_MESSAGE), nullptr);
    // While the popup is up only the relative order matters; once it has closed, the overlay must
    // be back at exactly kPopupZ.
    EXPECT_LT(tutorial()->getNowPopup()->getLocalZOrder(),
              PopupManager::getInstance()->getPopup(POPUP_FULL_HAM_MESSAGE)->getLocalZOrder());
    ASSERT_TRUE(pressPopupButton(POPUP_FULL_HAM_MESSAGE, true));
    driver().runSeconds(0.1);
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_FULL_HAM_MESSAGE), nullptr);
    EXPECT_EQ(tutorial()->getNowPopup()->getLocalZOrder(), kPopupZ);
}

TEST_F(TutorialManagerTest, TheWaitingScreenForcesTheVisitOfTheFirstFoodPlacement) {
    struct Case {
        const char* mappings;
        int forcedPosition;  // 0: none
    };
    // The first number of a row is the position, the second the object there. With 21 at position
    // 1 and 22 at position 4 only position 1 is forced; with 0 at position 1 the choice skips
    // object 1 at position 2 and falls on position 4; with just 0 and 1 placed there is no visit
    // and the call returns false.
    const Case cases[] = {
        {"1,21,0,0\n2,1,0,0\n4,22,0,0", 1},
        {"1,0,0,0\n2,1,0,0\n4,22,0,0", 4},
        {"1,0,0,0\n2,1,0,0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mappings);
        importCage(1, c.mappings);
        EXPECT_EQ(TutorialWaitScreen::forceTutorialVisit(), c.forcedPosition != 0);
        // The mappings are read after a rebuild, so the check does not rest on objects loaded
        // before the call.
        rebuildUserData();
        for (const auto& [positionId, mapping] : user()->getObjectMappingData()) {
            // In the last case forcedPosition is 0, which matches neither position 1 nor 2, so
            // both mappings are expected unchanged.
            const bool forced = positionId == c.forcedPosition;
            EXPECT_EQ(mapping->actions,
                      forced ? std::vector<int>({0, kTutorialActionId}) : std::vector<int>({0}))
                << positionId;
            EXPECT_EQ(mapping->timeLeft, forced ? kForcedVisitSeconds : 0) << positionId;
        }
    }
}

TEST_F(TutorialManagerTest, TheWaitingScreenSwallowsTapsAndChangesToANewCage) {
    MainScene* cage = startFresh("1,21,0,0");
    ASSERT_NE(cage, nullptr);
    const engine::Vec2 layoutPoint = worldPoint(
        buttonLayer()->getChildByTag(CageConstants::kLayoutButtonTag)->getChildren().front().get());
    // The overlay of step 1 would block the tap by itself, so it has to go before the waiting
    // screen can be shown to do the blocking.
    tutorial()->removePopup();
    TutorialWaitScreen::createWaitScreen();
    ASSERT_NE(onScene(kWaitScreenTag), nullptr);
    EXPECT_EQ(onScene(kWaitScreenTag)->getLocalZOrder(), kWaitScreenZ);
    driver().tap(layoutPoint);
    // The cage must still be the same after 3 seconds and a different one 1.5 seconds later, which
    // bounds the moment of the change from both sides.
    driver().runSeconds(3.0);
    EXPECT_EQ(screen(), cage);
    driver().runSeconds(1.5);
    ASSERT_NE(screen(), nullptr);
    // From here on the old cage pointer is only compared, not dereferenced, as its scene has been
    // replaced.
    EXPECT_NE(screen(), cage);
    EXPECT_EQ(user()->getObjectMappingData(1)->actions, std::vector<int>({0, kTutorialActionId}));
}

TEST_F(TutorialManagerTest, TheEndPaysThePresentOnceAndMarksTheTutorialFinished) {
    ASSERT_NE(startFresh(), nullptr);
    // Every step of the script, over a cage that lacks most of what they point at.
    while (tutorial()->getMainStep() < 59) {
        advance();
    }
    EXPECT_EQ(user()->getFreeCoinNum(), 1000);  // the test cage's seeds
    EXPECT_EQ(user()->getChargeCoinNum(), 20);
    EXPECT_NE(settings()->getIntegerForKey(TutorialState::kStateKey), TUTORIAL_STATE_FINISHED);
    advance();
    EXPECT_TRUE(logContains("TutorialManager: main step 60 _END"));
    EXPECT_EQ(settings()->getIntegerForKey(TutorialState::kStateKey), TUTORIAL_STATE_FINISHED);
    // The present adds 1000 to the 1000 normal coins and 10 to the 20 gold ones.
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::NORMAL_COIN), 2000);
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::GOLD_COIN), 30);
    // A second end pays nothing.
    advance();
    EXPECT_EQ(user()->getFreeCoinNum(), 2000);
    EXPECT_EQ(user()->getChargeCoinNum(), 30);
    driver().runSeconds(1.0);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->isTutorialFinished());
}

TEST_F(TutorialManagerTest, ThePettingScriptShowsItsOverlaysAboveThePettingViewAndEndsFinished) {
    importCage(0, "1,21,0,0");
    TutorialState::setFureaiFinished(false);
    ASSERT_NE(openCage(), nullptr);
    // Indexed by step - 1. Step 2 has no overlay, hence -1, and steps 3 and 4 share popup 36, so
    // the number cannot be worked out from the step.
    const int overlays[] = {35, -1, 36, 36, 37, 38, 39, 40, 41};
    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE(step);
        tutorial()->runNextFureaiTutorial();
        driver().step();
        EXPECT_EQ(tutorial()->getFureaiStep(), step);
        EXPECT_EQ(shownPopup(), overlays[step - 1]);
        if (TutorialPopup* popup = tutorial()->getNowPopup()) {
            EXPECT_EQ(popup->getLocalZOrder(), kFureaiPopupZ);
        }
        // The stroking hand belongs to step 2 alone: it must not be there at step 1 and must be
        // gone by step 3.
        EXPECT_EQ(onScene(kStrokeHandTag) != nullptr, step == 2);
    }
    EXPECT_FALSE(TutorialState::isFureaiFinished());
    tapNext();
    EXPECT_TRUE(logContains("TutorialManager: petting step 10 _END"));
    EXPECT_TRUE(TutorialState::isFureaiFinished());
    EXPECT_EQ(tutorial()->getNowPopup(), nullptr);
}

TEST_F(TutorialManagerTest, ThePettingMarkersFollowTheHamstersOnTheirCover) {
    // The third number of each row, 106 and 101, is the action under way. It is also the tag of
    // the hamster in the cage and of its marker on the cover, which is how the loop pairs them.
    importCage(0, "1,21,106,600\n2,1,101,600");
    TutorialState::setFureaiFinished(false);
    ASSERT_NE(openCage(), nullptr);
    engine::Node* cover = cage()->getChildByTag(kFureaiCoverTag);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getLocalZOrder(), kFureaiCoverZ);
    for (int actionId : {101, 106}) {
        engine::Node* marker = cover->getChildByTag(actionId);
        engine::Node* hamster = cage()->getChildByTag(actionId);
        ASSERT_NE(marker, nullptr) << actionId;
        ASSERT_NE(hamster, nullptr) << actionId;
        // Moving the hamster after the markers exist shows that a marker is placed anew as frames
        // run, not just once when it is created.
        hamster->setPositionX(hamster->getPositionX() + 40.0f);
        driver().step();
        EXPECT_FLOAT_EQ(marker->getPositionX(), hamster->getPositionX()) << actionId;
        // The marker sits half the hamster's height below its position: at y 300 with a height of
        // 100 it would be at 250.
        EXPECT_FLOAT_EQ(marker->getPositionY(),
                        hamster->getPositionY() - hamster->getContentSize().height / 2.0f);
    }
}

}  // namespace
