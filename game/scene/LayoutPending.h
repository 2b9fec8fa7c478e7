#pragma once

#include <functional>

#include "engine/base/Vec2.h"

// The calls the layout editor makes into features this build does not have yet: the tutorial
// and the shop's buy confirmation. Each writes a log line naming the call it stands for and
// shows nothing. The issue that builds a feature makes its function here the real call.
class LayoutPending {
public:
    using Decide = std::function<void(int itemNo, int count, int price, bool isNormalCoin)>;
    using Cancel = std::function<void(int itemNo)>;

    // --- Tutorial ---------------------------------------------------------------------------
    // TutorialManager::runNextTutorial().
    static void runNextTutorial();
    // TutorialManager::removePointing().
    static void removePointing();
    // Where the touch last seen by the tutorial's overlay (TutorialManager::getNowPopup())
    // began; false while no overlay is shown.
    static bool getTutorialTouchLocation(engine::Vec2& location);

    // --- Shop -------------------------------------------------------------------------------
    // BuyConfirmPopup::createWithParam(itemNo, decide, cancel)->show(); neither is ever called.
    static void showBuyConfirmPopup(int itemNo, Decide decide, Cancel cancel);

    LayoutPending() = delete;
};
