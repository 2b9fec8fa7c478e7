/*
 * Single place through which callers obtain the scenes they move to. Screens that exist are
 * created by their own class with the arguments passed straight on; the others go through one
 * helper that logs the name and yields null. Callers must therefore test the result before
 * changing scene.
 */
#include "game/scene/PendingScreens.h"

#include "engine/base/Log.h"
#include "game/scene/ItemScene.h"
#include "game/scene/LayoutScene.h"
#include "game/scene/ShopScene.h"
#include "game/scene/library/ActionListScene.h"
#include "game/scene/library/HamDetailScene.h"
#include "game/scene/library/HamListScene.h"

namespace {

// The null result is the signal to stay on the current screen, so a caller needs no separate way
// to ask whether a screen exists.
engine::RefPtr<engine::Scene> notBuilt(const char* call) {
    engine::log("PendingScreens: %s is not built yet; staying on this screen", call);
    return nullptr;
}

}  // namespace

engine::RefPtr<engine::Scene> PendingScreens::createMenuScene() {
    return notBuilt("MenuScene::createScene()");
}

engine::RefPtr<engine::Scene> PendingScreens::createHelpScene() {
    return notBuilt("HelpScene::createScene()");
}

engine::RefPtr<engine::Scene> PendingScreens::createHamListScene(bool restoreScroll) {
    return HamListScene::createScene(restoreScroll);
}

engine::RefPtr<engine::Scene> PendingScreens::createHamDetailScene(int hamsterId) {
    return HamDetailScene::createScene(hamsterId);
}

engine::RefPtr<engine::Scene> PendingScreens::createAlbumScene(int) {
    return notBuilt("AlbumScene::createScene(id)");
}

engine::RefPtr<engine::Scene> PendingScreens::createActionListScene(int hamsterId) {
    return ActionListScene::createScene(hamsterId);
}

engine::RefPtr<engine::Scene> PendingScreens::createShopScene(int tab, bool capacityMessage,
                                                              bool foodMessage) {
    // The result is passed on unchanged, so a null from the scene's own createScene reaches the
    // caller just as an unbuilt screen does.
    return ShopScene::createScene(tab, capacityMessage, foodMessage);
}

engine::RefPtr<engine::Scene> PendingScreens::createItemScene(int tab) {
    return ItemScene::createScene(tab);
}

engine::RefPtr<engine::Scene> PendingScreens::createLayoutScene(int itemNo, bool openTab,
                                                                bool askFood,
                                                                const engine::Vec2& cagePosition) {
    return LayoutScene::createScene(itemNo, openTab, askFood, cagePosition);
}

bool PendingScreens::showPurchasePopup() {
    // Used here for its log line alone; the null scene is dropped and false tells the caller that
    // no popup appeared.
    notBuilt("PurchasePopup::create()");
    return false;
}
