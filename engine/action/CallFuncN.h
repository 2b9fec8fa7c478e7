#pragma once

#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function with the node the action runs on; the same guarantees as CallFunc.
class CallFuncN : public ActionInstant {
public:
    static RefPtr<CallFuncN> create(std::function<void(Node*)> function);

    void update(double time) override;

protected:
    explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
