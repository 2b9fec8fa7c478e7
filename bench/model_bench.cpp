// The model's costs: loading the master data, the worst catch-up the rules allow (with the
// shipped data, and with a food that lasts a year), and one settings write.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FullCage.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"
#include "game/sim/HamController.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"

namespace {

namespace fs = std::filesystem;

constexpr std::time_t kStart = 1700000000;  // a Tuesday, 22:13 UTC: night in the cage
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

// The heaviest cage: three pages, every position filled, every page fed with the longest food,
// all fifteen hamsters owned, and the last visit a week ago.
void prepareWorstCage() {
    environment();
    engine::Clock::setFixed(kStart);
    UserData::destroyInstance();
    fillWholeCage(UserData::getInstance());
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

// The shipped master data with the first food lasting a year, in a resource root of its own.
struct YearLongFood {
    YearLongFood() {
        char pattern[] = "/tmp/hamcage-bench-year-XXXXXX";
        root = mkdtemp(pattern);
        const fs::path data = fs::path(root) / "ja/res/Data";
        fs::create_directories(data);
        fs::copy(fs::path(HAMCAGE_BENCH_ASSETS) / "ja/res/Data", data,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::ifstream in(data / "food_data.txt");
        std::ostringstream out;
        bool first = true;
        for (std::string line; std::getline(in, line);) {
            if (first && !line.empty()) {
                line = line.substr(0, line.rfind('\t') + 1) + std::to_string(kYear / 60);
                first = false;
            }
            out << line << "\n";
        }
        in.close();
        std::ofstream(data / "food_data.txt", std::ios::trunc) << out.str();
    }
    ~YearLongFood() { fs::remove_all(root); }

    static constexpr long kYear = 365L * 24 * 3600;
    std::string root;
};

// Two years away from a full cage fed with a food that lasts a year: the longest catch-up
// such data allows, (a year + 780 s) / 180 steps.
void BM_CatchUpOverAYear(benchmark::State& state) {
    environment();
    static YearLongFood year;
    engine::FileUtils::getInstance()->setResourceRoot(year.root);
    DataTable::getInstance()->load();
    long steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Clock::setFixed(kStart);
        UserData::destroyInstance();
        fillWholeCage(UserData::getInstance());
        engine::SettingsStore::getInstance()->setStringForKey(
            "last_get_time", std::to_string((kStart - 2 * YearLongFood::kYear) / 180 * 180));
        srand48(7);
        state.ResumeTiming();
        UserData::getInstance()->updateHamsterState();
    }
    steps = (DataTable::getInstance()->getMaxFoodTime() + HamController::CATCH_UP_TAIL) /
            HamController::STEP_SECONDS;
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["thanks"] = UserData::getInstance()->getThanksHamsterDataCount();
    engine::FileUtils::getInstance()->setResourceRoot(HAMCAGE_BENCH_ASSETS);
    DataTable::getInstance()->load();
}
BENCHMARK(BM_CatchUpOverAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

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
