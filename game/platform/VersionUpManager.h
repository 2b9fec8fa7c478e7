#pragma once

// Notices the first start of a newer app version.
class VersionUpManager {
public:
    // True once per new version code (from the platform): stores it in "old_version" and
    // starts the review prompt over.
    static bool checkVersionUp();

    VersionUpManager() = delete;

private:
    static void resetReview();
};
