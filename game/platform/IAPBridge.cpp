/*
 * Starts purchases and reads price texts through the Java bridge. purchase returns nothing, so the
 * request code is what ties a later result to its call.
 */
#include "game/platform/IAPBridge.h"

#include "game/platform/JavaCall.h"
#include "game/platform/PlatformConstants.h"

void IAPBridge::purchase(const std::string& productId, int requestCode) {
    JavaCall::callVoid(PlatformConstants::NATIVE_BRIDGE_CLASS, "purchase", "(Ljava/lang/String;I)V",
                       productId, requestCode);
}

// An exception in Java also gives an empty text.
std::string IAPBridge::getPriceText(const std::string& productId) {
    return JavaCall::callString(PlatformConstants::NATIVE_BRIDGE_CLASS, "getPriceText",
                                "(Ljava/lang/String;)Ljava/lang/String;", productId);
}
