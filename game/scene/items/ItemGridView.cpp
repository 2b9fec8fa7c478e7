/*
 * Fills a vertical list with rows of owned items and handles taps on them. The subclass passes the
 * kind, shop tab, picture and event through initWithKind, and each onEnter then rebuilds the rows
 * from the current data. Clicks on the shortcut and on the cells pass the same tap test before
 * they open the shop or a detail popup. Cells are copies of one cached layout, filled in per item.
 */
#include "game/scene/items/ItemGridView.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/popup/ItemDetailPopup.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/OwnedItemList.h"
#include "game/popup/ShopConstants.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/util/AudioManager.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

bool ItemGridView::initWithKind(int kind, int shopTab, const char* shortcutPicture,
                                _e_event_type tapEvent) {
    if (!ListView::init()) {
        return false;
    }
    kind_ = kind;
    shopTab_ = shopTab;
    shortcutPicture_ = shortcutPicture;
    tapEvent_ = tapEvent;
    setDirection(Direction::VERTICAL);
    return true;
}

void ItemGridView::onEnter() {
    ListView::onEnter();
    // Rebuilding on entry picks up items gained or used up meanwhile. Rows take the list's width
    // at this moment, so its size must be set before it enters.
    initView();
}

void ItemGridView::initView() {
    removeAllItems();
    // The shortcut is cell 0 even when nothing is owned, so an empty grid still leads to
    // the shop.
    engine::ui::Widget* row = appendRow();
    addShopShortcut(row);
    // Index 0 belongs to the shortcut. It only advances for items found in the master data, so an
    // unknown number leaves no gap.
    int index = 1;
    DataTable* data = DataTable::getInstance();
    for (int itemNo : OwnedItemList::getOwnedItemNos(kind_)) {
        const MasterItemData* item = data->getMasterItemData(itemNo);
        if (!item) {
            continue;
        }
        // With three columns, indexes 1 and 2 join the shortcut's row and index 3 starts the
        // second. Five items thus fill cells 1 to 5 in two rows, and a new row is added only when
        // a cell needs it.
        if (index % kGridColumns == 0) {
            row = appendRow();
        }
        addCell(row, index, *item);
        ++index;
    }
}

engine::ui::Widget* ItemGridView::appendRow() {
    engine::RefPtr<engine::ui::Layout> row = engine::ui::Layout::create();
    row->setContentSize(engine::Size(getContentSize().width, kGridRowHeight));
    engine::ui::Widget* raw = row.get();
    pushBackCustomItem(row);
    // The list now holds the row, so the bare pointer outlives the local reference. It is valid
    // until removeAllItems clears the list.
    return raw;
}

void ItemGridView::addShopShortcut(engine::ui::Widget* row) {
    engine::RefPtr<engine::ui::ImageView> shortcut =
        engine::ui::ImageView::create(getFilePath(shortcutPicture_));
    if (!shortcut) {
        return;
    }
    shortcut->setTouchEnabled(true);
    // Lets the touch go on to the list as well, so a drag that starts on the picture can still
    // scroll.
    shortcut->setSwallowTouches(false);
    shortcut->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    shortcut->setPosition(OwnedItemList::getCellPosition(0, getContentSize().width));
    shortcut->addClickEventListener([this](engine::Ref* sender) {
        onShopShortcutClicked(dynamic_cast<engine::ui::Widget*>(sender));
    });
    row->addChild(shortcut);
}

void ItemGridView::addCell(engine::ui::Widget* row, int index, const MasterItemData& item) {
    engine::Node* cached = CSCacheManager::getInstance()->getCSView(kItemItemLayout);
    auto* model = cached ? NodeLookup::seekWidgetByName(cached, kNodeRoot) : nullptr;
    if (!model) {
        engine::log("ItemGridView: no cell layout \"%s\"; item %d is not shown", kItemItemLayout,
                    item.itemNo);
        return;
    }
    // The cached layout is shared, so the texts and pictures below go into a copy. Writing to the
    // model itself would carry one item's look into later cells.
    engine::RefPtr<engine::ui::Widget> cell = model->clone();
    ItemViewHelper::setText(cell.get(), kNodeName, item.name, true);
    ItemViewHelper::setItemImage(cell.get(), item);
    ItemViewHelper::showSizeBadge(cell.get(), item, false);
    // The cell is drawn for normal coins by default; only items with the other price type get the
    // gold base and seed icon.
    if (!item.isNormalCoin) {
        ItemViewHelper::setImage(cell.get(), kNodeCellBase, kGoldCell);
        ItemViewHelper::setImage(cell.get(), kNodeSeedIcon, kGoldSeedIcon);
    }
    if (engine::ui::Widget* base = NodeLookup::seekWidgetByName(cell.get(), kNodeCellBase)) {
        base->setTouchEnabled(true);
        base->setSwallowTouches(false);
        // The callback keeps the number and not the item reference, which may not outlive this
        // call; openDetail looks the item up again.
        const int itemNo = item.itemNo;
        base->addClickEventListener([this, itemNo](engine::Ref* sender) {
            onCellClicked(itemNo, dynamic_cast<engine::ui::Widget*>(sender));
        });
    }
    cell->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    cell->setPosition(OwnedItemList::getCellPosition(index, getContentSize().width));
    row->addChild(cell);
}

// Cells also report a click at the end of a touch that scrolled the list or ended outside it. Both
// conditions must hold, and a null sender, as from a failed cast, never counts.
bool ItemGridView::isCountedTap(engine::ui::Widget* sender) const {
    return sender && ItemViewHelper::containsWorldPoint(this, sender->getTouchEndPosition()) &&
           ItemViewHelper::isTap(sender);
}

void ItemGridView::onCellClicked(int itemNo, engine::ui::Widget* sender) {
    if (isCountedTap(sender)) {
        openDetail(itemNo);
    }
}

void ItemGridView::openDetail(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    // An unknown number stops here, before any tracking, sound or popup.
    if (!item) {
        return;
    }
    TrackingController::sendEventTracking(tapEvent_, 0, item->name);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    if (engine::RefPtr<ItemDetailPopup> popup = ItemDetailPopup::createWithItemId(itemNo)) {
        popup->show();
    }
}

void ItemGridView::onShopShortcutClicked(engine::ui::Widget* sender) {
    if (!isCountedTap(sender)) {
        return;
    }
    // Reached only by a counted tap, so scrolling across the shortcut neither plays the sound nor
    // leaves the screen.
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    ScreenNavigator::getInstance()->goTo(SCREEN_NAME_SHOP, ScreenArgs::shop(shopTab_));
}
