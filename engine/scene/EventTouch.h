/*
 * Pairs one touch phase with the touches it concerns, both fixed at construction and read back
 * through const getters.
 */
#pragma once

#include <vector>

#include "engine/scene/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}

    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    // Not owned: the event never deletes these, so each Touch must outlive its use here.
    std::vector<Touch*> touches_;
};

}  // namespace engine
