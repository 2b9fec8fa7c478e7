#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "engine/scene/InputObserver.h"

class FrameStepper;

// Writes what the player does as an input script that replays it: a header naming the clock
// and seed of the start, a `clock` line, then each touch, back key and typed text in design
// units with the frames between them. A touch that is one frame down at one point becomes a
// `tap`, and a straight move of one step a frame (what a script's `drag` does) a `drag`; any
// other touch stays `down`, `move` and `up`. Replaying the file headless with the same --now
// and --seed gives the same game.
class SessionRecorder : public engine::InputObserver {
public:
    SessionRecorder(const FrameStepper& stepper, std::time_t startClock, long seed);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // The script so far, ending with the frames run since the last input.
    std::string script() const;
    // Writes script() to `path`; false with the reason in `error`.
    bool save(const std::string& path, std::string& error) const;

    void onTouch(engine::EventTouch::EventCode code, int id,
                 const engine::Vec2& designPoint) override;
    void onKey(engine::EventKeyboard::KeyCode key, bool pressed) override;
    void onText(const std::string& text) override;
    void onBackspace() override;
    void onReturn() override;

    enum class Kind { DOWN, MOVE, UP, BACK, TEXT, BACKSPACE, RETURN };
    struct Input {
        Kind kind;
        long frame;  // frames run before it
        engine::Vec2 point;
        std::string text;
    };

private:
    void record(Kind kind, const engine::Vec2& point = engine::Vec2(), std::string text = {});

    const FrameStepper& stepper_;
    std::time_t startClock_;
    long seed_;
    std::vector<Input> inputs_;
};
