// From the start of the app to the first frame of the cage screen, headless with the shipped
// pictures: on a fresh save, and on a save with a week's absence and a full cage. The frames
// keep to real time while the loading worker runs, as the desktop program's do; the time
// reported is the wall-clock time less the worker's designed 300 ms pause.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FullCage.h"
#include "desktop/FrameStepper.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/AppDelegate.h"
#include "game/app/AppKeys.h"
#include "game/app/LoadingScene.h"
#include "game/data/DataTable.h"
#include "game/popup/PopupManager.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/Localization.h"
#include "game/util/TutorialState.h"

namespace {

namespace fs = std::filesystem;

constexpr std::time_t kStart = 1700000000;  // a Tuesday morning, UTC
constexpr std::time_t kWeek = 7 * 24 * 3600;
constexpr double kWorkerPauseSeconds = AppKeys::kWorkerPauseMilliseconds / 1000.0;
constexpr long kMaxFrames = 2000;

class StartupEnvironment {
public:
    StartupEnvironment() {
        char pattern[] = "/tmp/hamcage-startup-XXXXXX";
        saveDirectory_ = mkdtemp(pattern);
        setenv("TZ", "UTC", 1);
        engine::setLogSink([](const std::string&) {});
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(HAMCAGE_BENCH_BUILT_ASSETS);
        files->setSearchPaths({});
        files->setWritablePath(saveDirectory_);
        engine::Language::setOverride("ja");
        resetLocalizedStrings();
    }
    ~StartupEnvironment() { fs::remove_all(saveDirectory_); }

    // A save directory with no store in it.
    void freshSave() {
        UserData::destroyInstance();
        engine::SettingsStore::resetInstance();
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(saveDirectory_, ignored)) {
            fs::remove_all(entry.path(), ignored);
        }
        engine::SettingsStore::resetInstance();
    }

    std::string saveDirectory_;
};

StartupEnvironment& environment() {
    static StartupEnvironment instance;
    return instance;
}

// A finished tutorial, three pages, every position filled and fed with the longest food, all
// fifteen hamsters owned, the last visit a week ago.
void fullCageAfterAWeek() {
    environment().freshSave();
    engine::Clock::setFixed(kStart - kWeek);
    DataTable::getInstance();
    UserData* user = UserData::getInstance();
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    store->setIntegerForKey(TutorialState::kStateKey, TUTORIAL_STATE_FINISHED);
    fillWholeCage(user);
    store->setStringForKey(UserDataKeys::LAST_GET_TIME,
                           std::to_string((kStart - kWeek) / 180 * 180));
    store->setStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME, "");
    UserData::destroyInstance();
}

void freshStart() {
    environment().freshSave();
    DataTable::getInstance();
}

bool cageOnScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !dynamic_cast<engine::TransitionScene*>(scene) &&
           scene->getChildByTag(UiConstants::kMainSceneLayerTag);
}

// The bar while the loading screen polls its worker (after its fade in), or null.
engine::ProgressTimer* pollingLoadingBar() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* layer = scene ? scene->getChildByTag<LoadingScene*>(AppKeys::kLoadingLayerTag) : nullptr;
    if (!layer || !layer->isTimeConfirmed()) {
        return nullptr;
    }
    engine::Node* sprite = layer ? layer->getChildByTag(AppKeys::kMainSpriteTag) : nullptr;
    engine::Node* container =
        sprite ? sprite->getChildByTag(AppKeys::kProgressContainerTag) : nullptr;
    engine::Node* base = container ? container->getChildByTag(AppKeys::kProgressBaseTag) : nullptr;
    return base ? base->getChildByTag<engine::ProgressTimer*>(AppKeys::kProgressMeterTag) : nullptr;
}

struct StartRun {
    double seconds = 0.0;
    long frames = 0;
    long barFrames = 0;  // frames from the first poll of the worker until the bar is full
    int thanks = 0;      // what the catch-up left for the player
};

// One start, from the app's launch to the first frame with the cage screen alone on screen.
StartRun startToCage() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    PopupManager::destroyInstance();
    director->setOpenGLView(engine::GLView::createWithFrameSize("bench", engine::Size(640, 1136)));
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createHeadless(640, 1136);
    director->setRenderer(renderer.get());
    engine::Clock::setFixed(kStart);

    StartRun run;
    const auto begin = std::chrono::steady_clock::now();
    {
        FrameStepper stepper(nullptr);
        AppDelegate app;
        app.setRandomSeed(7);
        app.applicationDidFinishLaunching();
        bool barFull = false;
        while (!cageOnScreen() && stepper.getFrames() < kMaxFrames) {
            stepper.step();
            if (engine::ProgressTimer* bar = pollingLoadingBar(); bar && !barFull) {
                barFull = bar->getPercentage() >= 100.0f;
                ++run.barFrames;
            }
        }
        run.frames = stepper.getFrames();
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    LoadingScene::waitForLoadingThread(10.0);
    run.thanks = UserData::getInstance()->getThanksHamsterDataCount();
    director->reset();
    director->setRenderer(nullptr);
    return run;
}

void reportStart(benchmark::State& state, void (*prepare)()) {
    StartRun last;
    for (auto _ : state) {
        prepare();
        last = startToCage();
        state.SetIterationTime(last.seconds - kWorkerPauseSeconds);
    }
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["bar_frames"] = static_cast<double>(last.barFrames);
    state.counters["thanks"] = last.thanks;
}

void BM_StartToCageFreshSave(benchmark::State& state) { reportStart(state, &freshStart); }
BENCHMARK(BM_StartToCageFreshSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartToCageFullCageAfterAWeek(benchmark::State& state) {
    reportStart(state, &fullCageAfterAWeek);
}
BENCHMARK(BM_StartToCageFullCageAfterAWeek)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
