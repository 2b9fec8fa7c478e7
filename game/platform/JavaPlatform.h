#pragma once

#include <string>

// Brings the Java side up for the game: the VM with the project's jar, the native entries,
// and on the desktop the stand-in's configuration and the once-a-frame collection of its
// results. Without a VM nothing here fails loudly: every bridge call takes its fallback.
class JavaPlatform {
public:
    struct Settings {
        bool enabled = true;
        std::string libjvmPath;     // empty: $JAVA_HOME, then the Debian JDK folders
        std::string classPath;      // the jar of the Java side
        std::string saveDirectory;  // the desktop's calls log and external storage
        bool failing = false;       // desktop: purchases fail, movies not ready, posts cancelled
    };

    // Starts the VM (once per process), registers the native entries, configures the
    // desktop stand-in and schedules the collection of results. Whether the Java side runs.
    static bool start(const Settings& settings);
    static bool isRunning();
    // Whether the desktop stand-in answered its configuration.
    static bool hasDesktopSide();

    // Points the desktop stand-in at another save directory or failure setting; results
    // still waiting are dropped.
    static void configureDesktop(const std::string& saveDirectory, bool failing);
    // Asks the desktop stand-in for the results that are due; they reach the observers now.
    static void deliverPendingResults();
    // Collects results at the start of every frame's updates; again after a director reset.
    static void schedulePolling();

    JavaPlatform() = delete;
};
