/*
 * Carries separate callbacks for key press and key release; both start empty, so a caller assigns
 * the ones it needs after create().
 */
#pragma once

#include <functional>

#include "engine/scene/EventKeyboard.h"
#include "engine/scene/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static RefPtr<EventListenerKeyboard> create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
