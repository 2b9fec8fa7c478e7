#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Scene.h"

// The screens, by number: what the navigator makes and the header is built for.
enum _e_screen_name_ {
    SCREEN_NAME_MAIN = 0,
    SCREEN_NAME_MENU = 1,
    SCREEN_NAME_CAMERA = 2,
    SCREEN_NAME_SHOP = 3,
    SCREEN_NAME_HELP = 4,
    SCREEN_NAME_HAM_LIST = 5,
    SCREEN_NAME_HAM_DETAIL = 6,
    SCREEN_NAME_ALBUM = 7,
    SCREEN_NAME_ACTION_LIST = 8,
    SCREEN_NAME_ITEM = 9,
    SCREEN_NAME_LAYOUT = 10,
    SCREEN_NAME_HELP_DETAIL = 11,
    SCREEN_NAME_MAX = 12,
};

// The shop's tabs.
enum _e_shop_select_tab {
    SHOP_TAB_FOOD = 0,
    SHOP_TAB_HOBBY = 1,
    SHOP_TAB_HAMSTER = 2,
    SHOP_TAB_EXCHANGE = 3,
    SHOP_TAB_MAX = 4,
};

// The owned-items screen's tabs.
enum _e_item_select_tab {
    ITEM_TAB_FOOD = 0,
    ITEM_TAB_HOBBY = 1,
    ITEM_TAB_MAX = 2,
};

// What a screen is made with. Each screen reads the fields it takes and ignores the rest.
struct ScreenArgs {
    int tab = 0;                   // shop, owned items: the first tab
    int id = 0;                    // hamster detail, album, action list: the hamster; help detail
    bool restoreScroll = false;    // hamster list: back where it was scrolled
    bool capacityMessage = false;  // shop: the cage-capacity notice
    bool foodMessage = false;      // shop: the food notice
    int itemNo = 0;                // layout editor: the item picked at the start (0: none)
    bool openTab = false;          // layout editor: the item's tab opened
    bool askFood = false;          // layout editor: the food question asked
    engine::Vec2 cagePosition;     // cage, layout editor: where the cage layer starts
    bool cameraMode = false;       // cage: camera mode
    bool showCageFull = false;     // cage: the "cage is full" notice

    static ScreenArgs cage(const engine::Vec2& cagePosition = engine::Vec2::ZERO,
                           bool showCageFull = false);
    static ScreenArgs camera(const engine::Vec2& cagePosition = engine::Vec2::ZERO);
    static ScreenArgs shop(int tab, bool capacityMessage = false, bool foodMessage = false);
    static ScreenArgs items(int tab);
    static ScreenArgs layout(int itemNo, bool openTab, bool askFood,
                             const engine::Vec2& cagePosition);
    static ScreenArgs hamList(bool restoreScroll);
    static ScreenArgs hamster(int hamsterId);
};

// The one way to reach another screen. Each screen registers its factory under its screen
// number (_e_screen_name_) when the program starts; the header's move buttons, the back key and
// every link of a screen or popup ask for a screen here, so nothing below the screens includes
// one. Asking for a screen that is not registered writes one log line and gives no scene, and
// the caller stays where it is.
class ScreenNavigator {
public:
    using Factory = std::function<engine::RefPtr<engine::Scene>(const ScreenArgs&)>;

    static ScreenNavigator* getInstance();

    // --- Registration -----------------------------------------------------------------------
    void registerScreen(int screen, Factory factory);
    bool isRegistered(int screen) const;

    // --- Going ------------------------------------------------------------------------------
    // The screen's new scene; null for an unknown screen, or one that could not be built.
    engine::RefPtr<engine::Scene> createScene(int screen, const ScreenArgs& args = {}) const;
    // createScene, then changeScene with the standard fade; false when there was no scene.
    bool goTo(int screen, const ScreenArgs& args = {}) const;

    // --- The coin purchase popup ------------------------------------------------------------
    // Its opener returns false when it showed nothing.
    void setPurchasePopup(std::function<bool()> show);
    bool showPurchasePopup() const;

private:
    ScreenNavigator() = default;

    std::map<int, Factory> screens_;
    std::function<bool()> showPurchasePopup_;
};
