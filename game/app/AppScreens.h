#pragma once

// Wires the screens into the layers below them when the program starts: every screen's
// factory is registered with the navigator under its screen number (the screens this build
// does not have yet as pending, here and nowhere else), the platform's reload entry is given
// the loading screen, and the petting view its tour. Safe to call more than once.
class AppScreens {
public:
    static void registerAll();

    AppScreens() = delete;
};
