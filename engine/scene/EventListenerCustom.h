/*
 * Pairs an event name with a callback in a listener of type CUSTOM. The name is fixed at
 * construction and has no setter, while the callback stays public and can be replaced later.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    static RefPtr<EventListenerCustom> create(const std::string& eventName,
                                              std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return eventName_; }

    std::function<void(EventCustom*)> onEvent;

protected:
    EventListenerCustom(const std::string& eventName, std::function<void(EventCustom*)> callback)
        : EventListener(Type::CUSTOM), onEvent(std::move(callback)), eventName_(eventName) {}

private:
    std::string eventName_;
};

}  // namespace engine
