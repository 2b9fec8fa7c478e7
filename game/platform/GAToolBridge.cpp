/*
 * Hands screen names and events to the analytics code in Java, unchanged and without waiting for
 * an answer. A failed call is dropped, so tracking cannot stop the game.
 */
#include "game/platform/GAToolBridge.h"

#include "game/platform/JavaCall.h"
#include "game/platform/PlatformConstants.h"

void GAToolBridge::sendScreen(const std::string& screenName) {
    JavaCall::callVoid(PlatformConstants::NATIVE_BRIDGE_CLASS, "sendScreen",
                       "(Ljava/lang/String;)V", screenName);
}

void GAToolBridge::sendEvent(const std::string& category, const std::string& action,
                             const std::string& label, const std::string& detail, int value) {
    // The signature lists four strings and an int, in the order of the arguments.
    JavaCall::callVoid(PlatformConstants::NATIVE_BRIDGE_CLASS, "sendEvent",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                       "String;I)V",
                       category, action, label, detail, value);
}
