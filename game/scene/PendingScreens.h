#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Scene.h"

// The screens this build reaches but does not have yet. Each function stands for the
// screen's createScene with the same arguments: it writes a log line naming the screen and
// returns null, and callers then stay where they are. The issue that builds a screen makes its
// function here return the real scene.
class PendingScreens {
public:
    static engine::RefPtr<engine::Scene> createMenuScene();
    static engine::RefPtr<engine::Scene> createHelpScene();
    static engine::RefPtr<engine::Scene> createHamListScene(bool restoreScroll);
    static engine::RefPtr<engine::Scene> createHamDetailScene(int hamsterId);
    static engine::RefPtr<engine::Scene> createAlbumScene(int hamsterId);
    static engine::RefPtr<engine::Scene> createActionListScene(int hamsterId);
    static engine::RefPtr<engine::Scene> createShopScene(int tab, bool capacityMessage,
                                                         bool foodMessage);
    static engine::RefPtr<engine::Scene> createItemScene(int tab);
    static engine::RefPtr<engine::Scene> createLayoutScene(int itemNo, bool openTab, bool askFood,
                                                           const engine::Vec2& cagePosition);
    // The coin purchase popup (a BasePopup that shows itself); false when it does not exist.
    static bool showPurchasePopup();

    PendingScreens() = delete;
};
