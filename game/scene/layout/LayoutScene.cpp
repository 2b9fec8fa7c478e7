/*
 * Builds the cage editing screen and turns taps into placements written through LayoutPlacement.
 * Item taps arrive from the table in tableCellTouched() and end in onTouchItem(); cage taps arrive
 * in onTapCage() and end in onTouchObjectPos(). Both paths read the shared pick select_item_no,
 * and mode_ decides whether a picked item waits for a marker or goes straight to the chosen
 * position. After a placement changes, the drawing is refreshed with updateViewObject() and the
 * counts with updateItemNum(). Food takes a detour through a question popup, with the record
 * parked in select_obj_pos_data until the answer. While the tutorial runs, tutorial_state limits
 * which of these steps respond.
 */
#include "game/scene/layout/LayoutScene.h"

#include <algorithm>
#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/data/DataTable.h"
#include "game/platform/AdManager.h"
#include "game/platform/MessageManager.h"
#include "game/popup/PopupManager.h"
#include "game/rules/LayoutPlacement.h"
#include "game/rules/LayoutReports.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/common/CoinPackCredit.h"
#include "game/scene/common/ScreenLayers.h"
#include "game/scene/layout/LayoutBuyOffer.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutItemTable.h"
#include "game/scene/layout/LayoutMarkers.h"
#include "game/scene/layout/LayoutObjectView.h"
#include "game/scene/layout/LayoutTouchHandler.h"
#include "game/scene/layout/LayoutUnderMenu.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/MenuController.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"
#include "game/util/StringUtil.h"

namespace {

using namespace LayoutConstants;
using Stock = LayoutPlacement::Stock;

// The editor of the running scene, if that is what it shows.
LayoutScene* runningEditor() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A missing scene and a scene without the editor's tag both give null, so callers have one
    // pointer to test.
    return scene ? scene->getChildByTag<LayoutScene*>(kScreenTag) : nullptr;
}

const MasterItemData* masterItem(int itemNo) {
    return DataTable::getInstance()->getMasterItemData(itemNo);
}

std::string itemName(int itemNo) {
    const MasterItemData* item = masterItem(itemNo);
    // An unknown item number gives an empty name, so the food question can still be built.
    return item ? item->name : std::string();
}

bool isFood(int itemNo) {
    const MasterItemData* item = masterItem(itemNo);
    // An unknown item counts as not food, which sends it down the toy branch in the callers.
    return item && item->kind == ITEM_KIND_FOOD;
}

void playSE(_e_se_ se) { AudioManager::getInstance()->playSE(se); }

}  // namespace

// These statics outlive a single editor, so init() sets the pick and the tutorial state again and
// empties the frame map before anything is built from them.
int LayoutScene::select_item_no = 0;
int LayoutScene::tutorial_state = 0;
std::map<int, engine::RefPtr<engine::Sprite>> LayoutScene::map_select_frames;
ObjectMappingData* LayoutScene::select_obj_pos_data = nullptr;

// --- Making one ------------------------------------------------------------------------------

engine::RefPtr<engine::Scene> LayoutScene::createScene(int itemNo, bool openTab, bool askFood,
                                                       const engine::Vec2& cagePosition) {
    engine::RefPtr<LayoutScene> layer = create(itemNo, openTab, askFood, cagePosition);
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    // The tag is what runningEditor() searches for; under another tag updateViewObject() would
    // find no editor and redraw nothing.
    scene->addChild(layer, kScreenZ, kScreenTag);
    return scene;
}

engine::RefPtr<LayoutScene> LayoutScene::create(int itemNo, bool openTab, bool askFood,
                                                const engine::Vec2& cagePosition) {
    engine::RefPtr<LayoutScene> layer(new LayoutScene());
    // A failed init() gives null, and the local reference lets the half-built layer go.
    return layer->init(itemNo, openTab, askFood, cagePosition) ? layer : nullptr;
}

// The buy offer and the touch handler get a pointer back to the editor that owns them. The object
// view is made later, in loadObject(), because it needs the cage node.
LayoutScene::LayoutScene()
    : underMenu_(std::make_unique<LayoutUnderMenu>()),
      buyOffer_(std::make_unique<LayoutBuyOffer>(this)),
      touch_(std::make_unique<LayoutTouchHandler>(this)) {}

// Defaulted here and not in the header, because the unique_ptr members point to types that are
// only forward declared there and need to be complete when they are deleted.
LayoutScene::~LayoutScene() = default;

bool LayoutScene::init(int itemNo, bool openTab, bool askFood, const engine::Vec2& cagePosition) {
    if (!Layer::init()) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    visibleSize_ = director->getVisibleSize();
    visibleOrigin_ = director->getVisibleOrigin();
    // Set before the menu and the table are made, because the select panel and the table cells are
    // drawn from it.
    select_item_no = itemNo;
    tableTouchPoint_ = engine::Vec2::ZERO;
    map_select_frames.clear();
    mode_ = MODE_ITEM_FIRST;
    openTabAtStart_ = openTab;
    askFoodAtStart_ = askFood;
    // Read before createTable(), since the row count depends on whether the tutorial is finished.
    tutorial_state = TutorialState::getState();
    createBanner();

    const DataTable* data = DataTable::getInstance();
    // Both lists are filled before createTable(), which asks for the row count through
    // shownItems().
    foodItems_ = data->getMasterItemDataByFood();
    toyItems_ = data->getMasterItemDataByObject();
    // The order matters: placements and markers are put on the cage made here, and the table is
    // added to the under menu built by createMenu().
    createBackground(cagePosition);
    createMenu();
    loadObject();
    createObjectPositon();
    createTable();
    BackEventController::setBackEventLisner(this, TRANSITION_MAIN);
    return true;
}

void LayoutScene::setTutorialState(int state) {
    // Both copies change together: the static one is tested throughout the editor, the stored one
    // is read by the next init().
    tutorial_state = state;
    TutorialState::setState(state);
}

void LayoutScene::updateViewObject() {
    LayoutScene* editor = runningEditor();
    // Does nothing when another scene is running or when the editor has not yet reached
    // loadObject().
    if (editor && editor->objectView_) {
        editor->objectView_->loadAll();
    }
}

void LayoutScene::createBanner() {
    if (engine::RefPtr<engine::Sprite> banner = ScreenLayers::bottomLeftSprite(kBanner)) {
        addChild(banner, kBannerZ, kBannerTag);
    }
}

// --- Background and items --------------------------------------------------------------------

void LayoutScene::createBackground(const engine::Vec2& cagePosition) {
    // Never seen: the background covers it.
    engine::RefPtr<engine::LayerColor> cageLayer = engine::LayerColor::create(
        engine::Color4B(0, 0, 255, 255), visibleSize_.width, visibleSize_.height);
    // The given position counts from the top edge of the banner. A y of 0 puts the layer at
    // kBannerHeight, which is also the upper scroll limit in onMoveScreen() while the menu is
    // down.
    cageLayer->setPosition(cagePosition.x, cagePosition.y + kBannerHeight);
    addChild(cageLayer, kCageLayerZ, kCageLayerTag);

    const bool isNight = UserData::getInstance()->isNight();
    const int picture = isNight ? kNightPicture : kDayPicture;
    if (engine::RefPtr<engine::Sprite> background =
            ScreenLayers::bottomLeftSprite(formatString(kBackgroundFormat, picture))) {
        // Kept because the cage picture is centred on the background and not on the visible
        // screen.
        backgroundSize_ = background->getContentSize();
        cageLayer->addChild(background, kBackgroundZ, kBackgroundTag);
    }
    engine::RefPtr<engine::Sprite> cage =
        engine::Sprite::create(getFilePath(formatString(kCageFormat, picture)));
    if (cage) {
        cage->setPosition(backgroundSize_.width / 2.0f, backgroundSize_.height / 2.0f);
        cageLayer->addChild(cage, kCageZ, kCageTag);
    }
}

void LayoutScene::loadObject() {
    // The buttons live in the editor's own tree, so they never outlive it.
    objectView_ = std::make_unique<LayoutObjectView>(
        getCage(), [this](int positionId, const engine::Vec2& began, const engine::Vec2& ended) {
            onRemoveObject(positionId, began, ended);
        });
    objectView_->loadAll();
}

// --- Markers ---------------------------------------------------------------------------------

void LayoutScene::createObjectPositon() { LayoutMarkers::createAll(getCage(), visibleSize_.width); }

// Markers are judged against the current pick, so this has to run after select_item_no changes, as
// in onTouchItem() and updateAllDisable().
void LayoutScene::updateEnabledObjectPositon() {
    LayoutMarkers::updateAll(getCage(), visibleSize_.width, select_item_no);
}

void LayoutScene::enableOnlyTargetObjectPositon(int positionId) {
    // Narrows the markers to the position waiting for its item; updateEnabledObjectPositon() in
    // onMenuBtnClose() brings the others back.
    LayoutMarkers::keepOnly(getCage(), positionId);
}

// --- Menu ------------------------------------------------------------------------------------

void LayoutScene::createMenu() {
    const float height = visibleSize_.height - kBannerHeight;
    engine::RefPtr<engine::LayerColor> menuLayer =
        ScreenLayers::transparent(visibleSize_.width, height);
    addChild(menuLayer, kMenuLayerZ, kMenuLayerTag);
    engine::RefPtr<engine::LayerColor> buttonLayer =
        ScreenLayers::transparent(visibleSize_.width, height);
    // Raises the buttons so that y 0 in this layer is the top edge of the banner. Heights inside
    // it therefore leave the banner out.
    buttonLayer->setPosition(0.0f, kBannerHeight);
    menuLayer->addChild(buttonLayer, kButtonLayerZ, kButtonLayerTag);

    underMenu_->build(
        buttonLayer.get(), engine::Size(visibleSize_.width, height),
        [this](engine::Ref* sender) { onMenuBtn1(sender); },
        [this](engine::Ref* sender) { onMenuBtn2(sender); },
        [this](engine::Ref* sender) { onMenuBtnClose(sender); });
    MenuController::getInstance()->createHeaderMenu(this, SCREEN_NAME_LAYOUT);
    // This first call also creates the select panel, so the button layer has to be in the tree
    // already.
    updateSelectItemFrame();
}

// Creates the panel on the first call and afterwards only replaces its contents. It can be called
// after any change of the pick, and it does nothing before the button layer exists.
void LayoutScene::updateSelectItemFrame() {
    engine::Node* buttonLayer = getButtonLayer();
    if (!buttonLayer) {
        return;
    }
    engine::Node* panel = buttonLayer->getChildByTag(kSelectPanelTag);
    if (!panel) {
        engine::RefPtr<engine::Sprite> created = engine::Sprite::create(getFilePath(kSelectPanel));
        if (!created) {
            return;
        }
        const engine::Size size = created->getContentSize();
        // The position is the panel's centre, so half its size and the margin are taken off the
        // top right corner. With a screen 640 wide, a panel 100 wide and a margin of 10, x is 640
        // - 50 - 10 = 580.
        created->setPosition(
            visibleSize_.width - size.width / 2.0f - kPanelMargin,
            visibleSize_.height - kBannerHeight - size.height / 2.0f - kPanelMargin);
        // The plain pointer stays valid after `created` goes out of scope, because the button
        // layer holds the panel once it is added.
        panel = created.get();
        buttonLayer->addChild(created, kSelectPanelZ, kSelectPanelTag);
    }
    panel->removeAllChildren();
    const engine::Size size = panel->getContentSize();
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);

    // A number without master data is shown like no pick at all.
    const MasterItemData* item = select_item_no != 0 ? masterItem(select_item_no) : nullptr;
    if (!item) {
        if (engine::RefPtr<engine::Sprite> nothing =
                engine::Sprite::create(getFilePath(kSelectNothing))) {
            nothing->setPosition(centre);
            panel->addChild(nothing);
        }
    } else {
        if (engine::RefPtr<engine::Sprite> icon =
                engine::Sprite::create(getFilePath(kItemFolder + item->image))) {
            icon->setPosition(centre);
            panel->addChild(icon);
        }
        if (engine::RefPtr<engine::Sprite> caption =
                engine::Sprite::create(getFilePath(kSelectCaption))) {
            caption->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
            caption->setPosition(size.width / 2.0f, kCaptionLift);
            panel->addChild(caption);
        }
    }
    // Added last so it lies over the icon and the caption; a tap on it drops the pick through
    // onSelectFrame().
    if (engine::RefPtr<CustomMenu> drop = CustomMenu::create(
            getFilePath(kSelectButton), [this](engine::Ref* sender) { onSelectFrame(sender); })) {
        drop->setPosition(centre.x, centre.y);
        panel->addChild(drop->getMenu());
    }
}

void LayoutScene::showSelectPanel(bool shown) {
    engine::Node* buttonLayer = getButtonLayer();
    if (engine::Node* panel = buttonLayer ? buttonLayer->getChildByTag(kSelectPanelTag) : nullptr) {
        // Hidden while a position waits for its item and shown again by onMenuBtnClose().
        panel->setVisible(shown);
    }
}

void LayoutScene::onSelectFrame(engine::Ref*) {
    // Ignored during the tutorial, so a tap on the panel cannot drop the pick that its next step
    // relies on.
    if (isTutorialFinished()) {
        updateAllDisable();
    }
}

void LayoutScene::updateAllDisable() {
    // Cleared first, because the panel and the markers are redrawn from this value.
    select_item_no = 0;
    updateSelectItemFrame();
    updateEnabledObjectPositon();
    showOnlySelectFrame(0);
}

void LayoutScene::showOnlySelectFrame(int itemNo) {
    for (const auto& [frameItemNo, frame] : map_select_frames) {
        if (frame) {
            // With frames for items 3, 5 and 8, passing 5 shows the middle one alone, and passing
            // 0 hides all three.
            frame->setVisible(itemNo != 0 && frameItemNo == itemNo);
        }
    }
}

// --- Item table ------------------------------------------------------------------------------

void LayoutScene::createTable() {
    engine::Node* underMenu = getUnderMenu();
    if (!underMenu) {
        return;
    }
    // The table hangs below the under menu's origin by the slide distance, so it comes into view
    // as the menu rises. With a distance of 400 and a gap of 20 it is 380 high and reaches from y
    // -400 to -20.
    const float distance = underMenu_->getSlideDistance();
    engine::RefPtr<engine::ui::TableView> table = engine::ui::TableView::create(
        this, engine::Size(underMenu_->getMenuBackgroundWidth(), distance - kTableTopGap));
    table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(this);
    // The editor's own listener must still hear touches on the table, to leave them alone.
    table->setSwallowTouches(false);
    table->setPosition(0.0f, -distance);
    underMenu->addChild(table, kItemTableZ, kItemTableTag);
    reloadTable();
}

void LayoutScene::reloadTable() {
    // Emptied before the reload because tableCellAtIndex() hands this map to fillCell(). Clearing
    // it afterwards would lose the frames that updateItemNum() and showOnlySelectFrame() work
    // through.
    map_select_frames.clear();
    if (engine::ui::TableView* table = getItemTable()) {
        table->reloadData();
    }
}

const std::vector<const MasterItemData*>& LayoutScene::shownItems() const {
    // Follows openTab_, so a tab change has to set that field before it reloads the table.
    return openTab_ == TAB_TOY ? toyItems_ : foodItems_;
}

engine::Size LayoutScene::cellSizeForTable(engine::ui::TableView*) {
    return LayoutItemTable::rowSize(underMenu_->getMenuBackgroundWidth());
}

engine::RefPtr<engine::ui::TableViewCell> LayoutScene::tableCellAtIndex(
    engine::ui::TableView* table, ssize_t idx) {
    // Takes a cell that has scrolled out of view when one is spare and creates a new one
    // otherwise. fillCell() therefore has to cope with a cell that still shows another row.
    engine::RefPtr<engine::ui::TableViewCell> cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    LayoutItemTable::fillCell(cell.get(), shownItems(), idx, underMenu_->getMenuBackgroundWidth(),
                              select_item_no, map_select_frames);
    return cell;
}

ssize_t LayoutScene::numberOfCellsInTableView(engine::ui::TableView*) {
    return LayoutItemTable::rowCount(shownItems().size(), isTutorialFinished());
}

void LayoutScene::tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) {
    // Down, the table lies behind the banner: nothing on it can be seen, so nothing is picked.
    if (!table || !cell || !underMenu_->isOpen()) {
        return;
    }
    if (isTutorialFinished()) {
        // The table's own record of where the touch began: a remove button lying under the
        // table takes the touch from the editor's listener, never from the table.
        tableTouchPoint_ = table->getTouchBeganPosition();
        pickInRow(cell, tableTouchPoint_, false);
        return;
    }
    // During the tutorial a tap picks something in the two picking steps alone.
    if (tutorial_state != kTutorialFoodPickState && tutorial_state != kTutorialToyPickState) {
        return;
    }
    engine::Vec2 pointed;
    // Only the first row counts here, and the point comes from TutorialManager instead of the
    // table's own touch record. `pointed` is used only when that call reports success.
    if (cell->getIdx() != 0 || !TutorialManager::getInstance()->getNowTouchLocation(pointed)) {
        return;
    }
    pickInRow(cell, pointed, true);
}

// Finds the item base under a world point and picks it. With `firstOnly` the first base alone is
// tried, and a hit also moves the tutorial on.
void LayoutScene::pickInRow(engine::ui::TableViewCell* cell, const engine::Vec2& worldPoint,
                            bool firstOnly) {
    for (engine::Node* base : LayoutItemTable::basesOfCell(cell)) {
        const engine::Rect box = base->getBoundingBox();
        // The bounding box is in the parent's space, so its origin is converted before the
        // comparison. A box at (10, 0) in a row whose world origin is (0, 300) starts at (10,
        // 300). The size is carried over unchanged, which holds as long as the parents are not
        // scaled.
        const engine::Rect area(base->getParent()->convertToWorldSpace(box.origin), box.size);
        if (area.containsPoint(worldPoint)) {
            onTouchItem(base);
            if (firstOnly) {
                advanceTutorial();
            }
            return;
        }
        // Reached when the first base was missed: the tutorial does not let the tap fall through
        // to its neighbours.
        if (firstOnly) {
            return;
        }
    }
}

bool LayoutScene::isOnItemTable(const engine::Vec2& worldPoint) const {
    engine::ui::TableView* table = getItemTable();
    return table && table->hitTest(worldPoint);
}

// Refreshes counts and disabled looks in place, without reloading the table. The map leads to the
// icons, because each selection frame is a child of its item's icon.
void LayoutScene::updateItemNum() {
    for (const auto& [itemNo, frame] : map_select_frames) {
        const MasterItemData* item = masterItem(itemNo);
        engine::Node* icon = frame ? frame->getParent() : nullptr;
        if (item && icon) {
            LayoutItemTable::updateItemDisable(icon, *item);
            LayoutItemTable::updateItemNumLabel(icon, *item);
        }
    }
}

void LayoutScene::onTouchItem(engine::Node* base) {
    if (!base) {
        return;
    }
    // The base carries its item number as its tag.
    const int itemNo = base->getTag();
    // Picking the same item again drops it: with 12 picked, a tap on 12 gives 0, while a tap on 15
    // gives 15.
    select_item_no = select_item_no == itemNo ? 0 : itemNo;
    // In item-first mode the pick is only shown here and then waits for a marker tap in
    // onTouchObjectPos(). Something missing is offered for sale at once, before a marker is
    // chosen.
    if (mode_ == MODE_ITEM_FIRST) {
        updateSelectItemFrame();
        updateEnabledObjectPositon();
        showOnlySelectFrame(select_item_no);
        playSE(SE_ON_BTN);
        if (select_item_no != 0) {
            buyOffer_->offerMissingItem(select_item_no);
        }
        return;
    }
    // From here on a position is waiting. onSelectSetItem() set both pointers, and without them
    // there is nowhere to put the item.
    if (!chosenRecord_ || !chosenPosition_) {
        return;
    }
    if (select_item_no != 0 && !LayoutPlacement::kindsMatch(*chosenPosition_, select_item_no)) {
        // An item of the wrong kind is dropped but the mode stays, so the next pick still goes to
        // the same position.
        select_item_no = 0;
        return;
    }
    if (select_item_no == 0) {
        playSE(SE_ON_BTN);
        return;
    }
    // The limit is tested only when no purchase was offered. Either case ends before
    // clearRelatedPositions(), so nothing on the cage is lost for an item that cannot be placed.
    if (buyOffer_->offerMissingItem(select_item_no) ||
        LayoutPlacement::checkStock(select_item_no) == Stock::AT_LIMIT) {
        return;
    }
    LayoutPlacement::clearRelatedPositions(*chosenPosition_);
    if (isFood(select_item_no)) {
        // Food is finished in onCheckSetFoodOk() once the player agrees; a toy is placed right
        // here.
        askSetFood(chosenRecord_);
        return;
    }
    LayoutPlacement::placeToy(chosenRecord_, select_item_no);
    updateViewObject();
    updateItemNum();
    // Cleared before the menu closes, because onMenuBtnClose() redraws the markers from the pick.
    select_item_no = 0;
    onMenuBtnClose(nullptr);
    playSE(SE_OBJ_SET);
}

// --- Tabs and the under menu -----------------------------------------------------------------

void LayoutScene::onMenuBtn1(engine::Ref* sender) { onTab(TAB_FOOD, sender); }

void LayoutScene::onMenuBtn2(engine::Ref* sender) { onTab(TAB_TOY, sender); }

bool LayoutScene::isTabAllowed(int tab) const {
    // Each tab has one tutorial step in which it may be opened; once the tutorial is finished both
    // are free.
    const int step = tab == TAB_FOOD ? kTutorialFoodTabState : kTutorialToyTabState;
    return tutorial_state == kTutorialFinished || tutorial_state == step;
}

// Opens the menu on a tab, or switches tabs when it is already up. A null `sender` marks a call by
// the editor itself.
void LayoutScene::onTab(int tab, engine::Ref* sender) {
    // Refused during a slide, so the tab and its rows do not change halfway through.
    if (!isTabAllowed(tab) || underMenu_->isMoving()) {
        return;
    }
    TutorialManager::getInstance()->removePointing();
    // A tap on the tab already shown refills its rows and leaves the menu up.
    if (tab == openTab_ && underMenu_->isOpen()) {
        reloadTable();
        return;
    }
    // While a position waits for its item, only the editor itself switches tabs.
    if (sender && mode_ == MODE_POSITION_FIRST) {
        return;
    }
    // Set before the reload, which reads the new tab through shownItems().
    openTab_ = tab;
    // With the menu down the pictures wait for the end of the slide, where
    // onFinishMoveMenuAction() sets them.
    if (underMenu_->isOpen()) {
        underMenu_->setTabPictures(openTab_, true);
    }
    reloadTable();
    if (!underMenu_->isOpen()) {
        moveUnderMenu(true);
    }
    // With the menu already up no slide runs, so onFinishMoveMenuAction() would not move the
    // tutorial on.
    if (tab == TAB_TOY) {
        advanceTutorial();
    }
}

void LayoutScene::onMenuBtnClose(engine::Ref*) {
    // Refused as a whole before anything is reset, so the mode, the markers and the panel change
    // together with the start of the slide.
    if (!isTutorialFinished() || underMenu_->isMoving()) {
        return;
    }
    // Undoes what onSelectSetItem() set up: the mode, the single marker and the hidden panel.
    mode_ = MODE_ITEM_FIRST;
    updateEnabledObjectPositon();
    showSelectPanel(true);
    moveUnderMenu(false);
}

void LayoutScene::moveUnderMenu(bool up) {
    // The slide runs on the editor's own menu, which never outlives it.
    underMenu_->slide(up, getCageLayer(), [this] { onFinishMoveMenuAction(); });
}

void LayoutScene::onFinishMoveMenuAction() {
    underMenu_->finishSlide();
    // Set after finishSlide(), so the pictures match the menu at rest.
    underMenu_->setTabPictures(openTab_, underMenu_->isOpen());
    advanceTutorial();
}

bool LayoutScene::isUnderMenuOpen() const { return underMenu_->isOpen(); }

bool LayoutScene::isUnderMenuMoving() const { return underMenu_->isMoving(); }

// --- Touches on the cage ---------------------------------------------------------------------

void LayoutScene::onMoveScreen(float dx, float dy) {
    engine::Node* cageLayer = getCageLayer();
    if (!cageLayer) {
        return;
    }
    const int pages = UserData::getInstance()->getExtentionPages() + 1;
    const float width = visibleSize_.width;
    // The cage is one page wide plus one for each extension, and the screen shows one of them.
    // With a width of 640 and one extension the travel is 1280 - 640 = 640, so x stays within -640
    // and 0. Without extensions the travel is 0 and x is held at 0.
    const float travel = width * pages - width;
    engine::Vec2 position = cageLayer->getPosition();
    position.x = std::min(0.0f, std::max(-travel, position.x + dx));
    // The slide is handed the cage layer as well, so vertical dragging waits until it has ended;
    // sideways scrolling goes on.
    if (!underMenu_->isMoving()) {
        // With the menu up the cage may rise above it, so the lowest positions can be reached.
        const float top =
            underMenu_->isOpen() ? underMenu_->getSlideDistance() + kBannerHeight : kBannerHeight;
        // With a banner of 100 and a slide of 400, y may reach 500 while the menu is up and 100
        // while it is down. The lower limit is 0 in both cases.
        position.y = std::min(top, std::max(0.0f, position.y + dy));
    }
    cageLayer->setPosition(position);
}

void LayoutScene::onTapCage(const engine::Vec2& worldPoint) {
    ObjectMappingData* record = LayoutMarkers::hitTest(getCage(), worldPoint);
    if (!record) {
        return;
    }
    // The master data of the position may be missing; onTouchObjectPos() checks both pointers.
    onTouchObjectPos(record, DataTable::getInstance()->getObjectPositionData(record->positionId));
}

void LayoutScene::onTouchObjectPos(ObjectMappingData* record, const ObjectPositionData* position) {
    if (!record || !position) {
        return;
    }
    // Nothing picked yet means the player starts from the position, so the tap selects it instead
    // of filling it.
    if (select_item_no == 0) {
        onSelectSetItem(record, position);
        return;
    }
    // Stock is tested before the kind, so a missing item is offered for sale even when the tapped
    // marker would not take it.
    if (buyOffer_->offerMissingItem(select_item_no) ||
        LayoutPlacement::checkStock(select_item_no) == Stock::AT_LIMIT) {
        return;
    }
    if (!LayoutPlacement::kindsMatch(*position, select_item_no)) {
        return;
    }
    const bool food = isFood(select_item_no);
    // An empty position with nothing overlapping it can be filled directly. An occupied or
    // overlapped one is cleared first, below.
    if (record->itemNo == 0 && LayoutPlacement::relatedPositions(*position).empty()) {
        if (food) {
            askSetFood(record);
        } else {
            placeSelectedToy(record);
        }
        return;
    }
    // What overlaps the position goes first, and stays gone even if the food is declined.
    LayoutPlacement::clearRelatedPositions(*position);
    if (food) {
        askSetFood(record);
    } else {
        placeSelectedToy(record);
    }
}

void LayoutScene::onSelectSetItem(ObjectMappingData* record, const ObjectPositionData* position) {
    const bool foodPosition =
        LayoutPlacement::placementOfPosition(*position) == LayoutPlacement::FOOD;
    // An occupied toy position is not taken for a new pick; its toy comes off with the remove
    // button. A food position is accepted even when filled.
    if (record->itemNo != 0 && !foodPosition) {
        return;
    }
    mode_ = MODE_POSITION_FIRST;
    chosenRecord_ = record;
    chosenPosition_ = position;
    enableOnlyTargetObjectPositon(position->positionId);
    // The null sender lets the call past the guard in onTab() that keeps the player from switching
    // tabs in this mode.
    if (foodPosition) {
        onMenuBtn1(nullptr);
    } else {
        onMenuBtn2(nullptr);
    }
    showSelectPanel(false);
    playSE(SE_ON_BTN);
}

void LayoutScene::placeSelectedToy(ObjectMappingData* record) {
    LayoutPlacement::placeToy(record, select_item_no);
    updateViewObject();
    updateItemNum();
    playSE(SE_OBJ_SET);
    advanceTutorial();
    // Comes last because placeToy() needs the pick. The item does not stay picked for a second
    // marker.
    updateAllDisable();
}

void LayoutScene::onRemoveObject(int positionId, const engine::Vec2& began,
                                 const engine::Vec2& ended) {
    // A drag that started on the button scrolls nothing and removes nothing.
    if (std::fabs(ended.x - began.x) > kTapSlop || std::fabs(ended.y - began.y) > kTapSlop) {
        // Both axes have to stay within the tolerance. If it were 10, a touch ending 8 right and 8
        // up would still count, and one ending 11 right would not.
        return;
    }
    // The cage runs under the menu; a button hidden there is not pressed through it.
    if (underMenu_->isOnMenu(ended)) {
        return;
    }
    playSE(SE_ON_BTN);
    ObjectMappingData* record = UserData::getInstance()->getObjectMappingData(positionId);
    // The stored record is looked up at the time of the press, so an unknown item or one that is
    // not a toy leaves the placement alone.
    const MasterItemData* item = record ? masterItem(record->itemNo) : nullptr;
    if (!item || item->kind != ITEM_KIND_OBJECT) {
        return;
    }
    LayoutPlacement::removeToy(record);
    updateViewObject();
    updateItemNum();
}

// --- Setting food ----------------------------------------------------------------------------

void LayoutScene::askSetFood(ObjectMappingData* record) {
    // Parked in the static because the popup's callbacks receive only the sender, not the record.
    select_obj_pos_data = record;
    const std::string message =
        formatMessage(LocalizedString(kSetFoodMessage, ""), {itemName(select_item_no)});
    PopupManager::getInstance()->showPopup(
        POPUP_LAYOUT_CHECK_FOOD_SET,
        PopupManager::memberCallback(this, &LayoutScene::onCheckSetFoodOk),
        PopupManager::memberCallback(this, &LayoutScene::onCheckSetFoodCancel), message);
}

void LayoutScene::onCheckSetFoodOk(engine::Ref*) {
    playSE(SE_ON_BTN);
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHECK_FOOD_SET);
    // Taken out and cleared before use, so a second confirmation finds null and sets nothing.
    ObjectMappingData* record = select_obj_pos_data;
    select_obj_pos_data = nullptr;
    if (!record || select_item_no == 0) {
        return;
    }
    // Has to run before the pick is cleared, both in the branch below and in updateAllDisable().
    LayoutPlacement::setFood(record, select_item_no);
    if (mode_ == MODE_POSITION_FIRST) {
        // In position-first mode the menu is still up. The pick goes first, so that the markers
        // redrawn while closing show nothing selected.
        select_item_no = 0;
        onMenuBtnClose(nullptr);
    }
    updateViewObject();
    updateItemNum();
    playSE(SE_OBJ_SET);
    advanceTutorial();
    updateAllDisable();
}

void LayoutScene::onCheckSetFoodCancel(engine::Ref*) {
    playSE(SE_ON_BTN);
    // In item-first mode the pick survives a refusal, so the player can tap another marker. In
    // position-first mode it is dropped, and the position keeps waiting for a different item.
    unpickInPositionFirstMode();
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHECK_FOOD_SET);
}

// --- Popups --------------------------------------------------------------------------------

void LayoutScene::onNoEffectBtn(engine::Ref* sender) {
    PopupManager::getInstance()->onIgnore(sender);
}

void LayoutScene::unpickInPositionFirstMode() {
    if (mode_ == MODE_POSITION_FIRST) {
        select_item_no = 0;
    }
}

// --- Platform results ------------------------------------------------------------------------

void LayoutScene::onPurchase(std::string productId, int, bool success) {
    CoinPackCredit::creditOnNextFrame(this, productId, success);
}

// --- Tutorial --------------------------------------------------------------------------------

bool LayoutScene::isTutorialFinished() const { return tutorial_state == kTutorialFinished; }

void LayoutScene::advanceTutorial() {
    // Does nothing once the tutorial is finished, so callers can report progress without asking
    // first.
    if (!isTutorialFinished()) {
        TutorialManager::getInstance()->runNextTutorial();
    }
}

// --- Lifecycle -------------------------------------------------------------------------------

void LayoutScene::onEnter() {
    Layer::onEnter();
    AudioManager::getInstance()->playBGM(BGM_LAYOUT);
    // The markers were created in init(); this adjusts them to the item picked at the start.
    updateEnabledObjectPositon();
    LayoutReports::sendScreenView();
    // Paired with removeObserver() in onExit(), so platform results such as purchases reach the
    // editor only while it is on stage.
    MessageManager::getInstance()->addObserver(this);
}

void LayoutScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Touches and frame updates start only after the transition, so the screen does not react
    // while it is still coming in.
    touch_->install();
    scheduleUpdate();
    if (isTutorialFinished()) {
        AdManager::getInstance()->showFooterBanner(true);
    } else {
        TutorialManager::getInstance()->runNextTutorial();
    }
    if (openTabAtStart_) {
        // A starting item that is not food opens the toy tab. onTab() still refuses either one
        // when the tutorial step does not allow it.
        if (LayoutPlacement::placementOfItem(select_item_no) == LayoutPlacement::FOOD) {
            onMenuBtn1(nullptr);
        } else {
            onMenuBtn2(nullptr);
        }
    }
    if (askFoodAtStart_) {
        PopupManager::getInstance()->showPopup(
            POPUP_REQ_SET_FOOD, PopupManager::memberCallback(this, &LayoutScene::onNoEffectBtn));
    }
}

void LayoutScene::onExitTransitionDidStart() {
    // Switches to the main screen's day or night music as the transition out begins.
    AudioManager::getInstance()->playBGM(UserData::getInstance()->isNight() ? BGM_NIGHT : BGM_DAY);
    // Mirrors onEnterTransitionDidFinish(), which shows the footer banner only when the tutorial
    // is finished.
    if (isTutorialFinished()) {
        AdManager::getInstance()->showFooterBanner(false);
    }
    Layer::onExitTransitionDidStart();
}

void LayoutScene::onExit() {
    MessageManager::getInstance()->removeObserver(this);
    // The map is static and holds references, so without this the frame sprites would outlive the
    // editor.
    map_select_frames.clear();
    // Open popups hold callbacks into this editor, so they go before it leaves the stage.
    PopupManager::getInstance()->removeAllPopup();
    touch_->remove();
    Layer::onExit();
}

void LayoutScene::update(float) {
    // The close tab is switched from the frame update after a slide, not from the slide's own
    // callback.
    if (underMenu_->takeSlid()) {
        underMenu_->showCloseTab(underMenu_->isOpen());
    }
}

// --- Nodes -----------------------------------------------------------------------------------

engine::Node* LayoutScene::getCageLayer() const { return getChildByTag(kCageLayerTag); }

engine::Node* LayoutScene::getCage() const {
    engine::Node* cageLayer = getCageLayer();
    // Null when the cage picture could not be loaded, since createBackground() then adds no cage
    // node.
    return cageLayer ? cageLayer->getChildByTag(kCageTag) : nullptr;
}

engine::Node* LayoutScene::getMenuLayer() const { return getChildByTag(kMenuLayerTag); }

engine::Node* LayoutScene::getButtonLayer() const {
    engine::Node* menuLayer = getMenuLayer();
    return menuLayer ? menuLayer->getChildByTag(kButtonLayerTag) : nullptr;
}

engine::Node* LayoutScene::getUnderMenu() const { return underMenu_->getNode(); }

engine::ui::TableView* LayoutScene::getItemTable() const {
    engine::Node* underMenu = getUnderMenu();
    // Null until createTable() has run; reloadTable() and isOnItemTable() both allow for that.
    return underMenu ? underMenu->getChildByTag<engine::ui::TableView*>(kItemTableTag) : nullptr;
}
