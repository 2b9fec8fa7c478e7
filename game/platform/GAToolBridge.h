#pragma once

#include <string>

// The analytics service on the Java side (names and details: TrackingController).
class GAToolBridge {
public:
    static void sendScreen(const std::string& screenName);
    static void sendEvent(const std::string& category, const std::string& action,
                          const std::string& label, const std::string& detail, int value);

    GAToolBridge() = delete;
};
