#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Jni.h"
#include "game/platform/AdBridge.h"
#include "game/platform/BrowserLauncher.h"
#include "game/platform/CommonBridge.h"
#include "game/platform/GAToolBridge.h"
#include "game/platform/IAPBridge.h"
#include "game/platform/SocialBridge.h"

namespace {

// ctest runs each test in a process of its own, where no VM was started; a run of the whole
// binary may have one already, and then there is nothing to show here.
TEST(BridgeFallbackTest, WithoutAJavaVmEveryCallTakesItsFallback) {
    if (engine::Jni::isRunning()) {
        GTEST_SKIP() << "a Java VM already runs in this process";
    }
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    AdBridge::displayAdFooter(true);
    AdBridge::displayAGIcon(true);
    AdBridge::showAdColony(500);
    GAToolBridge::sendEvent("c", "a", "l", "", 0);
    IAPBridge::purchase("p", 0);
    SocialBridge::postInstagram("x", false, false, 101);
    CommonBridge::mkdirs("/nonexistent/x");
    EXPECT_FALSE(AdBridge::isReadyAdColony());
    EXPECT_FALSE(AdBridge::isReadyUnityAds());
    EXPECT_EQ(IAPBridge::getPriceText("p"), "");
    EXPECT_TRUE(CommonBridge::isTablet());
    EXPECT_EQ(CommonBridge::getVersionCode(), 0);
    EXPECT_EQ(CommonBridge::getExternalStorageDirectory(), "");
    EXPECT_TRUE(lines.empty()) << lines.front();

    BrowserLauncher::launchUrl("https://example.invalid/");
    engine::setLogSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "D/BrowserLauncher: Failed to get the environment using GetEnv()",
                         "D/BrowserLauncher: Failed to get the environment using "
                         "AttachCurrentThread()",
                     }));
}

}  // namespace
