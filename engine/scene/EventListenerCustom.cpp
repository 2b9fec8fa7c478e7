/*
 * Builds custom-event listeners on the heap; registering one with a dispatcher is a separate step.
 */
#include "engine/scene/EventListenerCustom.h"

namespace engine {

RefPtr<EventListenerCustom> EventListenerCustom::create(
    const std::string& eventName, std::function<void(EventCustom*)> callback) {
    return RefPtr<EventListenerCustom>(new EventListenerCustom(eventName, std::move(callback)));
}

}  // namespace engine
