/*
 * Starts the game and handles its moves to and from the background. Launch order matters: the view
 * has to exist before the design resolution is worked out from its frame, and the search paths and
 * screens are set up before the splash scene is built. Entering the background stops animation,
 * notifies listeners and pauses the music; returning undoes this in the same sequence.
 */
#include "game/app/AppDelegate.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/NotificationCenter.h"
#include "game/app/AppKeys.h"
#include "game/app/AppScreens.h"
#include "game/app/SaveProblemNotice.h"
#include "game/app/SplashScene.h"
#include "game/util/AudioManager.h"
#include "game/util/Config.h"
#include "game/util/Localization.h"

namespace {

constexpr const char* kJapaneseRes = "ja/res";
const char* const kSearchPaths[] = {kJapaneseRes, "studio", "fonts", "Sound"};

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    // A seed already set is kept, which makes a run's random numbers repeatable; otherwise the
    // clock supplies one. Both generators below start from the same value.
    if (!randomSeed_) {
        randomSeed_ = static_cast<long>(engine::Clock::now());
    }
    srand48(*randomSeed_);
    engine::Random::seed(static_cast<std::uint64_t>(*randomSeed_));
    AppScreens::registerAll();

    engine::Director* director = engine::Director::getInstance();
    // A view that is already in place is kept.
    if (!director->getOpenGLView()) {
        director->setOpenGLView(engine::GLView::create(AppKeys::kViewName));
    }
    addSearchPaths();
    setDesignResolution();
    director->setAnimationInterval(AppKeys::kFrameInterval);
    SaveProblemNotice::getInstance()->install();
    Config::getInstance()->requestConfig();

    engine::RefPtr<engine::Scene> splash = SplashScene::createScene();
    if (!splash) {
        engine::log("AppDelegate: the splash screen could not be built");
        return false;
    }
    director->runWithScene(splash);
    return true;
}

void AppDelegate::addSearchPaths() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const char* path : kSearchPaths) {
        const std::vector<std::string>& existing = files->getSearchPaths();
        // A path already listed is not added again, so running this twice makes no duplicates.
        if (std::find(existing.begin(), existing.end(), path) == existing.end()) {
            files->addSearchPath(path);
        }
    }
    // A picture named without its language folder (the layout files name them so) is the
    // language's own where it has one, as getFilePath chooses. Another language's folder left
    // from an earlier start goes.
    std::vector<std::string> paths;
    // The language's folder goes first and the Japanese one stays as the fallback: for a folder
    // "fr", "fr/res" is searched before "ja/res". For Japanese nothing is put in front.
    const std::string localized = getLocalizedFolder() + "/res";
    if (localized != kJapaneseRes) {
        paths.push_back(localized);
    }
    for (const std::string& path : files->getSearchPaths()) {
        // Any path ending in "/res" counts as a language folder. All but the Japanese one are
        // dropped, including an earlier entry for the current language, which was already put at
        // the front.
        const bool languageFolder = path.size() > 4 && path.compare(path.size() - 4, 4, "/res") == 0;
        if (!languageFolder || path == kJapaneseRes) {
            paths.push_back(path);
        }
    }
    files->setSearchPaths(paths);
}

void AppDelegate::setDesignResolution() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size frame = view->getFrameSize();
    // The design width is fixed and the height follows the window's shape: a 500 by 1000 frame
    // gives a height of twice the width. A frame of zero width gets a square instead of a division
    // by zero.
    const float height = frame.width > 0.0f ? AppKeys::kDesignWidth * frame.height / frame.width
                                            : AppKeys::kDesignWidth;
    view->setDesignResolutionSize(AppKeys::kDesignWidth, height,
                                  engine::ResolutionPolicy::SHOW_ALL);
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::NotificationCenter::getInstance()->postNotification(
        engine::NotificationCenter::kWindowBackground);
    AudioManager::getInstance()->pauseBGM();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::NotificationCenter::getInstance()->postNotification(
        engine::NotificationCenter::kWindowForeground);
    AudioManager::getInstance()->resumeBGM();
}
