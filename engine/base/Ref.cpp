/*
 * Deletes a shared object when its last reference is released.
 */
#include "engine/base/Ref.h"

namespace engine {

void Ref::release() const {
    // fetch_sub returns the count before the decrement, so 1 means no reference is left.
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

}  // namespace engine
