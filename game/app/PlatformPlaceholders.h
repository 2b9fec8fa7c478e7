#pragma once

#include <string>

#include "engine/scene/Node.h"

// Calls into the sound, remote configuration, advertising, tracking and native bridge services
// that this build does not have yet. Each one writes a log line naming the call it stands for
// and returns the service's own fallback, so the screens behave as they would with the
// service missing. Call sites name the real operation; when a service arrives its forwarder
// here becomes the real call.
class PlatformPlaceholders {
public:
    // AudioManager
    static void pauseBGM();
    static void resumeBGM();
    static void playBGM(int bgm);
    static void playSE(int se);

    // Config (remote configuration): the fallbacks of an absent document.
    static void requestConfig();
    static bool configBool(const std::string& section, const std::string& key);
    static int configInt(const std::string& section, const std::string& key);

    // VersionUpManager, NativeReceiver, CommonBridge, ReviewManager
    static bool checkVersionUp();
    static void createNativeReceiver();
    static void initFello();
    static void resetReview();

    // AdManager
    static void initRectangle();
    static void showRectangle(bool show);
    static void showAid();

    // TrackingController
    static void sendScreenTracking(int screenType, const std::string& label);
    static void sendEventTracking(int eventType);

    // The engine's armature data manager and layout loader
    static void addArmatureFile(const std::string& file);
    static engine::RefPtr<engine::Node> loadLayout(const std::string& fileName);

    PlatformPlaceholders() = delete;
};
