#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/EventKeyboard.h"
#include "engine/scene/EventTouch.h"

namespace engine {

// Hears every input the game receives, the way the game receives it: touches in design units
// as the view dispatches them, keys, and text as it reaches the focused edit box. A window and
// the headless driver both pass through the same points, so what one observer hears in a
// window can be played back headless. One observer at a time; it is told before the game
// reacts.
class InputObserver {
public:
    virtual ~InputObserver() = default;

    virtual void onTouch(EventTouch::EventCode code, int id, const Vec2& designPoint) = 0;
    virtual void onKey(EventKeyboard::KeyCode key, bool pressed) = 0;
    // Text committed into the focused edit box.
    virtual void onText(const std::string& text) = 0;
    virtual void onBackspace() = 0;
    virtual void onReturn() = 0;

    // Null removes the observer. Not owned.
    static void setObserver(InputObserver* observer);
    static InputObserver* getObserver();
};

}  // namespace engine
