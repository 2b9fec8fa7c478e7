#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/ui/ScreenNavigator.h"

class CustomMenu;

// The move buttons; each button's node tag is 2600 + its number.
enum _e_move_btn_ {
    MOVE_BTN_MAIN = 0,
    MOVE_BTN_MENU = 1,
    MOVE_BTN_CAMERA = 2,
    MOVE_BTN_SHOP = 3,
    MOVE_BTN_HELP = 4,
    MOVE_BTN_HAM_LIST = 5,
    MOVE_BTN_HAM_DETAIL = 6,
    MOVE_BTN_ALBUM = 7,
    MOVE_BTN_ACTION_LIST = 8,
    MOVE_BTN_ITEM = 9,
    MOVE_BTN_LAYOUT = 10,
    MOVE_BTN_BACK = 11,
    MOVE_BTN_MAX = 12,
};

// Builds the header of every screen (the move buttons at the top left, a back button at the
// top right on detail screens, the coin and hamster panel on the main screens) and keeps its
// numbers up to date. One instance for the process.
class MenuController : public engine::Node {
public:
    // Column MOVE_BTN_MAX of a row of the button table: where the back button leads.
    static constexpr int kBackDestinationColumn = MOVE_BTN_MAX;

    static MenuController* getInstance();

    // --- Headers --------------------------------------------------------------------------
    void createHeaderMenu(engine::Node* node, int screen);
    void createHeaderMenuWithHamCount(engine::Node* node, int screen);
    void createHeaderMenuWithoutHamCount(engine::Node* node, int screen);
    void createHeaderMenuByCamera(engine::Node* node, int screen);
    void createCameraControlMenu(engine::Node* node);
    void createMoveMenu(engine::Node* node, int screen);
    void createBtn(engine::Node* node, int screen, int button);
    void createStatusMenu(engine::Node* node);

    // --- Counters -------------------------------------------------------------------------
    void updateFreeCoins(engine::Node* node);
    void updateChargeCoins(engine::Node* node);
    void updateHaveHamsterNum(engine::Node* node);
    void updateMaxHaveHamsterNum(engine::Node* node);

    // --- Handlers -------------------------------------------------------------------------
    void onMenuToMain(engine::Ref* sender);
    void onMenuToMenu(engine::Ref* sender);
    void onMenuToCamera(engine::Ref* sender);
    void onMenuToShop(engine::Ref* sender);
    void onMenuToHelp(engine::Ref* sender);
    void onMenuToHamList(engine::Ref* sender);
    void onMenuToHamDetail(engine::Ref* sender);
    void onMenuToAlbum(engine::Ref* sender);
    void onMenuToActionList(engine::Ref* sender);
    void onMenuToItem(engine::Ref* sender);
    void onMenuToLayout(engine::Ref* sender);
    void onMenuToBack(engine::Ref* sender);
    void onMenuSeedPlus(engine::Ref* sender);
    void onMenuHamPlus(engine::Ref* sender);
    void onMenuHamCount(engine::Ref* sender);

    // --- Tables ---------------------------------------------------------------------------
    // The slot of `button` on `screen` (0: not shown), or the back destination for column 12.
    static int getMenuBtnList(int screen, int column);
    static const char* getBtnFileName(int button);
    int getCurrentScreen() const { return currentScreen_; }

private:
    using Handler = void (MenuController::*)(engine::Ref*);
    static const Handler _btn_selector[MOVE_BTN_MAX];

    MenuController() = default;

    // The panel item (the status menu's item) below `node`, or null.
    static engine::Node* statusPanelItem(engine::Node* node);
    // Shows `value` in the label `tag` of the panel; `remembered` skips an unchanged value.
    void updateStatusLabel(engine::Node* node, int tag, int value, const char* format,
                           int& remembered, float x, float yBelowTop, bool rightAligned);
    engine::RefPtr<CustomMenu> createStatusButton(const std::string& image, Handler handler,
                                                  bool overlay);
    static void addStatusButton(engine::Node* parent, engine::RefPtr<CustomMenu> menu,
                                const engine::Vec2& position, int z, int tag);
    static float cageScrollX(bool includeLayoutEditor);

    int currentScreen_ = SCREEN_NAME_MAIN;
    int shownFreeCoins_ = 0;
    int shownChargeCoins_ = 0;
    int shownHaveHamsters_ = 0;
    int shownMaxHamsters_ = 0;
};
