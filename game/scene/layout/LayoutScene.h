#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "game/platform/NativeObserver.h"

class LayoutBuyOffer;
class LayoutObjectView;
class LayoutTouchHandler;
class LayoutUnderMenu;
class ObjectMappingData;
struct MasterItemData;
struct ObjectPositionData;

// The layout editor: the cage without its hamsters, a marker on every cage position, and a
// sliding menu at the bottom with a table of the food or the toys and how many are owned.
// Item first, the player picks an item and taps a marker; position first, the player taps an
// empty (or a food) position and the next item picked goes there. A toy on the cage has a
// button that takes it off again. What is missing can be bought on the spot. Every placement
// is stored at once; leaving the editor builds a new cage screen from the store.
class LayoutScene : public engine::Layer,
                    public engine::ui::TableViewDataSource,
                    public engine::ui::TableViewDelegate,
                    public NativeObserver {
public:
    enum Mode { MODE_ITEM_FIRST = 0, MODE_POSITION_FIRST = 1 };
    enum OpenTab { TAB_FOOD = 0, TAB_TOY = 1 };

    // The item picked in the table (0: none); the first creation argument sets it.
    static int select_item_no;
    // A copy of the settings key "tutorial_state".
    static int tutorial_state;
    // The selection frame on each item icon of the table, by item number; emptied whenever the
    // table is refilled and when the editor exits.
    static std::map<int, engine::RefPtr<engine::Sprite>> map_select_frames;
    // The placement waiting for the answer to the food question.
    static ObjectMappingData* select_obj_pos_data;

    // --- Making one -------------------------------------------------------------------------
    // A new scene holding the editor (z 0, tag 1000003): `itemNo` picked at the start (0:
    // none), its tab opened when `openTab`, the player asked for food when `askFood`, the cage
    // at `cagePosition`. Null when the editor cannot be built.
    static engine::RefPtr<engine::Scene> createScene(int itemNo, bool openTab, bool askFood,
                                                     const engine::Vec2& cagePosition);
    static engine::RefPtr<LayoutScene> create(int itemNo, bool openTab, bool askFood,
                                              const engine::Vec2& cagePosition);
    using engine::Layer::init;
    virtual bool init(int itemNo, bool openTab, bool askFood, const engine::Vec2& cagePosition);

    // The tutorial's state while it runs in the editor; also stored under "tutorial_state".
    static void setTutorialState(int state);
    // Redraws the items and remove buttons of the running editor from the store.
    static void updateViewObject();

    // --- Markers ----------------------------------------------------------------------------
    void updateEnabledObjectPositon();
    void enableOnlyTargetObjectPositon(int positionId);

    // --- Touches on the cage (the touch handler reports here) -------------------------------
    bool isOnItemTable(const engine::Vec2& worldPoint) const;
    void setTableTouchPoint(const engine::Vec2& worldPoint) { tableTouchPoint_ = worldPoint; }
    // Scrolls the cage layer: across its pages, and up and down while the menu is still.
    void onMoveScreen(float dx, float dy);
    void onTapCage(const engine::Vec2& worldPoint);
    void onTouchObjectPos(ObjectMappingData* record, const ObjectPositionData* position);
    void onSelectSetItem(ObjectMappingData* record, const ObjectPositionData* position);
    // A remove button's touch ended.
    void onRemoveObject(int positionId, const engine::Vec2& began, const engine::Vec2& ended);

    // --- Item table -------------------------------------------------------------------------
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::RefPtr<engine::ui::TableViewCell> tableCellAtIndex(engine::ui::TableView* table,
                                                               ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    // A tap on a row: the pick goes to the base under the finger.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void onTouchItem(engine::Node* base);
    void updateItemNum();
    void updateSelectItemFrame();
    // Nothing picked any more: the panel, the markers and the selection frames say so.
    void updateAllDisable();

    // --- Under menu -------------------------------------------------------------------------
    void onMenuBtn1(engine::Ref* sender);
    void onMenuBtn2(engine::Ref* sender);
    void onMenuBtnClose(engine::Ref* sender);
    void onSelectFrame(engine::Ref* sender);
    void moveUnderMenu(bool up);
    void onFinishMoveMenuAction();

    // --- Popups -----------------------------------------------------------------------------
    void onCheckSetFoodOk(engine::Ref* sender);
    void onCheckSetFoodCancel(engine::Ref* sender);
    void onNoEffectBtn(engine::Ref* sender);

    // Buying what is missing.
    LayoutBuyOffer& getBuyOffer() { return *buyOffer_; }
    // In position-first mode the pick is dropped (the buy offers' answers).
    void unpickInPositionFirstMode();

    // --- Platform results -------------------------------------------------------------------
    // Credited on the next frame, on success only.
    void onPurchase(std::string productId, int requestCode, bool success) override;

    // --- State ------------------------------------------------------------------------------
    int getMode() const { return mode_; }
    int getOpenTab() const { return openTab_; }
    bool isUnderMenuOpen() const;
    bool isUnderMenuMoving() const;
    bool isTutorialFinished() const;
    ObjectMappingData* getChosenRecord() const { return chosenRecord_; }
    const std::vector<const MasterItemData*>& getFoodItems() const { return foodItems_; }
    const std::vector<const MasterItemData*>& getToyItems() const { return toyItems_; }
    engine::Node* getCageLayer() const;
    engine::Node* getCage() const;
    engine::Node* getMenuLayer() const;
    engine::Node* getButtonLayer() const;
    engine::Node* getUnderMenu() const;
    engine::ui::TableView* getItemTable() const;
    const LayoutTouchHandler& getTouchHandler() const { return *touch_; }

    // --- Lifecycle --------------------------------------------------------------------------
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float delta) override;

protected:
    LayoutScene();
    ~LayoutScene() override;

private:
    void createBanner();
    void createBackground(const engine::Vec2& cagePosition);
    void createMenu();
    void loadObject();
    void createObjectPositon();
    void createTable();
    void reloadTable();
    const std::vector<const MasterItemData*>& shownItems() const;
    void pickInRow(engine::ui::TableViewCell* cell, const engine::Vec2& worldPoint, bool firstOnly);
    void onTab(int tab, engine::Ref* sender);
    bool isTabAllowed(int tab) const;
    void showSelectPanel(bool shown);
    void showOnlySelectFrame(int itemNo);
    void askSetFood(ObjectMappingData* record);
    void placeSelectedToy(ObjectMappingData* record);
    void advanceTutorial();

    int mode_ = MODE_ITEM_FIRST;
    int openTab_ = TAB_FOOD;
    bool openTabAtStart_ = false;
    bool askFoodAtStart_ = false;
    ObjectMappingData* chosenRecord_ = nullptr;
    const ObjectPositionData* chosenPosition_ = nullptr;
    engine::Size visibleSize_;
    engine::Vec2 visibleOrigin_;
    engine::Size backgroundSize_;
    engine::Vec2 tableTouchPoint_;
    std::vector<const MasterItemData*> foodItems_;
    std::vector<const MasterItemData*> toyItems_;
    std::unique_ptr<LayoutUnderMenu> underMenu_;
    std::unique_ptr<LayoutBuyOffer> buyOffer_;
    std::unique_ptr<LayoutObjectView> objectView_;
    std::unique_ptr<LayoutTouchHandler> touch_;
};
