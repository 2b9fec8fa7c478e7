// Costs of the platform services the screens pay on every call: parsing the configuration
// document, one typed lookup (every ad request reads its switch), and one usage report
// through JNI into the Java side (texts converted through UTF-16 both ways).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "game/platform/JavaPlatform.h"
#include "game/platform/TrackingController.h"
#include "game/util/Config.h"

namespace {

std::string bundledConfig() {
    std::ifstream in(std::string(HAMCAGE_BENCH_ASSETS) + "/ja/res/Data/app.conf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ConfigParseBundledFile(benchmark::State& state) {
    const std::string text = bundledConfig();
    Config* config = Config::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(config->parseConfig(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ConfigParseBundledFile);

void BM_ConfigLookupOfAnAdSwitch(benchmark::State& state) {
    Config* config = Config::getInstance();
    config->parseConfig(bundledConfig());
    for (auto _ : state) {
        benchmark::DoNotOptimize(config->getBool("ad", "is_show_footer_banner", nullptr));
    }
}
BENCHMARK(BM_ConfigLookupOfAnAdSwitch);

// The Java side writes no calls log here (no save directory), so this is the bridge alone.
void BM_UsageEventThroughJni(benchmark::State& state) {
    static const bool running = [] {
        engine::setLogSink([](const std::string&) {});
        JavaPlatform::Settings settings;
        settings.classPath = HAMCAGE_BENCH_JAVA_CLASS_PATH;
        const bool started = JavaPlatform::start(settings) && JavaPlatform::hasDesktopSide();
        engine::setLogSink(nullptr);
        return started;
    }();
    if (!running) {
        state.SkipWithError("no Java VM on this machine");
        return;
    }
    for (auto _ : state) {
        TrackingController::sendEventTracking(EVENT_SHOP_FOOD_BUY, 3, "ひまわりの種");
    }
}
BENCHMARK(BM_UsageEventThroughJni);

}  // namespace
