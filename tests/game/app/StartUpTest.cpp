/*
 * Launches the app as a real start does and steps frames until the loading screen or the cage is
 * up. What the store holds before the launch decides whether progress is kept or reset. The work
 * of the loading thread is varied through LoadingScene::setThreadStarter: a real thread, one that
 * finishes at once, or one that fails to start. Each of these has to end in the cage.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/platform/SettingsStore.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/AppDelegate.h"
#include "game/app/AppKeys.h"
#include "game/app/LoadingScene.h"
#include "game/sim/HamController.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/TutorialState.h"
#include "support/ShellFixture.h"

namespace {

using engine::SettingsStore;

class StartUpTest : public ShellFixture {
protected:
    // The delegate lives only for this call, and the scenes it started run on in the director. A
    // failed ASSERT in here returns from this helper only, so the calling test goes on.
    void launch() {
        AppDelegate app;
        app.setRandomSeed(RANDOM_SEED);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }
    bool loadingShown() const {
        engine::Scene* scene = settledScene();
        return scene && scene->getChildByTag(AppKeys::kLoadingLayerTag);
    }
    // The transition is ruled out because the fade is itself the running scene until it ends.
    bool cageShown() const {
        engine::Scene* scene = runningScene();
        return scene && !dynamic_cast<engine::TransitionScene*>(scene) &&
               scene->getChildByTag(UiConstants::kMainSceneLayerTag);
    }
    LoadingScene* loadingLayer() const {
        engine::Scene* scene = settledScene();
        return scene ? scene->getChildByTag<LoadingScene*>(AppKeys::kLoadingLayerTag) : nullptr;
    }
    // Goes down from the loading layer over the main sprite, container and base to the meter. It
    // gives null as long as any of them is absent, so tests can poll it from the first frame.
    engine::ProgressTimer* meter() const {
        LoadingScene* layer = loadingLayer();
        engine::Node* sprite = layer ? layer->getChildByTag(AppKeys::kMainSpriteTag) : nullptr;
        engine::Node* container =
            sprite ? sprite->getChildByTag(AppKeys::kProgressContainerTag) : nullptr;
        engine::Node* base =
            container ? container->getChildByTag(AppKeys::kProgressBaseTag) : nullptr;
        return base ? base->getChildByTag<engine::ProgressTimer*>(AppKeys::kProgressMeterTag)
                    : nullptr;
    }
};

// What a start leaves in the store by the time the loading screen appears.
struct StartCase {
    const char* name;
    int tutorialState;  // -1: a store without any settings
    // True when the progress stored before the launch must still be there afterwards; false when
    // it must be reset.
    bool keepsProgress;
};

class StartCaseTest : public StartUpTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartCaseTest, UnfinishedTutorialIsResetBeforeTheLoadingScreen) {
    const StartCase& start = GetParam();
    SettingsStore* store = settings();
    // The fresh case skips this block, so the reset is also tried on a store without these keys.
    if (start.tutorialState >= 0) {
        // Each value below differs from what the reset leaves behind, so a key the reset missed
        // would show. For example, 4 login days must become 0.
        store->setIntegerForKey(TutorialState::kStateKey, start.tutorialState);
        store->setBoolForKey(TutorialState::kFureaiFinishedKey, true);
        store->setStringForKey(UserDataKeys::LAST_GET_TIME, "1483956000");
        store->setStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME, "nil Jan 9 10:00:00 2017 JST");
        store->setIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS, 4);
        store->setBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, true);
        store->setIntegerForKey(UserDataKeys::FOR_SHOW_PREBOX_MAIN_COUNT, 3);
        user()->addFreeCoinNum(500, true);
        user()->setExtentionPages(1);
        // The user data is rebuilt after the direct writes to the store, so the launch does not
        // work with an object made before them.
        rebuildUserData();
    }
    launch();
    ASSERT_TRUE(runFramesUntil([&] { return loadingShown(); }));

    if (start.keepsProgress) {
        EXPECT_EQ(store->getIntegerForKey(TutorialState::kStateKey), 13);
        EXPECT_EQ(user()->getFreeCoinNum(), 500);
        EXPECT_EQ(user()->getExtentionPages(), 1);
        EXPECT_TRUE(store->getBoolForKey(TutorialState::kFureaiFinishedKey));
        EXPECT_EQ(store->getIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS), 4);
        EXPECT_EQ(store->getIntegerForKey(UserDataKeys::FOR_SHOW_PREBOX_MAIN_COUNT), 3);
    } else {
        // The fallback passed here differs from the expected value. Reading 0 and not -1 proves
        // that the reset stored the key; the checks below with "x" and true work the same way.
        EXPECT_EQ(store->getIntegerForKey(TutorialState::kStateKey, -1), 0);
        EXPECT_EQ(user()->getFreeCoinNum(), 0);
        EXPECT_EQ(user()->getExtentionPages(), 0);
        EXPECT_FALSE(store->getBoolForKey(TutorialState::kFureaiFinishedKey, true));
        EXPECT_EQ(store->getStringForKey(UserDataKeys::LAST_GET_TIME, "x"), "");
        EXPECT_EQ(store->getStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME, "x"), "");
        EXPECT_EQ(store->getIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS, -1), 0);
        EXPECT_FALSE(store->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, true));
        // This counter is reset to -1, not to 0 like the login days.
        EXPECT_EQ(store->getIntegerForKey(UserDataKeys::FOR_SHOW_PREBOX_MAIN_COUNT), -1);
    }
}

// The case name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Starts, StartCaseTest,
                         ::testing::Values(StartCase{"Fresh", -1, false},
                                           StartCase{"AbandonedTutorial", 5, false},
                                           StartCase{"FinishedTutorial", 13, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, DesignAreaIs640WideWithTheFramesAspect) {
    // The frame size is set before the launch, which derives the design area from it: 640 * 2400 /
    // 1080 gives a height of about 1422.2.
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(1080, 2400);
    launch();
    const engine::Size design =
        engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    EXPECT_FLOAT_EQ(design.width, 640.0f);
    EXPECT_FLOAT_EQ(design.height, 640.0f * 2400.0f / 1080.0f);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(StartUpTest, WorkerCatchesUpAndTheLoadingScreenFadesToTheCage) {
    launch();
    ASSERT_TRUE(runFramesUntil([&] { return cageShown(); }));
    EXPECT_FALSE(settings()->getStringForKey(UserDataKeys::LAST_GET_TIME).empty());
    // Once the cage is up, no loading thread may be left running.
    EXPECT_EQ(LoadingScene::runningLoadingThreads(), 0);
}

// A worker that is done before the frame loop first looks: the bar still runs 5 by 5.
int startAndFinishAtOnce(void* (*body)(void*), void* argument) {
    // The body runs on the calling thread, so all its work is done when the starter returns. The 0
    // reports a successful start.
    body(argument);
    return 0;
}

TEST_F(StartUpTest, BarFillsInStepsOfFiveWhenTheWorkerFinishesAtOnce) {
    LoadingScene::setThreadStarter(&startAndFinishAtOnce);
    launch();
    // The bar is picked up only once the meter exists and the time is confirmed, so its value at
    // that moment opens the list.
    ASSERT_TRUE(runFramesUntil([&] { return meter() && loadingLayer()->isTimeConfirmed(); }));
    // The loading scene can be released when the cage takes over, but the loop reads the bar after
    // every step, so the test keeps its own reference.
    engine::RefPtr<engine::ProgressTimer> bar = meter();
    std::vector<float> shown = {bar->getPercentage()};
    for (int frame = 0; frame < 200 && !cageShown(); ++frame) {
        driver().step();
        // Only changes are recorded, so frames in which the bar rests, as during the fade, add no
        // steps of 0.
        if (bar->getPercentage() != shown.back()) {
            shown.push_back(bar->getPercentage());
        }
    }
    ASSERT_TRUE(cageShown());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 100.0f);
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_FLOAT_EQ(shown[i] - shown[i - 1], 5.0f) << "step " << i;
    }
    // The values from 5 to 100 in steps of 5 make exactly 20, so the bar must have been picked up
    // at 5 or lower. Starting at 0 gives 21.
    EXPECT_GE(shown.size(), 20u);
}

// A result other than 0 means that no thread was started, and the body is never called. EAGAIN is
// what pthread_create gives when resources run out.
int failToStart(void* (*)(void*), void*) { return EAGAIN; }

TEST_F(StartUpTest, AWorkerThatCannotStartIsReportedAndTheFrameLoopCatchesUp) {
    LoadingScene::setThreadStarter(&failToStart);
    launch();
    ASSERT_TRUE(runFramesUntil([&] { return cageShown(); }));
    EXPECT_TRUE(logContains("the loading thread could not be started"));
    // With no worker, this time can only have been written by catching up from the frame loop.
    EXPECT_FALSE(settings()->getStringForKey(UserDataKeys::LAST_GET_TIME).empty());
}

TEST_F(StartUpTest, LoadingSceneResetsTheBarDenominatorButKeepsTheCount) {
    // Both counters are static and atomic, shared by the worker and the loading screen. Creating
    // the scene must bring the denominator from 400 back to 100 and leave the count at 77.
    HamController::max_load_progress = 400;
    HamController::load_progress = 77;
    engine::RefPtr<engine::Scene> scene = LoadingScene::createScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(HamController::max_load_progress.load(), 100);
    EXPECT_EQ(HamController::load_progress.load(), 77);
}

}  // namespace
