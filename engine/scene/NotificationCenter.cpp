/*
 * Keeps a flat list of observer entries and calls those that match a posted name and sender. The
 * post loop walks a copy of the list, and removal marks an entry as well as erasing it, so
 * callbacks may add or remove observers while a post is running. Entries hold bare pointers to
 * observers and senders, so being registered keeps neither alive.
 */
#include "engine/scene/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

struct NotificationCenter::Observer {
    Ref* observer = nullptr;
    std::string name;
    std::function<void(Ref*)> callback;
    Ref* sender = nullptr;
    bool removed = false;
};

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(Ref* observer, const std::string& name,
                                     std::function<void(Ref*)> callback, Ref* sender) {
    if (!observer || name.empty() || !callback) {
        log("NotificationCenter::addObserver: an observer, a name and a callback are needed");
        return;
    }
    for (const std::shared_ptr<Observer>& entry : observers_) {
        // The sender is not compared: a second registration with another sender is dropped and the
        // first one stays in force.
        if (entry->observer == observer && entry->name == name) {
            return;
        }
    }
    auto entry = std::make_shared<Observer>();
    entry->observer = observer;
    entry->name = name;
    entry->callback = std::move(callback);
    entry->sender = sender;
    observers_.push_back(std::move(entry));
    if (auto* node = dynamic_cast<Node*>(observer)) {
        node->observesNotifications_ = true;
    }
}

void NotificationCenter::removeObserver(Ref* observer, const std::string& name) {
    auto it = std::find_if(observers_.begin(), observers_.end(),
                           [&](const std::shared_ptr<Observer>& entry) {
                               return entry->observer == observer && entry->name == name;
                           });
    if (it != observers_.end()) {
        (*it)->removed = true;
        observers_.erase(it);
    }
}

int NotificationCenter::removeAllObservers(Ref* observer) {
    int removed = 0;
    for (const std::shared_ptr<Observer>& entry : observers_) {
        if (entry->observer == observer) {
            entry->removed = true;
            ++removed;
        }
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const std::shared_ptr<Observer>& e) { return e->removed; }),
                     observers_.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Copies the pointers, not the entries, so a removed flag set by a callback shows here, while
    // observers added now wait for the next post.
    const std::vector<std::shared_ptr<Observer>> snapshot = observers_;
    for (const std::shared_ptr<Observer>& entry : snapshot) {
        if (entry->removed || entry->name != name) {
            continue;
        }
        // An entry without a sender takes posts with whatever object, null included.
        if (entry->sender && entry->sender != object) {
            continue;
        }
        // The callback may release the last other reference to its observer; this one lasts until
        // the call returns.
        RefPtr<Ref> holdObserver(entry->observer);
        entry->callback(object);
    }
}

}  // namespace engine
