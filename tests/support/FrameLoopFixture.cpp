/*
 * Gives each test a director with an empty scene and steps it by hand until a condition holds or
 * real time runs out.
 */
#include "support/FrameLoopFixture.h"

#include <chrono>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

void FrameLoopFixture::SetUp() {
    GameFixture::SetUp();
    engine::Director::getInstance()->reset();
    driver_ = std::make_unique<engine::HeadlessDriver>();
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
}

void FrameLoopFixture::TearDown() {
    engine::HttpClient::destroyInstance();
    engine::Director::getInstance()->reset();
    GameFixture::TearDown();
}

bool FrameLoopFixture::stepUntil(const std::function<bool()>& done, double seconds) {
    // Real time is measured on the steady clock, as the game's clock stands still at START_TIME.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        driver_->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so that a condition met by the last frame still counts.
    return done();
}
