/*
 * Runs the stored function on each update, doing nothing when it is empty or the action has no
 * target.
 */
#include "engine/action/CallFunc.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return RefPtr<CallFunc>(new CallFunc(std::move(function)));
}

void CallFunc::update(double) {
    if (!function_ || !target_) {
        return;
    }
    RefPtr<CallFunc> hold(this);
    RefPtr<Node> holdTarget(target_);
    function_();
}

}  // namespace engine
