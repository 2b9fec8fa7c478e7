#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventKeyboard;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class EventTouch;
class Node;

// Delivers touches, keys and custom events to listeners, in this order: fixed priorities
// below 0 (lowest first), then scene-graph listeners from the front of the running scene
// to the back (the reverse of drawing order), then fixed priorities above 0. Listeners added
// or removed while an event is delivered take effect from the next event; a listener
// removed by an earlier one is not called. Listeners of nodes that are not running, and
// scene-graph listeners of nodes outside the running scene, receive nothing.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(RefPtr<EventListener> listener, Node* node);
    // `fixedPriority` must not be 0 (that is the scene-graph band).
    void addEventListenerWithFixedPriority(RefPtr<EventListener> listener, int fixedPriority);
    // A fixed-priority (1) listener for a named custom event.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void setPriority(EventListener* listener, int fixedPriority);

    // While disabled (during scene transitions) touches and keys are dropped; custom
    // events still go out.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    std::size_t getListenerCount() const { return listeners_.size(); }

private:
    void registerListener(RefPtr<EventListener> listener);
    void unregister(EventListener* listener);
    std::vector<RefPtr<EventListener>> listenersInOrder(EventListener::Type type,
                                                        const std::string* eventName) const;
    static bool isDeliverable(const EventListener* listener);
    void dispatchTouch(EventTouch* event);
    void dispatchKeyboard(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);

    std::vector<RefPtr<EventListener>> listeners_;  // in registration order
    std::unordered_map<const Node*, std::vector<EventListener*>> nodeListeners_;
    std::unordered_map<int, std::vector<RefPtr<EventListenerTouchOneByOne>>> claims_;
    std::uint64_t nextRegistration_ = 1;
    bool enabled_ = true;
};

}  // namespace engine
