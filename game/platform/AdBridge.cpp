/*
 * Forwards ad requests to static methods of one Java class, turning design-unit positions into
 * window pixels on the way. The short overloads pass the default markers to the full ones, so the
 * conversion stands in one place for each ad. Nothing is remembered here; whether an ad should
 * show is the caller's decision.
 */
#include "game/platform/AdBridge.h"

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "game/platform/JavaCall.h"
#include "game/platform/PlatformConstants.h"

namespace {

constexpr float kDefaultScale = -1.0f;
constexpr int kDefaultPosition = -1;

const char* bridge() { return PlatformConstants::NATIVE_BRIDGE_CLASS; }

// Window pixels per design unit, along the width (both axes use it).
double screenRatio() {
    // Asks for an existing director, so a request made before the engine has a view does not
    // create one; the ratio is then 1.
    const engine::Director* director = engine::Director::existingInstance();
    const engine::GLView* view = director ? director->getOpenGLView() : nullptr;
    if (!view || view->getDesignResolutionSize().width <= 0.0f) {
        return 1.0;
    }
    return static_cast<double>(view->getFrameSize().width) / view->getDesignResolutionSize().width;
}

}  // namespace

int AdBridge::toScreenPixels(int coordinate) {
    if (coordinate < 0) {
        return coordinate;
    }
    // Adding 0.5 before the cut rounds to the nearest pixel. With a window 1080 wide and a design
    // width of 640 the ratio is 1.6875, so 220 gives 371.25 and becomes 371.
    return static_cast<int>(coordinate * screenRatio() + 0.5);
}

void AdBridge::displayAdHeader(bool show) {
    JavaCall::callVoid(bridge(), "displayAdHeader", "(Z)V", show);
}

void AdBridge::displayAdFooter(bool show) {
    JavaCall::callVoid(bridge(), "displayAdFooter", "(Z)V", show);
}

void AdBridge::displayAGIcon(bool show, float scale, int x, int y) {
    // The signature must match the arguments in order and type: boolean, float, then two ints. The
    // scale goes over as given, since just the position depends on the window.
    JavaCall::callVoid(bridge(), "displayAGIcon", "(ZFII)V", show, scale, toScreenPixels(x),
                       toScreenPixels(y));
}

void AdBridge::displayAGIcon(bool show) {
    // The position of -1 survives toScreenPixels because negative values are returned as they are.
    displayAGIcon(show, kDefaultScale, kDefaultPosition, kDefaultPosition);
}

void AdBridge::displayAGIcon2(bool show, float scale, int x, int y) {
    JavaCall::callVoid(bridge(), "displayAGIcon2", "(ZFII)V", show, scale, toScreenPixels(x),
                       toScreenPixels(y));
}

void AdBridge::displayAGIcon2(bool show) {
    displayAGIcon2(show, kDefaultScale, kDefaultPosition, kDefaultPosition);
}

void AdBridge::displayInfeedTextAd(bool show, int x, int y) {
    JavaCall::callVoid(bridge(), "displayInfeedTextAd", "(ZII)V", show, toScreenPixels(x),
                       toScreenPixels(y));
}

void AdBridge::displayInfeedTextAd(bool show) {
    displayInfeedTextAd(show, kDefaultPosition, kDefaultPosition);
}

void AdBridge::showInterstitialAd() { JavaCall::callVoid(bridge(), "showInterstitialAd", "()V"); }

void AdBridge::showAid(bool show) { JavaCall::callVoid(bridge(), "showAID", "(Z)V", show); }

void AdBridge::showAppProm() { JavaCall::callVoid(bridge(), "showAppProm", "()V"); }

void AdBridge::showAdColony(int requestCode) {
    JavaCall::callVoid(bridge(), "showAdColony", "(I)V", requestCode);
}

void AdBridge::showUnityAds(int requestCode) {
    JavaCall::callVoid(bridge(), "showUnityAds", "(I)V", requestCode);
}

bool AdBridge::isReadyAdColony() {
    // The leading false is the fallback, so a failed Java call counts as no ad being ready.
    return JavaCall::callBool(false, bridge(), "isReadyAdColony", "()Z");
}

bool AdBridge::isReadyUnityAds() {
    return JavaCall::callBool(false, bridge(), "isReadyUnityAds", "()Z");
}
