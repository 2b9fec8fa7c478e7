/*
 * Builds the header of the screens, made of move buttons and a panel of coin and hamster counts,
 * and turns taps on it into screen changes. One table says which buttons a screen shows and in
 * which slot, and a second gives each button its handler. A single controller serves all screens;
 * it remembers which screen last got a header and which counter values were last shown. The
 * handlers that lead somewhere check the tutorial state first and drop a tap it does not allow.
 */
#include "game/ui/MenuController.h"

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/platform/TrackingController.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"
#include "game/util/StringUtil.h"
#include "game/util/TutorialState.h"

namespace {

using namespace UiConstants;

// Owns the one controller. Button callbacks hold it as a plain pointer, so it must outlive every
// header it has built.
engine::RefPtr<MenuController> g_instance;

// Indexed by button number, in the same order as the handler table and the columns of the slot
// table; a new button needs an entry at the same place in all three.
const char* const g_btn_filename[MOVE_BTN_MAX] = {
    "Menu/menu_btn_cage.png", "Menu/menu_btn_menu.png",   "Menu/menu_btn_camera.png",
    "Menu/menu_btn_back.png", "Menu/menu_btn_back.png",   "Menu/menu_btn_back.png",
    "Menu/menu_btn_back.png", "Menu/menu_btn_back.png",   "Menu/menu_btn_back.png",
    "Menu/menu_btn_back.png", "Menu/menu_btn_layout.png", "Menu/menu_btn_back.png",
};

// Per screen: the slot of each move button (0: not shown), then where the back button leads.
const int g_menu_btn_list[SCREEN_NAME_MAX][MOVE_BTN_MAX + 1] = {
    // cage menu camera shop help list detail album action item layout back | back to
    {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // cage screen
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // menu screen
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // camera mode
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0},  // shop
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // help
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // hamster list
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 5},  // hamster detail
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 5},  // album
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 5},  // action list
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0},  // owned items
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // layout editor
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4},  // help detail
};

constexpr const char* kStatusPanelPicture = "Menu/ham_count.png";
constexpr const char* kPlusPicture = "Menu/btn_plus.png";
constexpr const char* kAreaPicture = "Menu/ham_count_area_btn.png";
constexpr const char* kCounterFont = "uzura.ttf";
constexpr float kCounterFontSize = 24.0f;
constexpr float kMargin = 10.0f;
constexpr int kFirstHamsterId = 1;

int tutorialState() { return TutorialState::getState(); }

bool tutorialFinished() { return TutorialState::isFinished(); }

void goTo(int screen, const ScreenArgs& args = {}) {
    ScreenNavigator::getInstance()->goTo(screen, args);
}

// Guards every read of the slot table, whose rows are the screen numbers.
bool isValidScreen(int screen) { return screen >= 0 && screen < SCREEN_NAME_MAX; }

}  // namespace

// Indexed like the pictures. Holding the handlers as member pointers lets the back button look up
// and run another button's handler when it is tapped.
const MenuController::Handler MenuController::_btn_selector[MOVE_BTN_MAX] = {
    &MenuController::onMenuToMain,       &MenuController::onMenuToMenu,
    &MenuController::onMenuToCamera,     &MenuController::onMenuToShop,
    &MenuController::onMenuToHelp,       &MenuController::onMenuToHamList,
    &MenuController::onMenuToHamDetail,  &MenuController::onMenuToAlbum,
    &MenuController::onMenuToActionList, &MenuController::onMenuToItem,
    &MenuController::onMenuToLayout,     &MenuController::onMenuToBack,
};

MenuController* MenuController::getInstance() {
    if (!g_instance) {
        // The pointer is set before init runs, so a call to getInstance from within init finds
        // this object and does not make another.
        g_instance = engine::RefPtr<MenuController>(new MenuController());
        g_instance->init();
    }
    return g_instance.get();
}

int MenuController::getMenuBtnList(int screen, int column) {
    // The column may also be the one for the back destination, which is no button. A bad screen or
    // column gives 0, the same answer as for a button that is not shown.
    if (!isValidScreen(screen) || column < 0 || column > kBackDestinationColumn) {
        return 0;
    }
    return g_menu_btn_list[screen][column];
}

const char* MenuController::getBtnFileName(int button) {
    // A bad number gives an empty name and not null, so the caller can build a string from the
    // result without a check.
    return button >= 0 && button < MOVE_BTN_MAX ? g_btn_filename[button] : "";
}

// --- Headers ------------------------------------------------------------------------------

void MenuController::createHeaderMenu(engine::Node* node, int screen) {
    // A screen without a case of its own gets both the panel and the move buttons. An out-of-range
    // number also ends up there: the panel is made, but createBtn refuses to add buttons.
    switch (screen) {
        case SCREEN_NAME_CAMERA:
            createHeaderMenuByCamera(node, screen);
            break;
        case SCREEN_NAME_HELP:
        case SCREEN_NAME_LAYOUT:
        case SCREEN_NAME_HELP_DETAIL:
            createHeaderMenuWithoutHamCount(node, screen);
            break;
        default:
            createHeaderMenuWithHamCount(node, screen);
            break;
    }
}

void MenuController::createHeaderMenuWithHamCount(engine::Node* node, int screen) {
    createStatusMenu(node);
    createMoveMenu(node, screen);
}

void MenuController::createHeaderMenuWithoutHamCount(engine::Node* node, int screen) {
    createMoveMenu(node, screen);
}

void MenuController::createHeaderMenuByCamera(engine::Node* node, int screen) {
    createCameraControlMenu(node);
    createMoveMenu(node, screen);
}

void MenuController::createCameraControlMenu(engine::Node*) {}

void MenuController::createMoveMenu(engine::Node* node, int screen) {
    // Tries every button and leaves it to createBtn to skip those whose slot is 0.
    for (int button = 0; button < MOVE_BTN_MAX; ++button) {
        createBtn(node, screen, button);
    }
}

void MenuController::createBtn(engine::Node* node, int screen, int button) {
    if (!node || !isValidScreen(screen) || button < 0 || button >= MOVE_BTN_MAX) {
        return;
    }
    // Stored before the slot test, so it is set even by a button the screen does not show. The
    // plus buttons read it later to choose the event they report.
    currentScreen_ = screen;
    const int slot = g_menu_btn_list[screen][button];
    if (slot < 1) {
        return;
    }
    const bool isBack = button == MOVE_BTN_BACK;
    // The back button carries the number of the button it stands in for. On the hamster detail
    // screen the destination is 5, so onMenuToBack later finds 5 in the tag and runs the hamster
    // list handler. No screen with a back button shows its destination's own button, so the two
    // never share a tag.
    const int tag =
        kMoveButtonTagBase + (isBack ? g_menu_btn_list[screen][kBackDestinationColumn] : button);
    const Handler handler = _btn_selector[button];
    engine::RefPtr<CustomMenu> menu =
        CustomMenu::create(getFilePath(g_btn_filename[button]),
                           [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
    if (!menu) {
        engine::log("MenuController: no picture for move button %d", button);
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = menu->getRect().size;
    // Positions are centres. The back button keeps to the right margin and its slot only says that
    // it is shown. The others line up from the left, which needs pictures of equal width: at a
    // width of 100, slot 1 is centred at 60 and slot 2 at 50 + 100 + 20 = 170, leaving a gap of
    // 10.
    const float x = isBack ? visible.width - size.width / 2.0f - kMargin
                           : size.width / 2.0f + (slot - 1) * size.width + slot * kMargin;
    menu->setPosition(x, visible.height - size.height / 2.0f - kMargin);
    menu->setIndexTag(tag);
    // The item has the tag because callbacks get the item as sender; the menu has it too, so the
    // node can find the button by it. The holder goes away when this method returns, and the menu
    // lives on as a child of the node.
    node->addChild(menu->getMenu(), kMoveButtonZ, tag);
}

// A missing picture gives a log line and null, which addStatusButton passes over, so the rest of
// the panel is still built.
engine::RefPtr<CustomMenu> MenuController::createStatusButton(const std::string& image,
                                                              Handler handler, bool overlay) {
    auto callback = [this, handler](engine::Ref* sender) { (this->*handler)(sender); };
    // The touch areas over the panel rows are invisible: their overlay has no alpha.
    engine::RefPtr<CustomMenu> menu =
        overlay ? CustomMenu::create(image, callback, engine::Color4B(0, 255, 0, 0))
                : CustomMenu::create(image, callback);
    if (!menu) {
        engine::log("MenuController: no picture %s for the status panel", image.c_str());
    }
    return menu;
}

void MenuController::addStatusButton(engine::Node* parent, engine::RefPtr<CustomMenu> menu,
                                     const engine::Vec2& position, int z, int tag) {
    if (!menu) {
        return;
    }
    menu->setPosition(position.x, position.y);
    menu->setIndexTag(tag);
    parent->addChild(menu->getMenu(), z, tag);
}

void MenuController::createStatusMenu(engine::Node* node) {
    if (!node) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The panel is itself a button. It uses overlay feedback with a clear colour because the scale
    // feedback would shrink the labels and plus buttons along with it on every press.
    engine::RefPtr<CustomMenu> panel = CustomMenu::create(
        getFilePath(kStatusPanelPicture), [this](engine::Ref* sender) { onMenuHamCount(sender); },
        engine::Color4B(0, 0, 0, 0));
    // The labels and plus buttons need the panel's item as their parent, so without it nothing
    // more is made here; the move buttons do not depend on it.
    if (!panel) {
        engine::log("MenuController: no picture for the status panel");
        return;
    }
    const engine::Size size = panel->getRect().size;
    panel->setPosition(visible.width - size.width / 2.0f - 40.0f,
                       visible.height - size.height / 2.0f - kMargin);
    node->addChild(panel->getMenu(), kStatusPanelZ, kStatusPanelTag);

    // The plus buttons are children of the item and placed in its coordinates, so they follow the
    // panel. The touch areas below are children of the node and placed from the top right of the
    // visible area.
    engine::Node* item = panel->getItem();
    addStatusButton(
        item, createStatusButton(getFilePath(kPlusPicture), &MenuController::onMenuSeedPlus, false),
        engine::Vec2(263.0f, 72.0f), kPlusZ, kCoinPlusTag);
    addStatusButton(
        item, createStatusButton(getFilePath(kPlusPicture), &MenuController::onMenuHamPlus, false),
        engine::Vec2(263.0f, 22.0f), kPlusZ, kHamsterPlusTag);
    engine::RefPtr<CustomMenu> coinArea =
        createStatusButton(getFilePath(kAreaPicture), &MenuController::onMenuSeedPlus, true);
    engine::RefPtr<CustomMenu> hamsterArea =
        createStatusButton(getFilePath(kAreaPicture), &MenuController::onMenuHamPlus, true);
    // The areas come only as a pair, since the size of the first places both. They lie 57 - 7 = 50
    // apart, the same distance as the plus buttons at 72 and 22.
    if (coinArea && hamsterArea) {
        const engine::Size area = coinArea->getRect().size;
        const float x = visible.width - area.width / 2.0f;
        const float y = visible.height - area.height / 2.0f;
        addStatusButton(node, coinArea, engine::Vec2(x, y - 7.0f), kAreaZ, kCoinAreaTag);
        addStatusButton(node, hamsterArea, engine::Vec2(x, y - 57.0f), kAreaZ, kHamsterAreaTag);
    }

    // These find the panel by its tag under the node, so they must come after it was added. The
    // new panel has no labels yet, and each call makes its own.
    updateFreeCoins(node);
    updateChargeCoins(node);
    updateHaveHamsterNum(node);
    updateMaxHaveHamsterNum(node);
}

// --- Counters -----------------------------------------------------------------------------

engine::Node* MenuController::statusPanelItem(engine::Node* node) {
    // The panel's tag belongs to the menu, and the menu's first child is the item that holds the
    // labels. A node without a panel gives null, which turns the counter updates into no-ops on
    // screens that show no counts.
    engine::Node* panel = node ? node->getChildByTag(kStatusPanelTag) : nullptr;
    if (!panel || panel->getChildren().empty()) {
        return nullptr;
    }
    return panel->getChildren().front().get();
}

void MenuController::updateStatusLabel(engine::Node* node, int tag, int value, const char* format,
                                       int& remembered, float x, float yBelowTop,
                                       bool rightAligned) {
    engine::Node* item = statusPanelItem(node);
    if (!item) {
        return;
    }
    auto* label = item->getChildByTag<engine::Label*>(tag);
    // Both tests are needed. The remembered value outlives the screen, so a fresh panel may have
    // no label although the value is the one shown last.
    if (label && value == remembered) {
        return;
    }
    const std::string text = formatString(format, value);
    if (label) {
        label->setString(text);
    } else {
        engine::RefPtr<engine::Label> created =
            createGameLabel(text, kCounterFont, kCounterFontSize);
        if (!created) {
            return;
        }
        created->setTextColor(engine::Color4B::WHITE);
        // The position is worked out once, from the width of the first text; later values change
        // only the text. Labels are placed by their centre, so a right-aligned one with x 123 and
        // a width of 80 is centred at 83 and ends at 123. The height is turned round because
        // yBelowTop counts down from the item's top while positions count up.
        const float width = created->getContentSize().width;
        created->setPosition(rightAligned ? x - width / 2.0f : x,
                             item->getContentSize().height - yBelowTop);
        item->addChild(created, kLabelZ, tag);
    }
    // Stored last, when the label carries the value; if no label could be made, the old value
    // stays.
    remembered = value;
}

void MenuController::updateFreeCoins(engine::Node* node) {
    // Zeros fill the number to six places, so 42 reads 000042, and a longer number is shown in
    // full.
    updateStatusLabel(node, kFreeCoinLabelTag, UserData::getInstance()->getFreeCoinNum(), "%06d",
                      shownFreeCoins_, 123.0f, 24.0f, true);
}

void MenuController::updateChargeCoins(engine::Node* node) {
    updateStatusLabel(node, kChargeCoinLabelTag, UserData::getInstance()->getChargeCoinNum(),
                      "%06d", shownChargeCoins_, 244.0f, 24.0f, true);
}

void MenuController::updateHaveHamsterNum(engine::Node* node) {
    updateStatusLabel(node, kHaveHamsterLabelTag, UserData::getInstance()->getHaveHamNum(), "%02d",
                      shownHaveHamsters_, 94.0f, 73.0f, false);
}

void MenuController::updateMaxHaveHamsterNum(engine::Node* node) {
    // Each page adds five places to a base of five: two pages give 5 * 2 + 5 = 15.
    const int capacity = 5 * UserData::getInstance()->getExtentionPages() + 5;
    updateStatusLabel(node, kMaxHamsterLabelTag, capacity, "%02d", shownMaxHamsters_, 231.0f, 73.0f,
                      false);
}

// --- Handlers -----------------------------------------------------------------------------

float MenuController::cageScrollX(bool includeLayoutEditor) {
    // The cage is looked up by tag on each call, as the controller keeps no pointer to a screen
    // that may since have been replaced.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return 0.0f;
    }
    engine::Node* screen = scene->getChildByTag(kMainSceneLayerTag);
    // The layout editor is searched only when the main screen is absent and the caller asked for
    // it. Where no cage is found the scroll is 0.
    if (!screen && includeLayoutEditor) {
        screen = scene->getChildByTag(kLayoutSceneLayerTag);
    }
    engine::Node* cage = screen ? screen->getChildByTag(kCageLayerTag) : nullptr;
    return cage ? cage->getPositionX() : 0.0f;
}

void MenuController::onMenuToMain(engine::Ref*) {
    const int state = tutorialState();
    // Besides the finished tutorial, the step that sends the player back to the cage lets this tap
    // through.
    if (state != TUTORIAL_STATE_FINISHED && state != TUTORIAL_STATE_BACK_TO_CAGE) {
        return;
    }
    // The scroll is read from the running scene before the change of screen is asked for, and goes
    // along as an argument.
    goTo(SCREEN_NAME_MAIN, ScreenArgs::cage(engine::Vec2(cageScrollX(true), 0.0f)));
}

void MenuController::onMenuToMenu(engine::Ref*) {
    const int state = tutorialState();
    if (state != TUTORIAL_STATE_FINISHED && state != TUTORIAL_STATE_BACK_TO_CAGE) {
        return;
    }
    goTo(SCREEN_NAME_MENU);
}

void MenuController::onMenuToCamera(engine::Ref*) {
    const int state = tutorialState();
    // The camera has a tutorial step of its own; the step back to the cage does not open it.
    if (state != TUTORIAL_STATE_FINISHED && state != TUTORIAL_STATE_CAMERA_BUTTON) {
        return;
    }
    // In the slot table only the cage screen shows the camera button, so the layout editor is left
    // out of the search.
    goTo(SCREEN_NAME_CAMERA, ScreenArgs::camera(engine::Vec2(cageScrollX(false), 0.0f)));
}

void MenuController::onMenuToShop(engine::Ref*) {
    if (tutorialFinished()) {
        goTo(SCREEN_NAME_SHOP, ScreenArgs::shop(SHOP_TAB_FOOD));
    }
}

void MenuController::onMenuToHelp(engine::Ref*) {
    if (tutorialFinished()) {
        goTo(SCREEN_NAME_HELP);
    }
}

void MenuController::onMenuToHamList(engine::Ref*) {
    if (tutorialFinished()) {
        goTo(SCREEN_NAME_HAM_LIST, ScreenArgs::hamList(true));
    }
}

void MenuController::onMenuToHamDetail(engine::Ref*) {
    if (tutorialFinished()) {
        // A header button knows of no particular hamster, so this screen opens on the first one,
        // as do the album and the action list.
        goTo(SCREEN_NAME_HAM_DETAIL, ScreenArgs::hamster(kFirstHamsterId));
    }
}

void MenuController::onMenuToAlbum(engine::Ref*) {
    if (tutorialFinished()) {
        goTo(SCREEN_NAME_ALBUM, ScreenArgs::hamster(kFirstHamsterId));
    }
}

void MenuController::onMenuToActionList(engine::Ref*) {
    if (tutorialFinished()) {
        goTo(SCREEN_NAME_ACTION_LIST, ScreenArgs::hamster(kFirstHamsterId));
    }
}

void MenuController::onMenuToItem(engine::Ref*) {
    if (tutorialFinished()) {
        goTo(SCREEN_NAME_ITEM, ScreenArgs::items(ITEM_TAB_FOOD));
    }
}

void MenuController::onMenuToLayout(engine::Ref*) {
    if (tutorialFinished()) {
        goTo(SCREEN_NAME_LAYOUT, ScreenArgs::layout(0, false, false, engine::Vec2::ZERO));
    }
}

void MenuController::onMenuToBack(engine::Ref* sender) {
    if (!tutorialFinished()) {
        return;
    }
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Undoes the sum made in createBtn. A sender that is no node gives -1, which the range test
    // refuses; the back button's own number is refused as well, since the handler would then call
    // itself without end.
    const int button = node ? node->getTag() - kMoveButtonTagBase : -1;
    // The back button runs another button's handler, never its own.
    if (button >= 0 && button < MOVE_BTN_MAX && button != MOVE_BTN_BACK) {
        (this->*_btn_selector[button])(sender);
    }
}

void MenuController::onMenuSeedPlus(engine::Ref*) {
    if (!tutorialFinished()) {
        return;
    }
    // Four screens report an event of their own; from the others the popup opens without one.
    switch (currentScreen_) {
        case SCREEN_NAME_MAIN:
            TrackingController::sendEventTracking(EVENT_MAIN_PURCHASE_POP);
            break;
        case SCREEN_NAME_MENU:
            TrackingController::sendEventTracking(EVENT_MENU_PURCHASE_POP);
            break;
        case SCREEN_NAME_SHOP:
            TrackingController::sendEventTracking(EVENT_SHOP_PURCHASE_POP);
            break;
        case SCREEN_NAME_ITEM:
            TrackingController::sendEventTracking(EVENT_ITEM_PURCHASE_POP);
            break;
        default:
            break;
    }
    ScreenNavigator::getInstance()->showPurchasePopup();
}

void MenuController::onMenuHamPlus(engine::Ref*) {
    if (!tutorialFinished()) {
        return;
    }
    if (currentScreen_ == SCREEN_NAME_MAIN) {
        TrackingController::sendEventTracking(EVENT_MAIN_CAGE_EXTENTION);
    }
    // Unlike the coin plus, which shows a popup, this one changes to the shop, and with the
    // hamster tab where onMenuToShop picks the food tab.
    goTo(SCREEN_NAME_SHOP, ScreenArgs::shop(SHOP_TAB_HAMSTER));
}

void MenuController::onMenuHamCount(engine::Ref*) {}
