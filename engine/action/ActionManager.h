#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

// Steps the running actions of every node once per frame. Actions started during a frame
// take their first step in the next one; actions removed during a frame are not stepped
// again. The manager does not own the nodes: a node forgets its actions when destroyed.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` now; it is stepped from the next frame unless paused.
    void addAction(RefPtr<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    int getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    // `target` is being destroyed: drop its actions without stopping them on it.
    void forgetTarget(const Node* target);

    void update(double delta);

private:
    struct TargetEntry;

    TargetEntry* find(const Node* target) const;
    void removeAt(TargetEntry& entry, std::size_t index);
    void sweep();

    std::vector<std::unique_ptr<TargetEntry>> targets_;
    std::unordered_map<const Node*, TargetEntry*> index_;
    bool updating_ = false;
    bool needsSweep_ = false;
};

}  // namespace engine
