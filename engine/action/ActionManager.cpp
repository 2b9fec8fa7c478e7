/*
 * Keeps running actions grouped by target node and steps them on each update. targets_ owns the
 * entries in the order they were added and is what update walks; index_ finds the live entry of a
 * node. Removing an action only empties its slot and asks for a sweep, which runs at once outside
 * update and at the end of it otherwise. So positions in both lists hold still while a step adds
 * or removes actions, its own included.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Entries live behind unique_ptr, so the raw pointers in index_ and in update stay good when
// targets_ grows. A dead entry has lost its node and is no longer in index_; it only waits for the
// sweep.
struct ActionManager::TargetEntry {
    Node* target = nullptr;
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
    bool dead = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

// paused counts only when the target gets a new entry; a target that already has one keeps its
// state, and the new action follows it.
void ActionManager::addAction(RefPtr<Action> action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: an action and a target are needed");
        return;
    }
    TargetEntry* entry = find(target);
    if (!entry) {
        targets_.push_back(std::make_unique<TargetEntry>());
        entry = targets_.back().get();
        entry->target = target;
        entry->paused = paused;
        index_[target] = entry;
    }
    // Taken before the move below, which leaves action empty.
    Action* started = action.get();
    entry->actions.push_back(std::move(action));
    started->startWithTarget(target);
}

// The slot is emptied before stop runs, so code called from stop no longer finds the action, and
// the local reference keeps it alive until stop returns. The caller does the sweep.
void ActionManager::removeAt(TargetEntry& entry, std::size_t index) {
    RefPtr<Action> action = std::move(entry.actions[index]);
    entry.actions[index] = nullptr;
    needsSweep_ = true;
    if (action && action->getTarget()) {
        action->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    // Stopping clears the current target, so the original one is used. It is null for an action
    // that was never started, and then no entry is found.
    TargetEntry* entry = find(action->getOriginalTarget());
    if (!entry) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].get() == action) {
            removeAt(*entry, i);
            break;
        }
    }
    if (!updating_) {
        sweep();
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    TargetEntry* entry = find(target);
    // INVALID_TAG is what untagged actions carry; without this test, asking for it would remove
    // one of them.
    if (!entry || tag == Action::INVALID_TAG) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
            break;
        }
    }
    if (!updating_) {
        sweep();
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry || tag == Action::INVALID_TAG) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
        }
    }
    if (!updating_) {
        sweep();
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i]) {
            removeAt(*entry, i);
        }
    }
    if (!updating_) {
        sweep();
    }
}

void ActionManager::removeAllActions() {
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        TargetEntry& entry = *targets_[t];
        for (std::size_t i = 0; i < entry.actions.size(); ++i) {
            if (entry.actions[i]) {
                removeAt(entry, i);
            }
        }
    }
    if (!updating_) {
        sweep();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry || tag == Action::INVALID_TAG) {
        return nullptr;
    }
    for (const RefPtr<Action>& action : entry->actions) {
        if (action && action->getTag() == tag) {
            return action.get();
        }
    }
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) {
        return 0;
    }
    // Slots emptied during the current update are still in the list and must not be counted.
    return static_cast<int>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                          [](const RefPtr<Action>& a) { return a != nullptr; }));
}

// When called from an action's step, the target's later actions are already held back in that same
// update. A target without an entry is ignored.
void ActionManager::pauseTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) {
        entry->paused = false;
    }
}

// Drops the actions of a node that is being destroyed. They are not stopped, because stop could
// reach into the node; they just lose their pointers to it.
void ActionManager::forgetTarget(const Node* target) {
    auto it = index_.find(target);
    if (it == index_.end()) {
        return;
    }
    TargetEntry* entry = it->second;
    index_.erase(it);
    // Marked instead of deleted, since update may be working on this very entry.
    entry->dead = true;
    needsSweep_ = true;
    // Released last: an action's destruction may release other nodes, which come back here.
    std::vector<RefPtr<Action>> dropped = std::move(entry->actions);
    entry->actions.clear();
    for (const RefPtr<Action>& action : dropped) {
        if (action) {
            action->forgetTarget();
        }
    }
    if (!updating_) {
        sweep();
    }
}

void ActionManager::update(double delta) {
    updating_ = true;
    // Both counts are taken before stepping, so a target or an action added during this pass gets
    // its first step in the next update.
    const std::size_t targetCount = targets_.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        TargetEntry* entry = targets_[t].get();
        if (entry->dead || entry->paused) {
            continue;
        }
        // Keeps the node alive while its actions run, even if one of them removes it from the
        // scene.
        RefPtr<Node> hold(entry->target);
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t i = 0; i < actionCount && !entry->dead && !entry->paused; ++i) {
            RefPtr<Action> action = entry->actions[i];
            if (!action) {
                continue;
            }
            // The step may change the list. The test after it asks for dead first, because
            // forgetTarget empties the list and position i would then be out of range.
            action->step(delta);
            // Removed (or its target cleaned up) by its own step.
            if (entry->dead || entry->actions[i].get() != action.get()) {
                continue;
            }
            if (action->isDone()) {
                entry->actions[i] = nullptr;
                needsSweep_ = true;
                // An action that stopped itself during its step has no target left and needs no
                // second stop.
                if (action->getTarget()) {
                    action->stop();
                }
            }
        }
    }
    // Cleared before the sweep, so removals from here on do their own sweeping again.
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (!needsSweep_) {
        return;
    }
    needsSweep_ = false;
    std::vector<std::unique_ptr<TargetEntry>> kept;
    kept.reserve(targets_.size());
    // Entries to drop are parked here and destroyed on return, when targets_ is whole again.
    std::vector<std::unique_ptr<TargetEntry>> finished;
    for (std::unique_ptr<TargetEntry>& entry : targets_) {
        auto& actions = entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (entry->dead || actions.empty()) {
            // A dead entry left index_ in forgetTarget. A new node may have taken the same address
            // since, and erasing by it would lose that node's entry.
            if (!entry->dead) {
                index_.erase(entry->target);
            }
            finished.push_back(std::move(entry));
        } else {
            kept.push_back(std::move(entry));
        }
    }
    targets_ = std::move(kept);
}

}  // namespace engine
