#pragma once

#include <string>

#include "engine/scene/Node.h"

// Calls into services this build does not have yet: the review prompt, the armature data
// manager and the layout loader. Each writes a log line naming the call it stands for and
// returns the service's own fallback. Call sites name the real operation; when a service
// arrives, its forwarder here becomes the real call.
class PlatformPlaceholders {
public:
    // ReviewManager::resetReview
    static void resetReview();
    // The engine's armature data manager: registers an armature file.
    static void addArmatureFile(const std::string& file);
    // The engine's layout loader: the node tree of a layout file; null when there is none.
    static engine::RefPtr<engine::Node> loadLayout(const std::string& fileName);

    PlatformPlaceholders() = delete;
};
