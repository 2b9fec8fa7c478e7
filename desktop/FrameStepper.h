#pragma once

#include <memory>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/HeadlessDriver.h"

namespace engine {
class WindowLoop;
}

// Runs the game's frames for the desktop program, in a window or headless, one animation
// interval of game time each, with the device clock moving on with them. In a window the
// frames keep to real time and window events (mouse, keys, minimising) are handled between
// them. Headless frames run as fast as they can, except while the loading worker runs: then
// they too keep to real time, so that a script sees the loading screen as a player would.
class FrameStepper {
public:
    // `window` is open already (not owned), or null for headless frames.
    explicit FrameStepper(engine::WindowLoop* window);

    void step();
    void runFrames(long long frames);
    void runSeconds(double seconds);

    void touchBegan(const engine::Vec2& point);
    void touchMoved(const engine::Vec2& point);
    void touchEnded(const engine::Vec2& point);
    // Down, a frame, up.
    void tap(const engine::Vec2& point);
    // Down, a move and a frame for each frame of `seconds` (at least one), up at the end.
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds);
    void pressBack();
    // Into the focused edit box; false (with a log line) when none has the focus.
    bool typeText(const std::string& text);
    bool pressBackspace();
    bool pressReturn();

    bool saveScreenshot(const std::string& path) const;
    // The window was closed or the game ended itself.
    bool isFinished() const;
    long getFrames() const { return driver_.getFrames(); }

private:
    void waitForFrameTime(double startSeconds) const;

    engine::WindowLoop* window_;
    engine::HeadlessDriver driver_;
    bool closed_ = false;
};
