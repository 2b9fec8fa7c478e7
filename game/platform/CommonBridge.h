#pragma once

#include <string>

// Device facts, storage and the Java-side service that starts after the tutorial.
class CommonBridge {
public:
    // True without a Java side.
    static bool isTablet();
    static void initFello();
    // 0 without a Java side.
    static int getVersionCode();
    // Empty without a Java side.
    static std::string getExternalStorageDirectory();
    static void mkdirs(const std::string& path);
    static void updateGallery(const std::string& path);

    CommonBridge() = delete;
};
