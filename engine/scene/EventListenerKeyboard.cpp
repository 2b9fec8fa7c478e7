/*
 * Creates keyboard listeners with both callbacks empty, to be assigned afterwards.
 */
#include "engine/scene/EventListenerKeyboard.h"

namespace engine {

RefPtr<EventListenerKeyboard> EventListenerKeyboard::create() {
    return RefPtr<EventListenerKeyboard>(new EventListenerKeyboard());
}

}  // namespace engine
