/*
 * Drives the director frame by frame without a window and feeds it touches, the back key and text.
 * step() is the one place that runs the main loop, counts frames and advances the clock; the run,
 * tap and drag helpers are built on it. Touches and the back key go through the director's view
 * and are ignored when there is none, while text goes straight to TextInput.
 */
#include "engine/scene/HeadlessDriver.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextInput.h"

namespace engine {

HeadlessDriver::HeadlessDriver(const Size& frameSize, std::time_t startTime) {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) {
        director->setOpenGLView(GLView::createWithFrameSize("headless", frameSize));
    }
    // Zero means no start time was given, so a second driver made that way leaves a clock that is
    // already fixed as it is.
    if (startTime != 0) {
        Clock::setFixed(startTime);
    } else if (!Clock::isFixed()) {
        Clock::setFixed(std::time(nullptr));
    }
}

void HeadlessDriver::step() {
    Director* director = Director::getInstance();
    const double interval = director->getAnimationInterval();
    director->mainLoop(interval);
    ++frames_;
    // Whole seconds of game time so far, counted from the frames so no rounding builds up.
    const auto seconds = static_cast<std::time_t>(std::floor(getGameTime() + 1e-9));
    // Only the whole seconds not yet passed on are added: at 1/60 s, frames 1 to 59 advance
    // nothing and frame 60 advances one. The 1e-9 above keeps a product that lands just under a
    // whole second from being floored to the one before.
    if (seconds > clockSecondsAdvanced_) {
        Clock::advance(seconds - clockSecondsAdvanced_);
        clockSecondsAdvanced_ = seconds;
    }
}

// Multiplies the frame count by the current interval instead of keeping a sum, which relies on the
// interval staying the same for the whole run.
double HeadlessDriver::getGameTime() const {
    return frames_ * Director::getInstance()->getAnimationInterval();
}

void HeadlessDriver::runFrames(int frames) {
    for (int i = 0; i < frames && !isEnded(); ++i) {
        step();
    }
}

// At 1/60 s, 0.5 s gives 30 frames, and 0.005 s is 0.3 of a frame and gives none.
void HeadlessDriver::runSeconds(double seconds) {
    const double interval = Director::getInstance()->getAnimationInterval();
    runFrames(static_cast<int>(std::lround(seconds / interval)));
}

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last step, so the effect of the final frame counts.
bool HeadlessDriver::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        if (isEnded()) {
            return false;
        }
        step();
    }
    return condition();
}

void HeadlessDriver::touchBegan(const Vec2& designPoint, int id) {
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        view->dispatchTouch(EventTouch::EventCode::BEGAN, id, designPoint);
    }
}

void HeadlessDriver::touchMoved(const Vec2& designPoint, int id) {
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        view->dispatchTouch(EventTouch::EventCode::MOVED, id, designPoint);
    }
}

void HeadlessDriver::touchEnded(const Vec2& designPoint, int id) {
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        view->dispatchTouch(EventTouch::EventCode::ENDED, id, designPoint);
    }
}

void HeadlessDriver::touchCancelled(const Vec2& designPoint, int id) {
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        view->dispatchTouch(EventTouch::EventCode::CANCELLED, id, designPoint);
    }
}

// No frame runs after the release; a caller must step again to see whatever needs a frame to
// happen.
void HeadlessDriver::tap(const Vec2& designPoint, int id) {
    touchBegan(designPoint, id);
    step();
    touchEnded(designPoint, id);
}

void HeadlessDriver::drag(const Vec2& from, const Vec2& to, int steps, int id) {
    touchBegan(from, id);
    // At least one move is made, which also keeps the division below from having a zero divisor.
    const int count = steps > 0 ? steps : 1;
    for (int i = 1; i <= count; ++i) {
        // Counting from 1 skips the starting point and finishes at t = 1: from x = 0 to 100 in 4
        // steps, the moves go to 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        touchMoved(from + (to - from) * t, id);
        step();
    }
    touchEnded(to, id);
}

// Press and release are sent with no frame between them, so the key is not held across a frame.
void HeadlessDriver::pressBack() {
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        view->dispatchKey(EventKeyboard::KeyCode::KEY_BACK, true);
        view->dispatchKey(EventKeyboard::KeyCode::KEY_BACK, false);
    }
}

bool HeadlessDriver::typeText(const std::string& text) {
    if (!TextInput::getInstance()->insertText(utf8::sanitize(text))) {
        log("HeadlessDriver: nothing to type \"%s\" into: no edit box has the focus (tap one "
            "first)",
            text.c_str());
        return false;
    }
    return true;
}

bool HeadlessDriver::pressBackspace() {
    if (!TextInput::getInstance()->deleteBackward()) {
        log("HeadlessDriver: backspace went nowhere: no edit box has the focus");
        return false;
    }
    return true;
}

bool HeadlessDriver::pressReturn() {
    if (!TextInput::getInstance()->pressReturn()) {
        log("HeadlessDriver: return went nowhere: no edit box has the focus");
        return false;
    }
    return true;
}

bool HeadlessDriver::saveScreenshot(const std::string& path) const {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) {
        log("HeadlessDriver: no screenshot %s: the director has no renderer, so no frame is drawn",
            path.c_str());
        return false;
    }
    return renderer->saveScreenshot(path);
}

bool HeadlessDriver::isEnded() const { return Director::getInstance()->isEnded(); }

}  // namespace engine
