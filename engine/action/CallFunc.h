#pragma once

#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function. The function may stop its own action or remove its own node: both stay
// alive until the call returns, and the rest of an enclosing sequence is then dropped.
class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> function);

    void update(double time) override;

protected:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

private:
    std::function<void()> function_;
};

}  // namespace engine
