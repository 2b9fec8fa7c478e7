// The balance simulator's cost: thirty days of a full cage, three visits a day, through the
// real catch-up and daily bookkeeping on a throw-away save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FullCage.h"
#include "desktop/BalanceCommand.h"
#include "desktop/SaveCommand.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"
#include "game/user/UserData.h"

namespace {

namespace fs = std::filesystem;

// The same instant is the fixed clock, the save's last_get_time and the command's --now, so no
// time passes between the saved visit and the start of the run.
constexpr std::time_t kStart = 1767254400;  // 2026-01-01 08:00 UTC

// The full cage exported as a starting save, made once.
const std::string& fullCageSave() {
    // The lambda runs on the first call only; later calls return the stored path without touching
    // the singletons again.
    static const std::string path = [] {
        char pattern[] = "/tmp/hamcage-balance-bench-XXXXXX";
        const std::string directory = mkdtemp(pattern);
        // Local-time conversions follow TZ, so a fixed zone keeps the result independent of the
        // machine.
        setenv("TZ", "UTC", 1);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(HAMCAGE_BENCH_BUILT_ASSETS);
        files->setSearchPaths({"ja/res", "studio", "fonts", "Sound"});
        files->setWritablePath(directory);
        engine::SettingsStore::resetInstance();
        engine::Clock::setFixed(kStart);
        DataTable::getInstance()->load();
        UserData::destroyInstance();
        fillWholeCage(UserData::getInstance());
        engine::SettingsStore::getInstance()->setStringForKey("last_get_time",
                                                              std::to_string(kStart));
        engine::SettingsStore::getInstance()->setIntegerForKey("tutorial_state", 13);
        const std::string save = directory + "/full_cage.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(save) << exportSaveJson(*engine::SettingsStore::getInstance());
        // Both singletons are dropped only after the export has read the store, so the command
        // does not start with this setup's instances.
        UserData::destroyInstance();
        engine::SettingsStore::resetInstance();
        return save;
    }();
    return path;
}

void BM_BalanceThirtyDaysOfAFullCage(benchmark::State& state) {
    // Fetched before the timed loop, so building the save is not counted.
    const std::string save = fullCageSave();
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const int code = runBalanceCommand({"--assets", HAMCAGE_BENCH_BUILT_ASSETS, "--start", save,
                                            "--days", "30", "--now", std::to_string(kStart)},
                                           out, err);
        if (code != 0) {
            // The command's own error text becomes the benchmark's message; skipping does not
            // leave the loop by itself, hence the break.
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_BalanceThirtyDaysOfAFullCage)->Unit(benchmark::kMillisecond);

}  // namespace
