/*
 * Tells the shared navigator how to build the screens, so that code elsewhere can open one by
 * number without including its class. What it stores are small functions: a scene is made only
 * when the navigator calls one with a ScreenArgs. That one struct carries the options of all these
 * screens, and each function picks out the fields its screen needs. The last part hands callbacks
 * to the platform entry, the tutorial and the petting view in the same way.
 */
#include "game/app/AppScreens.h"

#include <string>

#include "game/app/NativeBridgeEntries.h"
#include "game/platform/NativeEntries.h"
#include "game/popup/FureaiPopup.h"
#include "game/popup/PurchasePopup.h"
#include "game/scene/album/AlbumScene.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/help/HelpDetailScene.h"
#include "game/scene/help/HelpScene.h"
#include "game/scene/items/ItemScene.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/scene/library/ActionListScene.h"
#include "game/scene/library/HamDetailScene.h"
#include "game/scene/library/HamListScene.h"
#include "game/scene/menu/MenuScene.h"
#include "game/scene/shop/ShopScene.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScreenNavigator.h"

void AppScreens::registerAll() {
    ScreenNavigator* navigator = ScreenNavigator::getInstance();

    navigator->registerScreen(SCREEN_NAME_MAIN, [](const ScreenArgs& args) {
        return MainScene::createScene(false, args.cagePosition, args.showCageFull);
    });
    // The camera is the cage scene with its first flag set. It keeps the cage position but passes
    // a fixed false for the last flag, so showCageFull has no effect here.
    navigator->registerScreen(SCREEN_NAME_CAMERA, [](const ScreenArgs& args) {
        return MainScene::createScene(true, args.cagePosition, false);
    });
    navigator->registerScreen(SCREEN_NAME_SHOP, [](const ScreenArgs& args) {
        return ShopScene::createScene(args.tab, args.capacityMessage, args.foodMessage);
    });
    navigator->registerScreen(
        SCREEN_NAME_ITEM, [](const ScreenArgs& args) { return ItemScene::createScene(args.tab); });
    // The arguments go by position, and the cage position comes last here, while the cage scene
    // takes it second.
    navigator->registerScreen(SCREEN_NAME_LAYOUT, [](const ScreenArgs& args) {
        return LayoutScene::createScene(args.itemNo, args.openTab, args.askFood, args.cagePosition);
    });
    navigator->registerScreen(SCREEN_NAME_HAM_LIST, [](const ScreenArgs& args) {
        return HamListScene::createScene(args.restoreScroll);
    });
    // The same id field also serves the action list, the album and the help page below, so what it
    // refers to depends on the screen number.
    navigator->registerScreen(SCREEN_NAME_HAM_DETAIL, [](const ScreenArgs& args) {
        return HamDetailScene::createScene(args.id);
    });
    navigator->registerScreen(SCREEN_NAME_ACTION_LIST, [](const ScreenArgs& args) {
        return ActionListScene::createScene(args.id);
    });
    navigator->registerScreen(
        SCREEN_NAME_ALBUM, [](const ScreenArgs& args) { return AlbumScene::createScene(args.id); });
    // The coin purchase popup, over whichever screen asks for it (header "+", seed offers).
    navigator->setPurchasePopup([]() {
        engine::RefPtr<PurchasePopup> popup = PurchasePopup::create();
        // False tells the caller that no popup came up.
        if (!popup) {
            return false;
        }
        popup->show();
        return true;
    });

    navigator->registerScreen(SCREEN_NAME_MENU,
                              [](const ScreenArgs&) { return MenuScene::createScene(); });
    navigator->registerScreen(SCREEN_NAME_HELP,
                              [](const ScreenArgs&) { return HelpScene::createScene(); });
    // The help page's topic is the id.
    navigator->registerScreen(SCREEN_NAME_HELP_DETAIL, [](const ScreenArgs& args) {
        return HelpDetailScene::createScene(args.id);
    });

    // The function checks the tutorial itself, so a call that arrives before the tutorial is
    // finished has no effect.
    NativeEntries::setChangeLodingScene(&changeLodingScene);
    // The editor keeps its own copy of the tutorial state while the tutorial runs inside it.
    TutorialManager::getInstance()->setStateWriter(&LayoutScene::setTutorialState);
    // The petting tour runs in the tutorial, above the popups: the petting view calls it here.
    FureaiPopup::setTutorialStep([] { TutorialManager::getInstance()->runNextFureaiTutorial(); });
}
