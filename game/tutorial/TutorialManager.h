#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "game/util/TutorialState.h"

namespace engine {
class Node;
}

// Runs the main tutorial script and the short petting script. The screens call it at their
// fixed moments; it reaches into them only through the node tags they fix and the navigator.
// The stored checkpoint and the finished check are TutorialState's.
//
// The scripts have no steps yet: every call below is a no-op that writes one log line naming
// itself (removePointing, asked on every tab press, only its first time), so the screens'
// calls stay in place for the steps to fill in.
class TutorialManager {
public:
    static TutorialManager* getInstance();

    // --- Main script ------------------------------------------------------------------------
    // Step 0, then the first step.
    void startTutorial();
    // Advances the main script on the next frame.
    void runNextTutorial();
    // The running scene waits `seconds`, then runNextTutorial().
    void createWait(float seconds);

    // --- Petting script ---------------------------------------------------------------------
    // Advances the petting script on the next frame.
    void runNextFureaiTutorial();
    // The cage screen's petting hint, shown once the main script is over and petting is not.
    void createTutorialFureaiTap(engine::Node* screen);

    // --- Overlays and pointers --------------------------------------------------------------
    // The explanation overlay on the running scene; null while none is shown.
    engine::Node* getNowPopup() const;
    // Where the touch last begun on the overlay was; false while no overlay is shown.
    bool getNowTouchLocation(engine::Vec2& location) const;
    void removePopup();
    // Takes the pointers off the running scene.
    void removePointing();
    // A pointer on `button` (the hamster list's album button of the tutorial hamster).
    void createAlbumBtnPointing(engine::Node* button);

    // The calls that log once remember that they did; tests start afresh.
    void resetLogOnce();

private:
    TutorialManager() = default;
    void notRunYet(const std::string& call, bool once = false) const;
};
