// The cage screen's costs with the game's own data and pictures: building a full cage of three
// pages, and one frame of it on screen (its animations, walks and 0.2-second refresh), with
// and without drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "game/data/DataTable.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/cage/MainScene.h"
#include "game/user/UserData.h"
#include "game/util/TutorialState.h"

namespace {

namespace fs = std::filesystem;

constexpr std::time_t kStart = 1700000000;  // a Tuesday, 22:13 UTC: night in the cage
constexpr std::time_t kThreeHours = 3 * 3600;

struct CageEnvironment {
    CageEnvironment() {
        char pattern[] = "/tmp/hamcage-cage-bench-XXXXXX";
        saveDirectory = mkdtemp(pattern);
        setenv("TZ", "UTC", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The calls into features still to come log every screen they build.
        engine::setLogSink([](const std::string&) {});
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(HAMCAGE_BENCH_BUILT_ASSETS);
        files->setSearchPaths({"ja/res", "studio", "fonts", "Sound"});
        files->setWritablePath(saveDirectory);
        engine::SettingsStore::resetInstance();
        engine::Clock::setFixed(kStart);
        DataTable::getInstance();
        fillCage();
    }
    ~CageEnvironment() { fs::remove_all(saveDirectory); }

    // Every position of the three pages holds a toy or a bowl of the longest food, all fifteen
    // hamsters are owned and fond of everything, and three hours of visits are caught up.
    static void fillCage() {
        TutorialState::setState(TUTORIAL_STATE_FINISHED);
        TutorialState::setFureaiFinished(true);
        const DataTable* data = DataTable::getInstance();
        UserData* user = UserData::getInstance();
        user->setExtentionPages(PAGE_THIRD);
        const int food = 30;
        for (int page = PAGE_FIRST; page <= PAGE_THIRD; ++page) {
            user->setFoodItemNo(page, food);
            user->setFoodStatus(page, data->getFoodData(food)->eatTime, true);
        }
        int nextToy = 1;
        for (const auto& [positionId, mapping] : user->getObjectMappingData()) {
            const ObjectPositionData* position = data->getObjectPositionData(positionId);
            if (!position) {
                continue;
            }
            if (position->placementKind == 0) {
                mapping->itemNo = food;
            } else {
                // Toys 1-12 stand on small places, 13-20 on large ones.
                int toy =
                    position->placementKind == 1 ? (nextToy - 1) % 12 + 1 : (nextToy - 1) % 8 + 13;
                mapping->itemNo = toy;
                ++nextToy;
            }
            mapping->resetActionNo();
        }
        user->saveObjectMappingData();
        for (int id = 1; id <= UserData::HAMSTER_ID_MAX; ++id) {
            if (!user->isHaveHamId(id)) {
                user->addPossessingHamsterData(id);
            }
            user->addPossessingHamsterFriendlyPoint(id, 100, true);
        }
        engine::SettingsStore::getInstance()->setStringForKey("last_get_time",
                                                              std::to_string(kStart - kThreeHours));
        srand48(7);
        user->updateHamsterState();
    }

    std::string saveDirectory;
};

CageEnvironment& environment() {
    static CageEnvironment instance;
    return instance;
}

void freshDirector() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    auto view = engine::GLView::createWithFrameSize("bench", engine::Size(640, 1136));
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
}

int hamstersIn(MainScene* screen) {
    int count = 0;
    for (const auto& child : screen->getCage()->getChildren()) {
        count += child->getTag() > 100 && child->getTag() < 5000 ? 1 : 0;
    }
    return count;
}

void BM_CageScreenBuild(benchmark::State& state) {
    environment();
    freshDirector();
    int hamsters = 0;
    for (auto _ : state) {
        engine::RefPtr<engine::Scene> scene = MainScene::createScene(false, false);
        auto* screen = scene->getChildByTag<MainScene*>(CageConstants::kScreenTag);
        hamsters = hamstersIn(screen);
        benchmark::DoNotOptimize(scene.get());
    }
    state.counters["hamsters"] = hamsters;
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_CageScreenBuild)->Unit(benchmark::kMillisecond);

enum class Drawing { None, EveryDraw, AsShown };

// A frame of the cage screen: its update only, or with every draw drawn (what the drawing
// costs), or drawn as the headless frames are (a frame starting from the last one where little
// changed, covered draws left out).
void runCageFrames(benchmark::State& state, Drawing drawing) {
    environment();
    freshDirector();
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (drawing != Drawing::None) {
        renderer = engine::SdlRenderer::createHeadless(640, 1136);
        renderer->setDrawEveryDraw(drawing == Drawing::EveryDraw);
        engine::Director::getInstance()->setRenderer(renderer.get());
    }
    engine::Director::getInstance()->runWithScene(MainScene::createScene(false, false));
    engine::HeadlessDriver driver(engine::Size(640, 1136), kStart);
    driver.runFrames(30);
    for (auto _ : state) {
        driver.step();
    }
    engine::Director::getInstance()->setRenderer(nullptr);
    engine::Director::getInstance()->reset();
}

void BM_CageFrame(benchmark::State& state) { runCageFrames(state, Drawing::None); }
BENCHMARK(BM_CageFrame)->Unit(benchmark::kMicrosecond);

void BM_CageFrameDrawn(benchmark::State& state) { runCageFrames(state, Drawing::EveryDraw); }
BENCHMARK(BM_CageFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_CageFrameShown(benchmark::State& state) { runCageFrames(state, Drawing::AsShown); }
BENCHMARK(BM_CageFrameShown)->Unit(benchmark::kMillisecond);

}  // namespace
