/*
 * Advances the game frame by frame through the headless driver and, when there is a window,
 * handles its events before each frame. The running, tapping and dragging helpers all go through
 * step(), which does nothing once the game has finished. Touches, keys and text are passed
 * straight to the driver without running a frame of their own.
 */
#include "desktop/FrameStepper.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/render/WindowLoop.h"
#include "engine/scene/Director.h"
#include "game/app/LoadingScene.h"

namespace {

constexpr int kBackgroundWaitMs = 100;

// A steady clock, so changes to the system time cannot disturb the pacing; only differences
// between readings have a meaning.
double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FrameStepper::FrameStepper(engine::WindowLoop* window) : window_(window) {}

void FrameStepper::step() {
    if (isFinished()) {
        return;
    }
    // Taken before the events are handled, so their time counts as part of the frame.
    const double start = nowSeconds();
    if (window_) {
        if (!window_->pumpEvents()) {
            closed_ = true;
            engine::Director::getInstance()->end();
        }
        // Minimised: nothing moves until the window comes back.
        while (!closed_ && !engine::Director::getInstance()->isAnimating()) {
            // With a null event SDL leaves what arrived in the queue, where pumpEvents then finds
            // it. The wait avoids a busy loop while minimised.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            if (!window_->pumpEvents()) {
                closed_ = true;
                engine::Director::getInstance()->end();
            }
        }
    }
    // Also runs once after the window was closed above; later calls return at the top.
    driver_.step();
    if (window_ || LoadingScene::runningLoadingThreads() > 0) {
        waitForFrameTime(start);
    }
}

void FrameStepper::waitForFrameTime(double startSeconds) const {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // With an interval of 20 ms and 5 ms used, 15 ms are slept. A frame that overran does not
    // sleep, and its delay is not made up later.
    const double rest = interval - (nowSeconds() - startSeconds);
    if (rest > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
}

void FrameStepper::runFrames(long long frames) {
    for (long long i = 0; i < frames && !isFinished(); ++i) {
        step();
    }
}

void FrameStepper::runSeconds(double seconds) {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // Rounded to the nearest frame: 0.5 seconds at 1/60 is 30 frames, and less than half an
    // interval runs none.
    runFrames(std::llround(seconds / interval));
}

void FrameStepper::touchBegan(const engine::Vec2& point) { driver_.touchBegan(point); }

void FrameStepper::touchMoved(const engine::Vec2& point) { driver_.touchMoved(point); }

void FrameStepper::touchEnded(const engine::Vec2& point) { driver_.touchEnded(point); }

void FrameStepper::tap(const engine::Vec2& point) {
    touchBegan(point);
    // This frame lets the game see the finger down before it lifts. No frame follows the release,
    // so the caller has to step on.
    step();
    touchEnded(point);
}

void FrameStepper::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // At least one step, which also keeps the division below from dividing by zero.
    const long long steps = std::max<long long>(1, std::llround(seconds / interval));
    touchBegan(from);
    for (long long i = 1; i <= steps && !isFinished(); ++i) {
        // Runs from 1/steps to 1, so the last move lands on the end point: four steps give 0.25,
        // 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMoved(from + (to - from) * t);
        step();
    }
    // Sent even when the game finished during the drag, so each touch begun here is also ended.
    touchEnded(to);
}

void FrameStepper::pressBack() { driver_.pressBack(); }

bool FrameStepper::typeText(const std::string& text) { return driver_.typeText(text); }

bool FrameStepper::pressBackspace() { return driver_.pressBackspace(); }

bool FrameStepper::pressReturn() { return driver_.pressReturn(); }

bool FrameStepper::saveScreenshot(const std::string& path) const {
    return driver_.saveScreenshot(path);
}

bool FrameStepper::isFinished() const { return closed_ || driver_.isEnded(); }
