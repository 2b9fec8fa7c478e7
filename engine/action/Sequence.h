#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs actions one after the other; instant ones happen when the sequence reaches them.
// `Sequence::create(a, b, c)` takes any number of actions; null arguments are skipped, so a
// trailing nullptr is harmless.
class Sequence : public ActionInterval {
public:
    template <typename... Actions>
    static RefPtr<Sequence> create(Actions&&... actions) {
        std::vector<RefPtr<FiniteTimeAction>> list;
        (append(list, std::forward<Actions>(actions)), ...);
        return createWithVector(std::move(list));
    }
    static RefPtr<Sequence> createWithVector(std::vector<RefPtr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double time) override;

protected:
    explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions);

private:
    static void append(std::vector<RefPtr<FiniteTimeAction>>& list,
                       RefPtr<FiniteTimeAction> action) {
        if (action) {
            list.push_back(std::move(action));
        }
    }
    static void append(std::vector<RefPtr<FiniteTimeAction>>&, std::nullptr_t) {}

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
