/*
 * Makes the target node invisible, and does nothing when there is no target.
 */
#include "engine/action/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<Hide> Hide::create() { return RefPtr<Hide>(new Hide()); }

void Hide::update(double) {
    if (target_) {
        target_->setVisible(false);
    }
}

}  // namespace engine
