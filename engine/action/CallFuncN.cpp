/*
 * Passes the target node to the stored function on each update, unless the function is empty or no
 * target is set.
 */
#include "engine/action/CallFuncN.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> function) {
    return RefPtr<CallFuncN>(new CallFuncN(std::move(function)));
}

void CallFuncN::update(double) {
    if (!function_ || !target_) {
        return;
    }
    RefPtr<CallFuncN> hold(this);
    RefPtr<Node> holdTarget(target_);
    function_(holdTarget.get());
}

}  // namespace engine
