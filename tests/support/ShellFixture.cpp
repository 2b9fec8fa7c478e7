/*
 * Builds a headless game shell around each test and takes it down again. SetUp puts the
 * process-wide singletons into a known state, then gives the director a view, creates the frame
 * driver and points the file search at a directory of plain pictures shared by the whole run.
 * Tests then write extra files below the resource root, start a scene and step frames until a
 * condition holds. TearDown first waits for the loading worker, then empties the singletons and
 * caches, since they outlive the fixture and would carry state into the next test.
 */
#include "support/ShellFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/action/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/AppKeys.h"
#include "game/app/LoadingScene.h"
#include "game/app/SaveProblemNotice.h"
#include "game/popup/PopupManager.h"
#include "game/util/CSCacheManager.h"
#include "game/util/Localization.h"
#include "game/tutorial/TutorialManager.h"
#include "game/util/TutorialState.h"

namespace {

namespace fs = std::filesystem;

struct PlainPicture {
    const char* name;
    int width;
    int height;
    engine::Color4B color;
};

// Names are relative to ja/res below the shared directory. Entries with alpha 0 are fully
// transparent but still have a size.
const PlainPicture kShellPictures[] = {
    {"Common/splash_android.png", 640, 1136, {250, 230, 200, 255}},
    {"Common/loading_1.png", 240, 240, {200, 160, 120, 255}},
    {"Common/loading_2.png", 240, 240, {210, 170, 130, 255}},
    {"Common/loading_3.png", 240, 240, {220, 180, 140, 255}},
    {"Common/logo.png", 400, 160, {240, 120, 40, 255}},
    {"Common/nowloading_1.png", 240, 40, {90, 60, 30, 255}},
    {"Common/nowloading_2.png", 240, 40, {100, 70, 40, 255}},
    {"Common/nowloading_3.png", 240, 40, {110, 80, 50, 255}},
    {"Common/progress_base.png", 420, 40, {80, 50, 30, 255}},
    {"Common/progress_meter.png", 400, 24, {120, 220, 80, 255}},
    {"Common/progress_point.png", 32, 32, {255, 255, 255, 255}},
    {"Popup/popup_window_top.png", 560, 40, {255, 240, 210, 255}},
    {"Popup/popup_window_bottom.png", 560, 40, {255, 240, 210, 255}},
    {"Popup/popup_window_body.png", 60, 60, {255, 250, 230, 255}},
    {"Popup/btn_x_close.png", 60, 60, {200, 60, 60, 255}},
    {"Popup/btn_x_close_ham.png", 50, 50, {230, 180, 120, 255}},
    {"Popup/btn_x_close_area.png", 90, 90, {0, 0, 0, 0}},
    {"Popup/btn_no.png", 200, 80, {120, 120, 220, 255}},
    {"Popup/btn_ok.png", 180, 80, {220, 120, 60, 255}},
    {"Popup/btn_yes.png", 160, 80, {220, 100, 100, 255}},
    {"Popup/btn_review_later.png", 220, 80, {150, 150, 150, 255}},
    {"Popup/btn_review_now.png", 240, 80, {250, 160, 60, 255}},
    {"Popup/btn_left.png", 50, 80, {200, 200, 90, 255}},
    {"Popup/btn_right.png", 50, 80, {200, 200, 90, 255}},
    {"Menu/menu_btn_cage.png", 100, 100, {100, 180, 100, 255}},
    {"Menu/menu_btn_menu.png", 100, 100, {100, 100, 180, 255}},
    {"Menu/menu_btn_camera.png", 100, 100, {180, 100, 100, 255}},
    {"Menu/menu_btn_back.png", 100, 100, {180, 180, 100, 255}},
    {"Menu/menu_btn_layout.png", 100, 100, {100, 180, 180, 255}},
    {"Menu/ham_count.png", 300, 110, {60, 40, 20, 255}},
    {"Menu/btn_plus.png", 40, 40, {255, 200, 0, 255}},
    {"Menu/ham_count_area_btn.png", 300, 50, {0, 0, 0, 0}},
    {"Background/bk1.png", 640, 1136, {180, 220, 250, 255}},
    {"Background/bk2.png", 640, 1136, {20, 30, 80, 255}},
    {"Background/cage1.png", 560, 700, {200, 170, 120, 255}},
    {"Background/cage2.png", 560, 700, {90, 80, 60, 255}},
    {"Library/zukan_bg.png", 128, 128, {240, 220, 200, 255}},
};

// Creates missing parent folders, so names may contain subfolders. A failed save is a fatal test
// failure, but the assertion returns from this helper only and the caller carries on.
void savePlainPicture(const fs::path& path, int width, int height, const engine::Color4B& color) {
    fs::create_directories(path.parent_path());
    engine::PixelBuffer picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            picture.set(x, row, color);
        }
    }
    ASSERT_TRUE(picture.savePng(path.string())) << path;
}

// The shell's pictures are the same for every test: they are written once per test run into a
// directory of their own, which the tests search.
class SharedPictures {
public:
    SharedPictures() {
        std::string pattern = (fs::temp_directory_path() / "hamcage-shell-XXXXXX").string();
        // mkdtemp replaces the X's of the pattern in place, so afterwards the string holds the
        // real directory name. On failure directory_ stays empty and no picture is written.
        if (!mkdtemp(pattern.data())) {
            return;
        }
        directory_ = pattern;
        for (const PlainPicture& picture : kShellPictures) {
            savePlainPicture(fs::path(directory_) / "ja/res" / picture.name, picture.width,
                             picture.height, picture.color);
        }
    }
    ~SharedPictures() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        fs::remove_all(directory_, ignored);
    }
    const std::string& directory() const { return directory_; }

private:
    std::string directory_;
};

const std::string& sharedPictureDirectory() {
    // Built on the first call and destroyed at normal process exit, so later tests reuse the files
    // already written.
    static SharedPictures pictures;
    return pictures.directory();
}

}  // namespace

void ShellFixture::SetUp() {
    GameFixture::SetUp();
    // The sink captures this fixture, so it must be taken out again before the fixture is
    // destroyed; TearDown does that.
    engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    engine::Language::setOverride("en");
    // Follows the language override, so that strings held from an earlier language are dropped.
    resetLocalizedStrings();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    PopupManager::destroyInstance();
    TutorialManager::getInstance()->reset();
    auto view = engine::GLView::createWithFrameSize("test", engine::Size(kWidth, kHeight));
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    driver_ = std::make_unique<engine::HeadlessDriver>(engine::Size(kWidth, kHeight), START_TIME);
    // Replaces whatever search paths were set before. Files from writePicture go below the
    // resource root instead, so they don't change the shared directory.
    engine::FileUtils::getInstance()->setSearchPaths({sharedPictureDirectory()});
}

void ShellFixture::dropTutorialOverlay() {
    // The frame has to run first: the overlay appears during it, and before it there would be
    // nothing to remove.
    driver_->step();
    TutorialManager::getInstance()->removePopup();
}

void ShellFixture::TearDown() {
    // Comes first because a worker still running could use the objects and caches that the next
    // lines clear. It waits up to 10 seconds and is an EXPECT, so the rest of the cleanup runs
    // even when the wait fails.
    EXPECT_TRUE(LoadingScene::waitForLoadingThread(10.0)) << "a loading worker never ended";
    LoadingScene::setThreadStarter(nullptr);
    SaveProblemNotice::destroyInstance();
    PopupManager::destroyInstance();
    engine::Director::getInstance()->reset();
    driver_.reset();
    CSCacheManager::getInstance()->clear();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::Language::setOverride("");
    resetLocalizedStrings();
    engine::setLogSink(nullptr);
    // The base class goes last, mirroring SetUp, where it goes first.
    GameFixture::TearDown();
}

void ShellFixture::writePicture(const std::string& name, int width, int height,
                                const engine::Color4B& color) const {
    savePlainPicture(
        fs::path(engine::FileUtils::getInstance()->getResourceRoot()) / "ja/res" / name, width,
        height, color);
}

// The folder follows the language in force at the time of the call, so a test that changes the
// language must do so before writing its messages.
void ShellFixture::writeMessages(const std::string& text) const {
    const fs::path path = fs::path(engine::FileUtils::getInstance()->getResourceRoot()) /
                          getLocalizedFolder() / "Localizable.strings";
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the strings are reset and read again.
    std::ofstream(path, std::ios::binary) << text;
    resetLocalizedStrings();
}

engine::Scene* ShellFixture::runEmptyScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // The local reference ends with this function, so the returned pointer is good only as long as
    // the director keeps the scene.
    return scene.get();
}

engine::Scene* ShellFixture::runningScene() const {
    return engine::Director::getInstance()->getRunningScene();
}

// Runs no frames itself: during a transition it looks through to the incoming scene, which may not
// be fully shown yet.
engine::Scene* ShellFixture::settledScene() const {
    engine::Scene* scene = runningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
        return transition->getInScene();
    }
    return scene;
}

// A case-sensitive substring search within single lines logged since SetUp set the sink; text
// spanning two lines is not found.
bool ShellFixture::logContains(const std::string& text) const {
    for (const std::string& line : logLines_) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool ShellFixture::runFramesUntil(const std::function<bool()>& condition, double seconds) {
    // Seconds become whole milliseconds: 0.25 gives 250, and anything below one millisecond is cut
    // off.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(seconds * 1000.0));
    // The condition is tested before the deadline, so one that already holds returns true without
    // a step, even with `seconds` at 0.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        driver_->step();
        // Gives other threads real time to progress; stepping alone advances only the driver's
        // clock.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// Writes the stored value directly and does not tell TutorialManager about it.
void ShellFixture::setTutorialState(int state) const {
    engine::SettingsStore::getInstance()->setIntegerForKey(TutorialState::kStateKey, state);
}
