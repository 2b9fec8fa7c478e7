#pragma once

// The wire to the Java side in one place: class paths (the package is a build setting),
// request codes echoed back in results, and the keys the native entries read.
#ifndef HAMCAGE_JAVA_PACKAGE_PATH
#error "HAMCAGE_JAVA_PACKAGE_PATH must name the Java package path, for example net/hamcage/app"
#endif

namespace PlatformConstants {

constexpr const char* NATIVE_BRIDGE_CLASS = HAMCAGE_JAVA_PACKAGE_PATH "/NativeBridge";
constexpr const char* APP_ACTIVITY_CLASS = HAMCAGE_JAVA_PACKAGE_PATH "/AppActivity";
constexpr const char* FILE_UTIL_CLASS = HAMCAGE_JAVA_PACKAGE_PATH "/FileUtil";
constexpr const char* RECTANGLE_AD_CLASS = HAMCAGE_JAVA_PACKAGE_PATH "/RectangleAd";
// Only on the desktop: the stand-in's configuration and its queue of results.
constexpr const char* DESKTOP_PLATFORM_CLASS = HAMCAGE_JAVA_PACKAGE_PATH "/DesktopPlatform";

// Request codes
constexpr int REQUEST_CODE_PURCHASE = 0;
constexpr int REQUEST_CODE_PRESENT_BOX_MOVIE = 500;
constexpr int REQUEST_CODE_TWITTER_ALBUM = 1000;
constexpr int REQUEST_CODE_TWITTER_ACTION = 1001;
constexpr int REQUEST_CODE_TWITTER_CAMERA = 1002;
constexpr int REQUEST_CODE_TWITTER_FUREAI = 1003;

}  // namespace PlatformConstants
