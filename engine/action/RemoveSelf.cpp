/*
 * Detaches the target from its parent in a single update.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    return RefPtr<RemoveSelf>(new RemoveSelf(cleanup));
}

void RemoveSelf::update(double) {
    if (target_) {
        // Removal may drop the last other reference, so this one keeps the node alive until the
        // call returns.
        RefPtr<Node> hold(target_);
        hold->removeFromParentAndCleanup(cleanup_);
    }
}

}  // namespace engine
