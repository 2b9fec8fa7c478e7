/*
 * Shows one hamster's actions as rows of cells in a list view and opens a detail popup for a
 * tapped one. create() refuses an unknown hamster, init() adds the common frame, and the first
 * onEnter() builds the list from the master data and the user's progress. Once the transition is
 * over, a timer keeps calling updateViews(), which reaches the cells through cells_, filled by
 * addCell(). The pointers in cells_ own nothing: the rows in the list hold the cells.
 */
#include "game/scene/library/ActionListScene.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/scene/common/BackEventController.h"
#include "game/data/DataTable.h"
#include "game/data/HamsterActionListData.h"
#include "game/data/HamsterData.h"
#include "game/platform/AdManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/ActionDetailPopup.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/scene/library/LibraryScreenFrame.h"
#include "game/ui/MenuController.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace LibraryConstants;

namespace {

constexpr const char* kRefreshKey = "ActionListScene::updateViews";

std::string hamsterPicture(const std::string& name) {
    return getFilePath(formatString(kHamsterFormat, name.c_str()));
}

}  // namespace

engine::RefPtr<engine::Scene> ActionListScene::createScene(int hamsterId) {
    engine::RefPtr<ActionListScene> layer = create(hamsterId);
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, kScreenLayerZ, kActionListLayerTag);
    return scene;
}

engine::RefPtr<ActionListScene> ActionListScene::create(int hamsterId) {
    if (!DataTable::getInstance()->getHamsterData(hamsterId)) {
        engine::log("ActionListScene: hamster %d is not in the master data; no action list",
                    hamsterId);
        return nullptr;
    }
    engine::RefPtr<ActionListScene> layer(new ActionListScene());
    return layer->init(hamsterId) ? layer : nullptr;
}

bool ActionListScene::init(int hamsterId) {
    if (!Layer::init()) {
        return false;
    }
    hamsterId_ = hamsterId;
    LibraryScreenFrame::addCommonFrame(this, SCREEN_NAME_ACTION_LIST, TRANSITION_HAM_LIST);
    return true;
}

engine::ui::Widget* ActionListScene::getCell(int number) const {
    const auto found = cells_.find(number);
    return found == cells_.end() ? nullptr : found->second;
}

// --- Building --------------------------------------------------------------------------------

void ActionListScene::createView() {
    engine::RefPtr<engine::Node> layout =
        LibraryScreenFrame::hangLayout(this, kSceneActionList, "ActionListScene");
    if (!layout) {
        return;
    }
    listView_ = NodeLookup::seekByName<engine::ui::ListView>(layout.get(), kNodeListView);
    if (!listView_) {
        engine::log("ActionListScene: the layout has no \"%s\"; no action list", kNodeListView);
        return;
    }
    // Needs listView_ already found, and runs before the rows are added so that they go into the
    // fitted list.
    fitToScreen(layout.get());
    // A touch that moved this little is a tap on what it began on, not a scroll.
    listView_->setScrollThreshold(kTapSlop);
    const DataTable* data = DataTable::getInstance();
    const HamsterData* hamster = data->getHamsterData(hamsterId_);
    if (auto* icon = NodeLookup::seekByName<engine::ui::ImageView>(layout.get(), kNodeHamster)) {
        icon->loadTexture(hamsterPicture(hamster ? hamster->icon : std::string()));
    }
    if (auto* title = NodeLookup::seekByName<engine::ui::ImageView>(layout.get(), kNodeTitle)) {
        title->loadTexture(getFilePath(kActionListTitle));
    }
    engine::ui::Widget* row = nullptr;
    int k = 0;
    for (const HamsterActionListData* action : data->getHamsterActionListDataList(hamsterId_)) {
        // A new row starts at each multiple of kActionColumns: with three columns, seven actions
        // open rows at k 0, 3 and 6, the last with one cell. `row` stays valid after the block
        // because the list view holds the row.
        if (k % kActionColumns == 0) {
            engine::RefPtr<engine::ui::Layout> added = engine::ui::Layout::create();
            added->setContentSize(
                engine::Size(listView_->getContentSize().width, kActionRowHeight));
            row = added.get();
            listView_->pushBackCustomItem(added);
        }
        addCell(row, k % kActionColumns, *action);
        ++k;
    }
    listView_->doLayout();
}

void ActionListScene::fitToScreen(engine::Node* layout) {
    engine::Node* footer = NodeLookup::seekNodeByName(layout, kNodeFooter);
    const float d = LibraryScreenFrame::footerShortfall(footer);
    LibraryScreenFrame::raiseFooter(footer, d);
    LibraryScreenFrame::shortenKeepingTop(NodeLookup::seekNodeByName(layout, kNodeBody), d);
    // The list gives up kActionListExtraShrink on top of the shortfall, even when d is 0.
    LibraryScreenFrame::shortenKeepingTop(listView_, d + kActionListExtraShrink);
}

void ActionListScene::addCell(engine::ui::Widget* row, int column,
                              const HamsterActionListData& action) {
    engine::Node* layout = CSCacheManager::getInstance()->getCSView(kItemActionList);
    auto* templ = layout ? NodeLookup::seekWidgetByName(layout, kNodeRoot) : nullptr;
    // The cached layout serves as the template for all cells, so each takes its own clone; changes
    // made to the template itself would carry over into later cells.
    engine::RefPtr<engine::ui::Widget> cell = templ ? templ->clone() : nullptr;
    if (!cell) {
        engine::log("ActionListScene: the cell layout \"%s\" has no \"%s\"", kItemActionList,
                    kNodeRoot);
        return;
    }
    UserData* user = UserData::getInstance();
    const bool seen = user->getHamsterActionDataListStatus(action.entryId);
    if (auto* number = NodeLookup::seekByName<engine::ui::Text>(cell.get(), kNodeNumber)) {
        number->setFontName(kNumberFont);
        // Padded to three digits: action 7 reads 007.
        number->setString(formatString("%03d", action.number));
    }
    if (auto* picture = NodeLookup::seekByName<engine::ui::ImageView>(cell.get(), kNodeHamster)) {
        picture->ignoreContentAdaptWithSize(true);
        picture->loadTexture(hamsterPicture(seen ? action.seenImage : action.unseenImage));
    }
    if (auto* base = NodeLookup::seekWidgetByName(cell.get(), kNodeBase)) {
        base->setTouchEnabled(seen);
        // A touch that starts on a cell must also reach the list, or the list could not be
        // scrolled from there.
        base->setSwallowTouches(false);
        // Copied for the lambda, which outlives the `action` reference passed to addCell().
        const int number = action.number;
        base->addClickEventListener([this, number](engine::Ref* sender) {
            onCellTouched(dynamic_cast<engine::ui::Widget*>(sender), number);
        });
    }
    if (engine::Node* mark = NodeLookup::seekNodeByName(cell.get(), kNodeNew)) {
        mark->setVisible(user->getHamsterActionDataListStatusNew(action.entryId));
    }
    const float middle = row->getContentSize().width / 2.0f;
    cell->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // Column 1 is the middle one, so columns 0, 1 and 2 sit one step left, centred and one step
    // right; a row 600 wide with a step of 190 gives x 110, 300 and 490.
    cell->setPosition(middle + (column - 1) * kActionColumnStep, kActionCellY);
    // Keyed by action number, which must be unique within the hamster: a second cell with the same
    // number would replace the first here, and updateViews() would no longer reach the first.
    cells_[action.number] = cell.get();
    row->addChild(cell);
}

void ActionListScene::onCellTouched(engine::ui::Widget* base, int number) {
    // A touch that ends outside the list is ignored, even if it is still on the cell.
    if (!base || !listView_ || !listView_->hitTest(base->getTouchEndPosition())) {
        return;
    }
    const engine::Vec2 moved = base->getTouchEndPosition() - base->getTouchBeganPosition();
    // The same slop as the list's scroll threshold, tested on each axis: a move of exactly
    // kTapSlop still opens the page, anything more counts as a scroll.
    if (std::fabs(moved.x) > kTapSlop || std::fabs(moved.y) > kTapSlop) {
        return;
    }
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    if (engine::RefPtr<ActionDetailPopup> popup =
            ActionDetailPopup::createWithParam(hamsterId_, number)) {
        popup->show();
    }
}

// Looks the flag up by hamster and number, since cells_ keeps no entry id. Only the mark is
// refreshed; picture and touchability stay as addCell() set them.
void ActionListScene::updateViews() {
    UserData* user = UserData::getInstance();
    for (const auto& [number, cell] : cells_) {
        if (engine::Node* mark = NodeLookup::seekNodeByName(cell, kNodeNew)) {
            mark->setVisible(user->getHamsterActionDataListStatusNew(hamsterId_, number));
        }
    }
}

// --- Lifecycle -------------------------------------------------------------------------------

void ActionListScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(SCREEN_ACTION_LIST, "");
    if (!viewBuilt_) {
        // Set before building, so coming back to the screen neither adds a second layout nor
        // retries one that failed to load.
        viewBuilt_ = true;
        createView();
    }
}

void ActionListScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // This screen asks for its banners once the entering transition is over and withdraws them
    // when the leaving one starts.
    AdManager::getInstance()->showFooterBanner(true);
    AdManager::getInstance()->showAdHeaderBackBtnSide(true);
    scheduleUpdate();
    schedule([this](float) { updateViews(); }, kNewMarkRefreshSeconds, kRefreshKey);
}

void ActionListScene::onExitTransitionDidStart() {
    unscheduleUpdate();
    AdManager::getInstance()->showFooterBanner(false);
    AdManager::getInstance()->showAdHeaderBackBtnSide(false);
    Layer::onExitTransitionDidStart();
}

// Nothing is done per frame; the timer set up in onEnterTransitionDidFinish() keeps the new marks
// current.
void ActionListScene::update(float) {}
