/*
 * Turns the cage screen's views and its bottom buttons into tracking calls: a fixed event for each
 * button, and a screen name that depends on camera mode.
 */
#include "game/scene/cage/CageReports.h"

#include "game/platform/TrackingController.h"

void CageReports::sendScreenView(bool cameraMode) {
    TrackingController::sendScreenTracking(cameraMode ? SCREEN_CAMERA : SCREEN_MAIN, "");
}

void CageReports::sendHamListButton() {
    TrackingController::sendEventTracking(EVENT_MAIN_MENU_HAM_LIST);
}

void CageReports::sendShopButton() { TrackingController::sendEventTracking(EVENT_MAIN_MENU_SHOP); }

void CageReports::sendLayoutButton() {
    TrackingController::sendEventTracking(EVENT_MAIN_MENU_LAYOUT);
}
