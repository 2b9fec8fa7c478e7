/*
 * Collects a variable argument list into one vector of actions and keeps a completion flag beside
 * each. The vector form is the common end of both ways to create the group.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs actions together; it lasts as long as the longest. Arguments as for Sequence.
class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static RefPtr<Spawn> create(Actions&&... actions) {
        std::vector<RefPtr<FiniteTimeAction>> list;
        (append(list, std::forward<Actions>(actions)), ...);
        return createWithVector(std::move(list));
    }
    static RefPtr<Spawn> createWithVector(std::vector<RefPtr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double time) override;

protected:
    explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions);

private:
    static void append(std::vector<RefPtr<FiniteTimeAction>>& list,
                       RefPtr<FiniteTimeAction> action) {
        if (action) {
            list.push_back(std::move(action));
        }
    }
    // Chosen for a literal nullptr; a typed null reaches the other overload and is dropped there.
    static void append(std::vector<RefPtr<FiniteTimeAction>>&, std::nullptr_t) {}

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    // Same length and index order as actions_, since update() and stop() index both together.
    std::vector<bool> finished_;
};

}  // namespace engine
