/*
 * Brings up and takes down the headless game world around each test. Setup runs from the log sink
 * to the director, view, scene and configuration, and last to the Java side, whose result decides
 * whether Java tests run or skip. Teardown undoes the global parts, since the director, Config and
 * AdManager are singletons that would carry state into the next test.
 */
#include "game/platform/PlatformFixture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "game/platform/AdManager.h"
#include "game/platform/JavaPlatform.h"
#include "game/util/Config.h"

void PlatformFixture::SetUp() {
    GameFixture::SetUp();
    engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    // The height keeps the design ratio, so SHOW_ALL leaves no bars: a width of 320 gives 320 *
    // 1136 / 640 = 568.
    auto view = engine::GLView::createWithFrameSize(
        "test", engine::Size(windowWidth(), windowWidth() * 1136.0f / 640.0f));
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    driver_ = std::make_unique<engine::HeadlessDriver>();
    scene_ = engine::Scene::create();
    director->runWithScene(scene_);
    Config::destroyInstance();
    AdManager::getInstance()->resetCounts();

    javaAvailable_ = JavaSide::start();
    if (javaAvailable_) {
        JavaPlatform::configureDesktop(writableDir(), false);
    }
}

void PlatformFixture::TearDown() {
    if (javaAvailable_) {
        JavaPlatform::configureDesktop("", false);
    }
    Config::destroyInstance();
    AdManager::getInstance()->resetCounts();
    scene_ = nullptr;
    engine::Director::getInstance()->reset();
    // The sink captures `this`, so it must be gone before the fixture is destroyed.
    engine::setLogSink(nullptr);
    GameFixture::TearDown();
}

std::vector<std::string> PlatformFixture::argsOf(const std::string& method) const {
    std::vector<std::string> args;
    for (const JavaSide::Call& call : callsOf(method)) {
        args.push_back(call.args);
    }
    return args;
}

void PlatformFixture::useConfig(const std::string& json) const {
    // A failed ASSERT returns only from this helper; the calling test runs on.
    ASSERT_TRUE(Config::getInstance()->parseConfig(json)) << json;
}

bool PlatformFixture::logged(const std::string& line) const {
    return std::find(logLines_.begin(), logLines_.end(), line) != logLines_.end();
}
