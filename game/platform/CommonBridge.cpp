/*
 * Passes device, version and storage requests to static Java methods, spread over three classes.
 * Each method makes one JavaCall with a fixed signature and keeps no result, so asking again calls
 * Java again.
 */
#include "game/platform/CommonBridge.h"

#include "game/platform/JavaCall.h"
#include "game/platform/PlatformConstants.h"

bool CommonBridge::isTablet() {
    // The first argument is the answer used when the call fails or throws, here true.
    return JavaCall::callBool(true, PlatformConstants::NATIVE_BRIDGE_CLASS, "isTablet", "()Z");
}

void CommonBridge::initFello() {
    JavaCall::callVoid(PlatformConstants::NATIVE_BRIDGE_CLASS, "initFello", "()V");
}

int CommonBridge::getVersionCode() {
    // This one goes to the activity class, not the native bridge.
    return JavaCall::callInt(0, PlatformConstants::APP_ACTIVITY_CLASS, "getVersionCode", "()I");
}

std::string CommonBridge::getExternalStorageDirectory() {
    return JavaCall::callString(PlatformConstants::FILE_UTIL_CLASS, "getExternalStorageDirectory",
                                "()Ljava/lang/String;");
}

void CommonBridge::mkdirs(const std::string& path) {
    JavaCall::callVoid(PlatformConstants::FILE_UTIL_CLASS, "mkdirs", "(Ljava/lang/String;)V", path);
}

void CommonBridge::updateGallery(const std::string& path) {
    JavaCall::callVoid(PlatformConstants::FILE_UTIL_CLASS, "updateGallery", "(Ljava/lang/String;)V",
                       path);
}
