#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications on the main thread: observers register a callback for a name, posting
// the name calls them in the order they registered. An observer may remove itself or others
// while a notification is posted; removed observers are not called again. A node that is
// destroyed stops observing by itself.
class NotificationCenter {
public:
    // The app's own notifications for going to the background and coming back.
    static constexpr const char* kWindowBackground = "EVENT_WINDOW_BACKGROUND";
    static constexpr const char* kWindowForeground = "EVENT_WINDOW_FOREGROUND";

    static NotificationCenter* getInstance();

    // `sender`, when given, limits the observer to posts that carry that object. Adding the
    // same observer for the same name again does nothing.
    void addObserver(Ref* observer, const std::string& name,
                     std::function<void(Ref* object)> callback, Ref* sender = nullptr);
    void removeObserver(Ref* observer, const std::string& name);
    int removeAllObservers(Ref* observer);
    void postNotification(const std::string& name, Ref* object = nullptr);
    int getObserverCount() const { return static_cast<int>(observers_.size()); }

private:
    struct Observer;

    NotificationCenter() = default;

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
