#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Node;

// Something that changes a node over frames. An action runs on one node at a time: it is
// started with its target, stepped once per frame by the action manager and stopped when it
// is done or removed. Stopping clears the target, which composite actions check so that a
// step that stopped its own action (a callback removing its node) ends at once.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by `delta` seconds of frame time.
    virtual void step(double delta);
    // Applies progress `time` in [0, 1].
    virtual void update(double time);

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    friend class ActionManager;
    // The target is being destroyed: drop it without calling back into it.
    void forgetTarget() { target_ = originalTarget_ = nullptr; }

    int tag_ = INVALID_TAG;
};

}  // namespace engine
