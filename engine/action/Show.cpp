/*
 * Sets the target's visible flag when updated, ignoring the time value.
 */
#include "engine/action/Show.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<Show> Show::create() { return RefPtr<Show>(new Show()); }

void Show::update(double) {
    if (target_) {
        target_->setVisible(true);
    }
}

}  // namespace engine
