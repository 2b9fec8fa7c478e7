// The model's costs: loading the master data, the worst catch-up the rules allow, and one
// settings write.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"
#include "game/sim/HamController.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"

namespace {

namespace fs = std::filesystem;

constexpr std::time_t kStart = 1700000000;  // a Tuesday morning, UTC
constexpr std::time_t kWeek = 7 * 24 * 3600;

// A save directory of its own, with the shipped assets, for the life of the benchmark process.
struct BenchEnvironment {
    BenchEnvironment() {
        char pattern[] = "/tmp/hamcage-bench-XXXXXX";
        saveDirectory = mkdtemp(pattern);
        setenv("TZ", "UTC", 1);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(HAMCAGE_BENCH_ASSETS);
        files->setSearchPaths({"ja/res", "studio", "fonts", "Sound"});
        files->setWritablePath(saveDirectory);
        engine::SettingsStore::resetInstance();
        DataTable::getInstance();
    }
    // The singletons were made after this object, so they are gone by the time it goes.
    ~BenchEnvironment() { fs::remove_all(saveDirectory); }
    std::string saveDirectory;
};

BenchEnvironment& environment() {
    static BenchEnvironment instance;
    return instance;
}

int longestFood() {
    const DataTable* data = DataTable::getInstance();
    int best = 0;
    for (const auto& [itemNo, food] : data->getFoodDataMap()) {
        if (best == 0 || food.eatTime > data->getFoodData(best)->eatTime) {
            best = itemNo;
        }
    }
    return best;
}

// The first item that may stand on a position of this placement kind: a food's bowl on bowl
// positions, a toy elsewhere.
int itemForPlacement(int placementKind, int food) {
    const DataTable* data = DataTable::getInstance();
    if (placementKind == 0) {
        return food;
    }
    for (const auto& [itemNo, object] : data->getObjectDataMap()) {
        const MasterItemData* item = data->getMasterItemData(itemNo);
        if (object.placementKind == placementKind && item && item->kind == ITEM_KIND_OBJECT) {
            return itemNo;
        }
    }
    return 0;
}

// The heaviest cage: three pages, every position filled, every page fed with the longest food,
// all fifteen hamsters owned, and the last visit a week ago.
void prepareWorstCage() {
    environment();
    engine::Clock::setFixed(kStart);
    UserData::destroyInstance();
    UserData* user = UserData::getInstance();
    user->setExtentionPages(PAGE_THIRD);
    const int food = longestFood();
    const int eatTime = DataTable::getInstance()->getFoodData(food)->eatTime;
    for (int page = PAGE_FIRST; page <= PAGE_THIRD; ++page) {
        user->setFoodItemNo(page, food);
        user->setFoodStatus(page, eatTime, true);
    }
    for (const auto& [positionId, mapping] : user->getObjectMappingData()) {
        const ObjectPositionData* position =
            DataTable::getInstance()->getObjectPositionData(positionId);
        mapping->itemNo = position ? itemForPlacement(position->placementKind, food) : 0;
        mapping->resetActionNo();
    }
    user->saveObjectMappingData();
    user->clearThanksHamsterDataList();
    for (int id = 1; id <= UserData::HAMSTER_ID_MAX; ++id) {
        if (!user->isHaveHamId(id)) {
            user->addPossessingHamsterData(id);
        }
        user->addPossessingHamsterFriendlyPoint(id, 100, true);
    }
    engine::SettingsStore::getInstance()->setStringForKey(
        "last_get_time", std::to_string((kStart - kWeek) / 180 * 180));
    engine::Clock::setFixed(kStart);
    srand48(7);
}

void BM_DataTableLoad(benchmark::State& state) {
    environment();
    for (auto _ : state) {
        DataTable::getInstance()->load();
        benchmark::DoNotOptimize(DataTable::getInstance()->getActionDataSize());
    }
}
BENCHMARK(BM_DataTableLoad)->Unit(benchmark::kMillisecond);

void BM_WorstCatchUpWithWrites(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        prepareWorstCage();
        state.ResumeTiming();
        UserData::getInstance()->updateHamsterState();
    }
    state.counters["thanks"] = UserData::getInstance()->getThanksHamsterDataCount();
    state.counters["steps"] =
        (DataTable::getInstance()->getMaxFoodTime() + HamController::CATCH_UP_TAIL) /
        HamController::STEP_SECONDS;
}
BENCHMARK(BM_WorstCatchUpWithWrites)->Unit(benchmark::kMillisecond);

void BM_WorstCatchUpWithoutWrites(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        prepareWorstCage();
        state.ResumeTiming();
        std::time_t now = 0;
        const std::string tokens = HamController::countThresholdTime(now);
        HamController::createNewThanksHamData(tokens);
        HamController::updateObjectMappingData();
        benchmark::DoNotOptimize(UserData::getInstance()->getThanksHamsterDataCount());
    }
}
BENCHMARK(BM_WorstCatchUpWithoutWrites)->Unit(benchmark::kMillisecond);

void BM_SettingsWrite(benchmark::State& state) {
    environment();
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    int value = 0;
    for (auto _ : state) {
        store->setIntegerForKey("normal_coin", ++value);
    }
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
