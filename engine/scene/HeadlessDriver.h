#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// Runs the director's frames without a window: every frame is one animation interval of game
// time (1/60 s unless set otherwise), and the engine clock moves on with the frames, a second
// at a time. Touches are given in design units and the back key is pressed as a window would
// deliver them, between frames. Integration tests and scripted play drive the game with it.
class HeadlessDriver {
public:
    // Makes a view of `frameSize` pixels when the director has none. The clock is fixed at
    // `startTime` (when not 0) or at the present moment when it is not fixed yet.
    explicit HeadlessDriver(const Size& frameSize = Size(640.0f, 1136.0f),
                            std::time_t startTime = 0);

    void step();
    void runFrames(int frames);
    // As many frames as cover `seconds` (rounded to the nearest frame).
    void runSeconds(double seconds);
    // Steps until `condition` holds, at most `maxFrames` frames; whether it came to hold.
    bool runUntil(const std::function<bool()>& condition, int maxFrames);

    void touchBegan(const Vec2& designPoint, int id = 0);
    void touchMoved(const Vec2& designPoint, int id = 0);
    void touchEnded(const Vec2& designPoint, int id = 0);
    void touchCancelled(const Vec2& designPoint, int id = 0);
    // Down and up at one point, with a frame in between.
    void tap(const Vec2& designPoint, int id = 0);
    // Down at `from`, `steps` moves with a frame after each, up at `to`.
    void drag(const Vec2& from, const Vec2& to, int steps, int id = 0);
    void pressBack();
    // Typing into what holds the text-input focus (an edit box), as a keyboard or input method
    // would commit it; false, with a log line, when nothing has the focus. Bytes that are not
    // UTF-8 are dropped.
    bool typeText(const std::string& text);
    bool pressBackspace();
    bool pressReturn();

    // The last drawn frame as a PNG file, through the director's renderer; false (with a log
    // line) when frames are not drawn or the file cannot be written.
    bool saveScreenshot(const std::string& path) const;

    long getFrames() const { return frames_; }
    double getGameTime() const;
    bool isEnded() const;

private:
    long frames_ = 0;
    std::time_t clockSecondsAdvanced_ = 0;
};

}  // namespace engine
