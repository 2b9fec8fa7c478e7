#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"

namespace engine {

class Node;

// A registration with the event dispatcher: either bound to a node (scene-graph priority,
// receives only while the node is running) or given a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    bool isPaused() const { return paused_; }
    // Null for fixed-priority listeners and after the node was destroyed.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    std::uint64_t registrationOrder_ = 0;
};

}  // namespace engine
