/*
 * Forwards the layout editor's screen view and its food and toy events to TrackingController,
 * passing the item's name with each event.
 */
#include "game/rules/LayoutReports.h"

#include "game/platform/TrackingController.h"

void LayoutReports::sendScreenView() { TrackingController::sendScreenTracking(SCREEN_LAYOUT, ""); }

void LayoutReports::sendFoodSet(const std::string& itemName) {
    TrackingController::sendEventTracking(EVENT_LAYOUT_FOOD_SET, 0, itemName);
}

void LayoutReports::sendToySet(const std::string& itemName) {
    TrackingController::sendEventTracking(EVENT_LAYOUT_TOY_SET, 0, itemName);
}
