/*
 * Registers listeners and delivers touch, keyboard and custom events to them in a defined order.
 * listeners_ owns the listeners, while nodeListeners_ indexes the node-bound ones by raw pointer
 * and the node's listenerCount_ counts them, so registration and unregister must keep all three in
 * step. For a new event listenersInOrder builds a snapshot of references, and isDeliverable is
 * asked again just before a callback, which lets callbacks add, remove or pause listeners. A touch
 * is offered around only when it begins; the listeners that accept it are stored in claims_ under
 * the touch id and receive its later events.
 */
#include "engine/scene/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventCustom.h"
#include "engine/scene/EventKeyboard.h"
#include "engine/scene/EventListenerCustom.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/EventTouch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace engine {
namespace {

// A null name matches on the type alone. A name may be passed only together with the CUSTOM type,
// since the cast relies on it.
bool matches(const EventListener* listener, EventListener::Type type, const std::string* name) {
    if (listener->getType() != type) {
        return false;
    }
    return !name || static_cast<const EventListenerCustom*>(listener)->getEventName() == *name;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(RefPtr<EventListener> listener,
                                                             Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    // A listener has one node_ field. Registering it twice would overwrite that field and leave
    // the first node's index entry and count behind.
    if (listener->registered_) {
        log("EventDispatcher: the listener is already registered; create one per node");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // On a node that is not running yet the listener starts paused and hears nothing until
    // resumeEventListenersForTarget clears the flag.
    listener->paused_ = !node->isRunning();
    // The raw pointer is stored before the reference is moved into listeners_. The order of
    // insertion here is also the delivery order among listeners of one node.
    nodeListeners_[node].push_back(listener.get());
    ++node->listenerCount_;
    registerListener(std::move(listener));
}

void EventDispatcher::addEventListenerWithFixedPriority(RefPtr<EventListener> listener,
                                                        int fixedPriority) {
    if (!listener) {
        log("EventDispatcher: the listener is null");
        return;
    }
    // Negative priorities run before the node listeners and positive ones after them, so 0 has no
    // place among the fixed ones.
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is the scene-graph band; listener not added");
        return;
    }
    if (listener->registered_) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    // Overwrites what an earlier registration may have left, because a removed listener can be
    // added again.
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
    registerListener(std::move(listener));
}

// The returned pointer carries no ownership: the dispatcher holds the reference, so the caller can
// count on the pointer only while the listener stays registered. Priority 1 puts it after the node
// listeners.
EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, std::function<void(EventCustom*)> callback) {
    RefPtr<EventListenerCustom> listener =
        EventListenerCustom::create(eventName, std::move(callback));
    EventListenerCustom* added = listener.get();
    addEventListenerWithFixedPriority(std::move(listener), 1);
    return added;
}

void EventDispatcher::registerListener(RefPtr<EventListener> listener) {
    listener->registered_ = true;
    // The growing number breaks ties between equal fixed priorities.
    listener->registrationOrder_ = nextRegistration_++;
    listeners_.push_back(std::move(listener));
}

// Does nothing for null or for a listener that is already out, so removing twice is harmless.
void EventDispatcher::unregister(EventListener* listener) {
    if (!listener || !listener->registered_) {
        return;
    }
    // Cleared first, because a delivery in progress may still hold this listener in its snapshot
    // and isDeliverable skips it by this flag.
    listener->registered_ = false;
    if (Node* node = listener->node_) {
        auto it = nodeListeners_.find(node);
        if (it != nodeListeners_.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) {
                // Erasing the entry invalidates references to its list, which is why
                // removeEventListenersForTarget walks a copy.
                nodeListeners_.erase(it);
            }
        }
        // The node must still be alive at this point, as its counter is changed through the raw
        // pointer.
        --node->listenerCount_;
    }
    // Erasing may release the last reference; the listener is not used after this.
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
    if (it != listeners_.end()) {
        // Holding the reference lets the vector finish erasing before the listener can be
        // destroyed, so a destructor that calls back into the dispatcher finds listeners_ intact.
        RefPtr<EventListener> keep = std::move(*it);
        listeners_.erase(it);
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) { unregister(listener); }

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) {
        return;
    }
    auto it = nodeListeners_.find(target);
    if (it != nodeListeners_.end()) {
        const std::vector<EventListener*> listeners = it->second;
        for (EventListener* listener : listeners) {
            // Keeps the listener valid for the write to node_ after unregister has dropped the
            // dispatcher's own reference.
            RefPtr<EventListener> keep(listener);
            unregister(listener);
            // The node may be going away; the listener must not point at it any more.
            listener->node_ = nullptr;
        }
    }
    // Children are visited even when the target itself had no listeners.
    if (recursive) {
        for (const RefPtr<Node>& child : target->getChildren()) {
            removeEventListenersForTarget(child.get(), true);
        }
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // Collected first, because unregister erases from listeners_ and would invalidate the
    // iteration over it.
    std::vector<RefPtr<EventListener>> doomed;
    for (const RefPtr<EventListener>& listener : listeners_) {
        if (listener->getType() == type) {
            doomed.push_back(listener);
        }
    }
    for (const RefPtr<EventListener>& listener : doomed) {
        unregister(listener.get());
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<RefPtr<EventListener>> doomed;
    for (const RefPtr<EventListener>& listener : listeners_) {
        if (matches(listener.get(), EventListener::Type::CUSTOM, &eventName)) {
            doomed.push_back(listener);
        }
    }
    for (const RefPtr<EventListener>& listener : doomed) {
        unregister(listener.get());
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> doomed = listeners_;
    for (const RefPtr<EventListener>& listener : doomed) {
        unregister(listener.get());
    }
    // Claims hold references of their own, so accepted touches would otherwise keep removed
    // listeners alive.
    claims_.clear();
}

// Only the flag changes; touch claims stay. A listener paused during a touch misses its moves, and
// if it is still paused when the touch ends, it misses the end as well, because the claim is
// dropped then.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    auto it = nodeListeners_.find(target);
    if (it != nodeListeners_.end()) {
        for (EventListener* listener : it->second) {
            listener->paused_ = true;
        }
    }
    if (recursive && target) {
        for (const RefPtr<Node>& child : target->getChildren()) {
            pauseEventListenersForTarget(child.get(), true);
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    auto it = nodeListeners_.find(target);
    if (it != nodeListeners_.end()) {
        for (EventListener* listener : it->second) {
            // The pause is a flag and not a counter, so one resume undoes any number of pauses.
            listener->paused_ = false;
        }
    }
    if (recursive && target) {
        for (const RefPtr<Node>& child : target->getChildren()) {
            resumeEventListenersForTarget(child.get(), true);
        }
    }
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // Listeners bound to a node are left alone, since their place comes from the draw order. For
    // the others the new priority counts from the next snapshot on.
    if (!listener || !listener->registered_ || listener->node_) {
        return;
    }
    if (fixedPriority == 0) {
        log("EventDispatcher::setPriority: 0 is the scene-graph band; priority unchanged");
        return;
    }
    listener->fixedPriority_ = fixedPriority;
}

bool EventDispatcher::isDeliverable(const EventListener* listener) {
    if (!listener->registered_ || !listener->enabled_ || listener->paused_) {
        return false;
    }
    // A node listener also needs its node to be running, whatever its pause flag says.
    return !listener->node_ || listener->node_->isRunning();
}

// Returns negative priorities in ascending order, then node listeners from the top of the scene
// down, then positive priorities ascending. With fixed priorities 5, -1 and 1 and nodes A and B, B
// drawn after A, the order is -1, B, A, 1, 5. The result holds references, so a listener removed
// during delivery stays valid until the loop is done.
std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder(
    EventListener::Type type, const std::string* eventName) const {
    std::vector<EventListener*> below;
    std::vector<EventListener*> above;
    bool anySceneGraph = false;
    for (const RefPtr<EventListener>& listener : listeners_) {
        if (!matches(listener.get(), type, eventName)) {
            continue;
        }
        if (listener->node_) {
            anySceneGraph = true;
        } else if (listener->fixedPriority_ < 0) {
            below.push_back(listener.get());
        } else {
            above.push_back(listener.get());
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        if (a->fixedPriority_ != b->fixedPriority_) {
            return a->fixedPriority_ < b->fixedPriority_;
        }
        // std::sort does not keep equal elements in order, so the registration number has to
        // decide.
        return a->registrationOrder_ < b->registrationOrder_;
    };
    std::sort(below.begin(), below.end(), byPriority);
    std::sort(above.begin(), above.end(), byPriority);

    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(below.size() + above.size());
    for (EventListener* listener : below) {
        ordered.emplace_back(listener);
    }
    // The scene is walked only when a matching listener has a node. Without a running scene the
    // node listeners are left out of the result.
    Scene* scene = anySceneGraph ? Director::getInstance()->getRunningScene() : nullptr;
    if (scene) {
        std::vector<Node*> drawOrder;
        scene->visitInDrawOrder([&](Node* node) {
            // The counter avoids a map lookup for nodes without listeners. It covers all listener
            // types, so the type is checked again below.
            if (node->listenerCount_ > 0) {
                drawOrder.push_back(node);
            }
        });
        // Walked backwards because the node drawn last lies on top and should hear the event
        // first.
        for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
            auto it = nodeListeners_.find(*node);
            if (it == nodeListeners_.end()) {
                continue;
            }
            for (EventListener* listener : it->second) {
                if (matches(listener, type, eventName)) {
                    ordered.emplace_back(listener);
                }
            }
        }
    }
    for (EventListener* listener : above) {
        ordered.emplace_back(listener);
    }
    return ordered;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) {
        return;
    }
    // Disabling the dispatcher holds back touches and keys only; custom events still go out.
    switch (event->getType()) {
        case Event::Type::TOUCH:
            if (enabled_) {
                dispatchTouch(static_cast<EventTouch*>(event));
            }
            break;
        case Event::Type::KEYBOARD:
            if (enabled_) {
                dispatchKeyboard(static_cast<EventKeyboard*>(event));
            }
            break;
        case Event::Type::CUSTOM:
            dispatchCustom(static_cast<EventCustom*>(event));
            break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack, so a listener must not keep its pointer after the callback
    // returns.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch* event) {
    for (Touch* touch : event->getTouches()) {
        // Once a listener stops the event, the remaining touches it carries are skipped too.
        if (!touch || event->isStopped()) {
            continue;
        }
        RefPtr<Touch> holdTouch(touch);
        const int id = touch->getID();
        if (event->getEventCode() == EventTouch::EventCode::BEGAN) {
            std::vector<RefPtr<EventListenerTouchOneByOne>>& claimers = claims_[id];
            // Drops claims left under this id by an earlier touch whose end was not delivered
            // here.
            claimers.clear();
            for (const RefPtr<EventListener>& entry :
                 listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE, nullptr)) {
                auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
                if (!isDeliverable(listener) || !listener->onTouchBegan) {
                    continue;
                }
                // The callback may remove the node from the scene; this reference keeps it alive
                // until the callback returns. It is null for fixed-priority listeners.
                RefPtr<Node> holdNode(listener->node_);
                event->currentTarget_ = listener->node_;
                if (listener->onTouchBegan(touch, event)) {
                    // Looked up by id again instead of through `claimers`, because onTouchBegan
                    // may call removeAllEventListeners, which empties claims_ and leaves that
                    // reference dangling.
                    claims_[id].push_back(RefPtr<EventListenerTouchOneByOne>(listener));
                    // A swallowing listener ends the search. If the first listener accepts without
                    // swallowing and the second accepts and swallows, both hold the claim and a
                    // third is not asked.
                    if (listener->isSwallowTouches()) {
                        break;
                    }
                }
                if (event->isStopped()) {
                    break;
                }
            }
            continue;
        }

        auto claimed = claims_.find(id);
        // No entry exists when the beginning of this touch was not dispatched, for example while
        // the dispatcher was disabled.
        if (claimed == claims_.end()) {
            continue;
        }
        // A copy, since the entry may be erased just below or altered by the callbacks.
        const std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = claimed->second;
        const bool lastEvent = event->getEventCode() != EventTouch::EventCode::MOVED;
        if (lastEvent) {
            // Erased before the callbacks run, so a new touch with the same id begun inside one of
            // them keeps its fresh claims.
            claims_.erase(claimed);
        }
        for (const RefPtr<EventListenerTouchOneByOne>& listener : claimers) {
            if (!isDeliverable(listener.get())) {
                continue;
            }
            const std::function<void(Touch*, Event*)>* callback = nullptr;
            switch (event->getEventCode()) {
                case EventTouch::EventCode::MOVED:
                    callback = &listener->onTouchMoved;
                    break;
                case EventTouch::EventCode::ENDED:
                    callback = &listener->onTouchEnded;
                    break;
                case EventTouch::EventCode::CANCELLED:
                    callback = &listener->onTouchCancelled;
                    break;
                // Began events were handled above and do not get here; the callback would stay
                // null and the listener be skipped.
                case EventTouch::EventCode::BEGAN:
                    break;
            }
            if (!callback || !*callback) {
                continue;
            }
            RefPtr<Node> holdNode(listener->node_);
            event->currentTarget_ = listener->node_;
            (*callback)(touch, event);
            if (event->isStopped()) {
                break;
            }
        }
    }
}

// Keys have no claims: a press and its release are each offered down the whole order until
// stopped, so a listener can receive a release without having seen the press.
void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    for (const RefPtr<EventListener>& entry :
         listenersInOrder(EventListener::Type::KEYBOARD, nullptr)) {
        auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
        if (!isDeliverable(listener)) {
            continue;
        }
        const auto& callback =
            event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (!callback) {
            continue;
        }
        RefPtr<Node> holdNode(listener->node_);
        event->currentTarget_ = listener->node_;
        callback(event->getKeyCode(), event);
        if (event->isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    const std::string name = event->getEventName();
    // A listener added from inside onEvent is not in this snapshot and first hears a later
    // dispatch. A dispatch nested in a callback builds a snapshot of its own.
    for (const RefPtr<EventListener>& entry :
         listenersInOrder(EventListener::Type::CUSTOM, &name)) {
        auto* listener = static_cast<EventListenerCustom*>(entry.get());
        if (!isDeliverable(listener) || !listener->onEvent) {
            continue;
        }
        RefPtr<Node> holdNode(listener->node_);
        event->currentTarget_ = listener->node_;
        listener->onEvent(event);
        if (event->isStopped()) {
            break;
        }
    }
}

}  // namespace engine
