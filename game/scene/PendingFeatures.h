#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The calls the cage screen and the thanks popup make into features this build does not have
// yet: camera mode, the background animals, the news icons and the present box, the petting
// popups, the tutorial, and the shop's food and buy popups. Each writes a log line naming the call
// it stands for and shows nothing; the calls made on every refresh log only their first time. The
// issue that builds a feature makes its function here the real call.
class PendingFeatures {
public:
    using ItemBought = std::function<void(int itemNo, int count, int price, bool isNormalCoin)>;

    // --- Background animals -----------------------------------------------------------------
    static void startOutsideAnimals(engine::Node* cageLayer);
    static void createNuko(engine::Node* cageLayer, int catType);

    // --- News icons and present box ---------------------------------------------------------
    static void createNewsIcons(engine::Node* buttonLayer);
    static void updateNewsIcon(engine::Node* buttonLayer);
    static void createPresentBox(engine::Node* menuLayer);
    static void mirrorPresentBox(engine::Node* presentBox, bool mirrored);
    static void onPresentMovieComplete(int network, int event, int requestCode);

    // --- Petting ----------------------------------------------------------------------------
    static void showFureaiPopup(int hamsterId);
    static void showFureaiHamSelectPopup(const std::vector<int>& actionIds);

    // --- Tutorial ---------------------------------------------------------------------------
    static void startTutorial();
    static void runNextTutorial();
    static void createTutorialFureaiTap(engine::Node* screen);

    // --- Shop popups ------------------------------------------------------------------------
    // FillFoodPopup::createWithParam(page, confirm) and show().
    static void showFillFoodPopup(int page, std::function<void()> onConfirm);
    // BuyConfirmPopup::createWithParam(itemNo, bought) and show(); `onBought` hears only the
    // purchases the balance and the owning limit allow.
    static void showBuyConfirmPopup(int itemNo, ItemBought onBought);

    // The calls that log only once remember that they did; tests start afresh.
    static void resetLogOnce();

    PendingFeatures() = delete;
};
