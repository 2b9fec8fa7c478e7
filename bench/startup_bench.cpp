// From the start of the app to the first frame of the cage screen, headless with the shipped
// pictures: on a fresh save, and on a save with a week's absence and a full cage, each start in
// a process of its own (a start is a process's first, with nothing cached yet). Every frame
// keeps to real time, as in a window at 60 frames a second, so the start takes at least what
// its design asks for: the splash's delay, the two fades, and the loading bar's fill (at most
// five points a frame), during which the loading worker's designed pause runs. The time
// reported is the start's own work, with exactly the designed waits taken out: the processor
// time of the app's launch and of the frame loop over every frame (its waits for the next
// frame's time are not work) plus that of the loading worker (its designed pause is not work
// either). "overrun_ms" is the part the player waits beyond the designed frames: the launch,
// each frame's work beyond its 1/60 s, and any frame more than the design asks for (a catch-up
// longer than the pause shows as such). "wall_overrun_ms" is the same wait by the clock on the
// wall: the start's whole time less the designed frames' time, so that it also holds what no
// processor time shows (a frame that waits on a device or on another thread). "page_faults" is
// the process's minor page faults from the launch to that frame: memory touched for the first
// time, a few microseconds each on a virtual machine.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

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
#include "game/ui/SceneChange.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/Localization.h"
#include "game/util/TutorialState.h"

namespace {

namespace fs = std::filesystem;

constexpr std::time_t kStart = 1700000000;  // a Tuesday, 22:13 UTC: night in the cage
constexpr std::time_t kWeek = 7 * 24 * 3600;
constexpr long kMaxFrames = 2000;

// The frames the start's design asks for: the splash's delay, the fade to the loading screen,
// the bar's fill from 0 to 100 % (the worker's pause runs meanwhile; whichever is longer), and
// the fade to the cage.
long designedFrames() {
    const double interval = AppKeys::kFrameInterval;
    // The delays are whole numbers of frames by design (0.1 s is 6, a fade 30).
    const auto frames = [interval](double seconds) { return std::lround(seconds / interval); };
    const long bar = static_cast<long>(std::ceil(100.0 / AppKeys::kProgressStep));
    const long pause = frames(AppKeys::kWorkerPauseMilliseconds / 1000.0);
    return frames(AppKeys::kSplashNextSceneDelay) + 2 * frames(kSceneChangeSeconds) +
           std::max(bar, pause);
}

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

// The processor time of the calling thread, in seconds.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The loading worker, run on a thread that notes its processor time when the body is done.
std::atomic<double> g_workerSeconds{0.0};

struct WorkerCall {
    void* (*body)(void*);
    void* argument;
};

void* timedWorker(void* call) {
    const WorkerCall work = *static_cast<WorkerCall*>(call);
    delete static_cast<WorkerCall*>(call);
    const double start = threadSeconds();
    void* result = work.body(work.argument);
    g_workerSeconds = g_workerSeconds + (threadSeconds() - start);
    return result;
}

int startTimedWorker(void* (*body)(void*), void* argument) {
    pthread_t thread;
    auto* call = new WorkerCall{body, argument};
    const int error = pthread_create(&thread, nullptr, &timedWorker, call);
    if (error != 0) {
        delete call;
        return error;
    }
    pthread_detach(thread);
    return 0;
}

struct StartRun {
    double seconds = 0.0;
    double overrun = 0.0;  // the launch, and the frames' work beyond their interval
    double work = 0.0;     // the launch's and the frames' whole work
    double workerWork = 0.0;
    long frames = 0;
    long barFrames = 0;  // frames from the first poll of the worker until the bar is full
    int thanks = 0;      // what the catch-up left for the player
    long pageFaults = 0;  // the process's minor faults from the launch to the cage's frame
};

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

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
    g_workerSeconds = 0.0;
    LoadingScene::setThreadStarter(&startTimedWorker);
    const long faultsBefore = minorFaults();
    const auto begin = std::chrono::steady_clock::now();
    {
        FrameStepper stepper(nullptr);
        AppDelegate app;
        app.setRandomSeed(7);
        // The launch comes before the first frame: all of it is work, none of it designed.
        const double launchStart = threadSeconds();
        app.applicationDidFinishLaunching();
        run.work = threadSeconds() - launchStart;
        run.overrun = run.work;
        bool barFull = false;
        const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(AppKeys::kFrameInterval));
        while (!cageOnScreen() && stepper.getFrames() < kMaxFrames) {
            // Real time, frame by frame, as in a window (the stepper keeps to it by itself only
            // while the loading worker runs); a frame that takes longer delays the next.
            const auto frameStart = std::chrono::steady_clock::now();
            const double workStart = threadSeconds();
            stepper.step();
            const double work = threadSeconds() - workStart;
            run.work += work;
            run.overrun += std::max(0.0, work - AppKeys::kFrameInterval);
            std::this_thread::sleep_until(frameStart + interval);
            if (engine::ProgressTimer* bar = pollingLoadingBar(); bar && !barFull) {
                barFull = bar->getPercentage() >= 100.0f;
                ++run.barFrames;
            }
        }
        run.frames = stepper.getFrames();
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    run.pageFaults = minorFaults() - faultsBefore;
    LoadingScene::waitForLoadingThread(10.0);
    LoadingScene::setThreadStarter(nullptr);
    run.workerWork = g_workerSeconds;
    run.thanks = UserData::getInstance()->getThanksHamsterDataCount();
    director->reset();
    director->setRenderer(nullptr);
    return run;
}

// One start in a child process of its own, as a player's start is the process's first: nothing
// loaded, decoded, cached or looked up yet. False when the child could not run or report.
bool startInAChild(void (*prepare)(), StartRun& run) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return false;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        prepare();
        const StartRun result = startToCage();
        const bool written =
            write(pipeEnds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool read = ::read(pipeEnds[0], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void reportStart(benchmark::State& state, void (*prepare)()) {
    StartRun last;
    for (auto _ : state) {
        if (!startInAChild(prepare, last)) {
            state.SkipWithError("the start's child process failed");
            return;
        }
        state.SetIterationTime(last.work + last.workerWork);
    }
    const long extraFrames = std::max(0L, last.frames - designedFrames());
    state.counters["overrun_ms"] = (last.overrun + extraFrames * AppKeys::kFrameInterval) * 1000.0;
    state.counters["main_ms"] = last.work * 1000.0;
    state.counters["worker_ms"] = last.workerWork * 1000.0;
    state.counters["wall_ms"] = last.seconds * 1000.0;
    state.counters["wall_overrun_ms"] =
        (last.seconds - static_cast<double>(designedFrames()) * AppKeys::kFrameInterval) * 1000.0;
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["designed_frames"] = static_cast<double>(designedFrames());
    state.counters["bar_frames"] = static_cast<double>(last.barFrames);
    state.counters["thanks"] = last.thanks;
    state.counters["page_faults"] = static_cast<double>(last.pageFaults);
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
