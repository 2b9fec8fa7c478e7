#pragma once

// Calls into a service this build does not have yet: the review prompt. It writes a log line
// naming the call it stands for. The call site names the real operation; when the service
// arrives, this forwarder becomes the real call.
class PlatformPlaceholders {
public:
    // ReviewManager::resetReview
    static void resetReview();

    PlatformPlaceholders() = delete;
};
