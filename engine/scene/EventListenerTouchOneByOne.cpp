/*
 * Creates touch listeners that start with empty callbacks and without swallowing touches.
 */
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace engine {

RefPtr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
    return RefPtr<EventListenerTouchOneByOne>(new EventListenerTouchOneByOne());
}

}  // namespace engine
