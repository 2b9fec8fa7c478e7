/*
 * Starts the app on the built assets with a headless SDL renderer and follows it from the splash
 * over the loading screen to the cage. The fixture collects the engine's log lines, and a missing
 * picture is found by its TextureCache line there. Frames are stepped by hand while the loading
 * worker runs in real time, so the test gives the worker time between frames.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/action/SpriteFrameCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/AppDelegate.h"
#include "game/app/LoadingScene.h"
#include "game/data/DataTable.h"
#include "game/popup/PopupManager.h"
#include "game/ui/UiConstants.h"
#include "game/util/Localization.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// The shell with the shipped pictures, fonts and messages: every picture it names is there,
// and the start, the cage and a message popup are saved as pictures for a person to look at.
class ShippedAssetsShellTest : public GameFixture {
protected:
    // The log sink goes in first so that complaints from the rest of the setup are caught too. The
    // director is reset before it gets its new view and renderer, and view, renderer and driver
    // share the size 640 by 1136.
    void SetUp() override {
        GameFixture::SetUp();
        engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(HAMCAGE_BUILT_ASSETS);
        files->setSearchPaths({"ja/res", "studio", "fonts", "Sound"});
        engine::Language::setOverride("ja");
        resetLocalizedStrings();
        DataTable::getInstance()->load();
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        PopupManager::destroyInstance();
        director->setOpenGLView(
            engine::GLView::createWithFrameSize("test", engine::Size(640, 1136)));
        renderer_ = engine::SdlRenderer::createHeadless(640, 1136);
        director->setRenderer(renderer_.get());
        driver_ = std::make_unique<engine::HeadlessDriver>(engine::Size(640, 1136), START_TIME);
        fs::create_directories(HAMCAGE_SCREENSHOT_DIR);
    }
    // The worker is waited for first, up to 10 seconds, because it may still be running while the
    // shared objects are taken down. The director is reset before the renderer it points to is
    // freed. The log sink has to be removed as well, since its lambda holds this fixture's
    // address.
    void TearDown() override {
        LoadingScene::waitForLoadingThread(10.0);
        PopupManager::destroyInstance();
        engine::Director::getInstance()->reset();
        renderer_.reset();
        driver_.reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::Language::setOverride("");
        resetLocalizedStrings();
        engine::setLogSink(nullptr);
        GameFixture::TearDown();
    }
    // A fade towards the cage does not count; the cage must be the running scene itself.
    bool cageShown() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !dynamic_cast<engine::TransitionScene*>(scene) &&
               scene->getChildByTag(UiConstants::kMainSceneLayerTag);
    }
    std::string shot(const std::string& name) const {
        return std::string(HAMCAGE_SCREENSHOT_DIR) + "/" + name;
    }
    // Any line that mentions TextureCache counts as a complaint, whatever its wording.
    std::vector<std::string> missingPictures() const {
        std::vector<std::string> missing;
        for (const std::string& line : log_) {
            if (line.find("TextureCache") != std::string::npos) {
                missing.push_back(line);
            }
        }
        return missing;
    }

    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::vector<std::string> log_;
};

TEST_F(ShippedAssetsShellTest, SplashLoadingCageAndAPopupDrawWithTheShippedPictures) {
    AppDelegate app;
    app.setRandomSeed(RANDOM_SEED);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    driver_->runFrames(3);
    EXPECT_TRUE(driver_->saveScreenshot(shot("shell_splash.png")));
    // Together with the 3 frames before, the second picture is taken after 48 frames.
    driver_->runFrames(45);
    EXPECT_TRUE(driver_->saveScreenshot(shot("shell_loading.png")));
    // Stepped frames can pass much faster than real time, so each one also waits up to 0.02
    // seconds for the worker. The limit of 600 frames allows up to about 12 seconds of such
    // waiting before the test gives up.
    for (int frame = 0; frame < 600 && !cageShown(); ++frame) {
        driver_->step();
        LoadingScene::waitForLoadingThread(0.02);
    }
    ASSERT_TRUE(cageShown());
    PopupManager::getInstance()->showPopup(POPUP_COMMON_YES, nullptr, nullptr,
                                           "ハムスターがあそびにきたよ！\nごはんをあげてね");
    // The popup has only been requested so far; these frames put it on screen before it is looked
    // up and saved.
    driver_->runFrames(2);
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES), nullptr);
    EXPECT_TRUE(driver_->saveScreenshot(shot("shell_cage_popup.png")));
    // Comparing with an empty list, and not just counting, makes a failure print the lines that
    // name the missing pictures.
    EXPECT_EQ(missingPictures(), std::vector<std::string>());
}

}  // namespace
