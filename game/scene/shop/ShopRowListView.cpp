/*
 * Lists the shop items of one kind and turns taps on them into a call that a subclass answers.
 * initRows has addRow clone a cached template for each item, fill it, bind its touches and let
 * decorateRow add to it. A tap reaches onRowTapped by way of onRowClicked. rows_ keeps the rows by
 * item number, so that updateView can find one again after a purchase.
 */
#include "game/scene/shop/ShopRowListView.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/ShopConstants.h"
#include "game/rules/ItemPurchase.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

bool ShopRowListView::initRows(int kind, const RowStyle& style) {
    if (!ListView::init()) {
        return false;
    }
    // addRow and bindRow read style_, so it is set before the first row is made.
    style_ = style;
    setDirection(Direction::VERTICAL);
    setGravity(Gravity::CENTER_HORIZONTAL);
    DataTable* data = DataTable::getInstance();
    // The shop table gives the choice and order of rows; an entry of another kind or without
    // master data is passed over.
    for (const auto& entry : data->getShopItemDataMap()) {
        const MasterItemData* item = data->getMasterItemData(entry.second.itemNo);
        if (item && item->kind == kind) {
            addRow(*item);
        }
    }
    return true;
}

void ShopRowListView::addRow(const MasterItemData& item) {
    engine::Node* cached = CSCacheManager::getInstance()->getCSView(kItemShopLayout);
    auto* model = cached ? NodeLookup::seekWidgetByName(cached, kNodeRoot) : nullptr;
    if (!model) {
        engine::log("%s: no row layout \"%s\"; %s %d is not listed", style_.listName,
                    kItemShopLayout, style_.itemNoun, item.itemNo);
        return;
    }
    // The cached template is shared by the rows, so each one fills a copy.
    engine::RefPtr<engine::ui::Widget> row = model->clone();
    ItemViewHelper::setItemImage(row.get(), item);
    ItemViewHelper::setText(row.get(), kNodeName, item.name, true);
    ItemViewHelper::setDescription(row.get(), item.description, true);
    ItemViewHelper::setText(row.get(), kNodePrice, formatString("%d", item.price));
    bindRow(row.get(), item.itemNo);
    decorateRow(row.get(), item);
    if (!item.isNormalCoin) {
        ItemViewHelper::setImage(row.get(), kNodeBase, kGoldWindow);
        ItemViewHelper::setImage(row.get(), kNodePriceBase, kGoldPriceBase);
    }
    // Comes after bindRow, which switches the panel's touches on and would undo the disabling.
    if (ItemPurchase::isAtLimit(item)) {
        disableRow(row.get());
    }
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    container->setContentSize(row->getContentSize());
    container->addChild(row);
    // The container is stored, not the clone; the name lookups in disableRow search down from it.
    rows_[item.itemNo] = container.get();
    pushBackCustomItem(container);
}

void ShopRowListView::bindRow(engine::Node* row, int itemNo) {
    auto* button = NodeLookup::seekByName<engine::ui::Button>(row, kNodeBuyButton);
    if (button) {
        const std::string on = getFilePath(style_.buttonOn);
        button->loadTextures(on, on, getFilePath(style_.buttonOff));
        button->setPressedActionEnabled(true);
        // The list still scrolls when a drag starts on the button.
        button->setPropagateTouchEvents(true);
        button->setSwallowTouches(false);
    }
    engine::ui::Widget* base = NodeLookup::seekWidgetByName(row, kNodeBase);
    if (base) {
        base->setTouchEnabled(true);
    }
    // Asked once, while the row is built: a row made when this is false gets no listener later
    // either.
    if (!rowsHearTaps()) {
        return;
    }
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(button), base}) {
        if (widget) {
            widget->addClickEventListener([this, itemNo](engine::Ref* sender) {
                onRowClicked(itemNo, dynamic_cast<engine::ui::Widget*>(sender));
            });
        }
    }
}

void ShopRowListView::onRowClicked(int itemNo, engine::ui::Widget* sender) {
    // A row can be partly scrolled out of the list; a touch that ends outside the list's own area
    // is no tap on it.
    if (!sender || !ItemViewHelper::containsWorldPoint(this, sender->getTouchEndPosition())) {
        return;
    }
    onRowTapped(itemNo);
}

void ShopRowListView::disableRow(engine::Node* row) {
    if (engine::ui::Widget* base = NodeLookup::seekWidgetByName(row, kNodeBase)) {
        base->setTouchEnabled(false);
    }
    if (engine::ui::Widget* button = NodeLookup::seekWidgetByName(row, kNodeBuyButton)) {
        button->setTouchEnabled(false);
        button->setBright(false);
    }
}

engine::ui::Widget* ShopRowListView::getRow(int itemNo) const {
    const auto found = rows_.find(itemNo);
    return found == rows_.end() ? nullptr : found->second;
}

// Works one way: a row at its limit is switched off, and nothing here switches it on again.
// Unknown numbers and unlisted items are ignored.
void ShopRowListView::updateView(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    engine::ui::Widget* row = getRow(itemNo);
    if (item && row && ItemPurchase::isAtLimit(*item)) {
        disableRow(row);
    }
}
