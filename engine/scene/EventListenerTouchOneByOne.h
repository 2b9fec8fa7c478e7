#pragma once

#include <functional>

#include "engine/scene/EventListener.h"

namespace engine {

class Event;
class Touch;

// Single touches. onTouchBegan returns true to claim the touch; moved, ended and cancelled go
// only to the listeners that claimed it. A swallowing listener that claims a touch hides it
// from every listener behind.
class EventListenerTouchOneByOne : public EventListener {
public:
    static RefPtr<EventListenerTouchOneByOne> create();

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

private:
    bool swallowTouches_ = false;
};

}  // namespace engine
