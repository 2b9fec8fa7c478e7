#pragma once

#include "engine/base/Vec2.h"

// The calls the layout editor makes into a feature this build does not have yet: the
// tutorial. Each writes a log line naming the call it stands for and shows nothing; the
// tutorial's issue makes each the real call.
class LayoutPending {
public:
    // --- Tutorial ---------------------------------------------------------------------------
    // TutorialManager::runNextTutorial().
    static void runNextTutorial();
    // TutorialManager::removePointing().
    static void removePointing();
    // Where the touch last seen by the tutorial's overlay (TutorialManager::getNowPopup())
    // began; false while no overlay is shown.
    static bool getTutorialTouchLocation(engine::Vec2& location);

    LayoutPending() = delete;
};
