/*
 * Checks which scene runs after a back key press or a scene change request. Each test puts up a
 * start scene, triggers the navigation, runs frames until a fade would be over and compares the
 * running scene with the start. Popups matter on both paths: an open one blocks the back key, and
 * a scene change clears them all. Popup requests and removals are followed by a step before their
 * effect on the screen is checked.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/AppKeys.h"
#include "game/app/NativeBridgeEntries.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/BackEventController.h"
#include "game/ui/SceneChange.h"
#include "game/ui/UiConstants.h"
#include "support/ShellFixture.h"

namespace {

class NavigationTest : public ShellFixture {
protected:
    // While a fade runs, the running scene is the transition itself and not the scene it leads to.
    bool changing() const {
        return dynamic_cast<engine::TransitionScene*>(runningScene()) != nullptr;
    }
    // Runs past any fade.
    void settle() { driver().runFrames(60); }
};

TEST_F(NavigationTest, BackKeyDoesNothingWhileAPopupIsOpen) {
    setTutorialState(13);
    engine::Scene* start = runEmptyScene();
    BackEventController::setBackEventLisner(start, TRANSITION_MAIN);
    // This only requests the popup; the step after it puts it on screen, which the assertion
    // confirms before the key is pressed.
    PopupManager::getInstance()->showPopup(POPUP_COMMON_YES);
    driver().step();
    ASSERT_TRUE(PopupManager::getInstance()->isShowingPopup());

    driver().pressBack();
    settle();
    EXPECT_EQ(runningScene(), start);
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES), nullptr);

    // The same key on the same scene must now work, which shows that the popup alone held it back
    // and not a missing listener.
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES);
    driver().step();
    ASSERT_FALSE(PopupManager::getInstance()->isShowingPopup());
    driver().pressBack();
    settle();
    ASSERT_NE(runningScene(), start);
    EXPECT_NE(runningScene()->getChildByTag(UiConstants::kMainSceneLayerTag), nullptr);
}

TEST_F(NavigationTest, BackKeyOnTheNormalCageChangesNoScreen) {
    setTutorialState(13);
    engine::RefPtr<engine::Scene> cage = MainScene::createScene(false, false);
    engine::Director::getInstance()->runWithScene(cage);
    driver().step();
    driver().pressBack();
    settle();
    EXPECT_EQ(runningScene(), cage.get());
}

TEST_F(NavigationTest, BackKeyInCameraModeReturnsToTheNormalCage) {
    setTutorialState(13);
    // Holding a reference keeps the old scene's address from being reused after the change, so the
    // later pointer comparison cannot match a new scene by chance.
    engine::RefPtr<engine::Scene> camera = MainScene::createScene(true, false);
    engine::Director::getInstance()->runWithScene(camera);
    driver().step();
    driver().pressBack();
    settle();
    ASSERT_NE(runningScene(), camera.get());
    // The tag finds a MainScene in either mode, so the mode has to be asked for as well.
    auto* cage = runningScene()->getChildByTag<MainScene*>(UiConstants::kMainSceneLayerTag);
    ASSERT_NE(cage, nullptr);
    EXPECT_FALSE(cage->isCameraMode());
}

TEST_F(NavigationTest, ChangeSceneTakesTheOverlayAndEveryPopupAway) {
    engine::Scene* start = runEmptyScene();
    start->addChild(engine::Node::create(), 0, kSceneOverlayTag);
    PopupManager* popups = PopupManager::getInstance();
    popups->showPopup(POPUP_COMMON_YES);
    driver().step();
    // With no step after it, this request is still waiting when the scene changes, so one shown
    // and one waiting popup are both covered.
    popups->showPopup(POPUP_ERROR_CONNECTION);  // requested, not shown yet

    changeScene(engine::Scene::create(), 0.5f);
    EXPECT_EQ(start->getChildByTag(kSceneOverlayTag), nullptr);
    EXPECT_FALSE(popups->isRequested(POPUP_ERROR_CONNECTION));
    // The overlay and the waiting request are gone as soon as changeScene returns, while the shown
    // popup is looked for only after a frame.
    driver().step();
    EXPECT_EQ(popups->getPopup(POPUP_COMMON_YES), nullptr);
    // The popup's node must have left the old scene too, not just the manager's list. The old
    // scene is read here, before settling; afterwards only its address is compared.
    EXPECT_EQ(start->getChildByTag(PopupConstants::kPopupTagBase + POPUP_COMMON_YES), nullptr);
    settle();
    EXPECT_NE(runningScene(), start);
    EXPECT_FALSE(popups->isShowingPopup());
}

TEST_F(NavigationTest, ChangeSceneToNothingStaysPut) {
    engine::Scene* start = runEmptyScene();
    changeScene(nullptr, 0.5f);
    settle();
    EXPECT_EQ(runningScene(), start);
}

TEST_F(NavigationTest, ChangeLodingSceneOnlyAfterTheTutorial) {
    engine::Scene* start = runEmptyScene();
    // 12 is the last state that refuses the change and 13 the first one used here that allows it,
    // so the pair pins the limit.
    setTutorialState(12);
    changeLodingScene();
    driver().step();
    EXPECT_FALSE(changing());
    EXPECT_EQ(runningScene(), start);

    setTutorialState(13);
    changeLodingScene();
    driver().step();
    ASSERT_TRUE(changing());
    // One step in, the fade is still running, so the loading layer is looked for in the scene that
    // is coming in.
    engine::Scene* next = static_cast<engine::TransitionScene*>(runningScene())->getInScene();
    EXPECT_NE(next->getChildByTag(AppKeys::kLoadingLayerTag), nullptr);
}

}  // namespace
