#pragma once

#include <optional>

// The engine's application callbacks: what happens at start, on going to the background and
// on coming back.
class AppDelegate {
public:
    struct GLContextAttrs {
        int redBits = 8;
        int greenBits = 8;
        int blueBits = 8;
        int alphaBits = 8;
        int depthBits = 24;
        int stencilBits = 8;
    };

    // The GL surface the app asks for.
    static GLContextAttrs initGLContextAttrs() { return GLContextAttrs(); }

    // Configures the engine and runs the splash screen; false when the first scene cannot be
    // built.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // A fixed seed instead of the current time for srand48 and the engine's uniform source
    // (repeatable runs).
    void setRandomSeed(long seed) { randomSeed_ = seed; }
    // The seed the launch used (set, or the time of the launch); 0 before it.
    long getRandomSeed() const { return randomSeed_.value_or(0); }

    // The folders pictures, layouts, fonts and sounds are looked up in: the device language's
    // own pictures first (for a language other than Japanese), then the Japanese set, which
    // holds every picture, then the layouts, fonts and sounds.
    static void addSearchPaths();

private:
    void setDesignResolution();

    std::optional<long> randomSeed_;
};
