#include "game/scene/shop/ShopListView.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ShopConstants.h"
#include "game/rules/ItemPurchase.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MenuController.h"
#include "game/util/AudioManager.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

bool ShopListView::initWithKind(int kind, _e_event_type beforeEvent, _e_event_type buyEvent) {
    if (!ListView::init()) {
        return false;
    }
    kind_ = kind;
    beforeEvent_ = beforeEvent;
    buyEvent_ = buyEvent;
    setDirection(Direction::VERTICAL);
    setGravity(Gravity::CENTER_HORIZONTAL);
    DataTable* data = DataTable::getInstance();
    for (const auto& entry : data->getShopItemDataMap()) {
        const MasterItemData* item = data->getMasterItemData(entry.second.itemNo);
        if (item && item->kind == kind_) {
            addRow(*item);
        }
    }
    return true;
}

void ShopListView::addRow(const MasterItemData& item) {
    engine::Node* cached = CSCacheManager::getInstance()->getCSView(kItemShopLayout);
    auto* model = cached ? NodeLookup::seekWidgetByName(cached, kNodeRoot) : nullptr;
    if (!model) {
        engine::log("ShopListView: no row layout \"%s\"; item %d is not listed", kItemShopLayout,
                    item.itemNo);
        return;
    }
    engine::RefPtr<engine::ui::Widget> row = model->clone();
    ItemViewHelper::setItemImage(row.get(), item);
    ItemViewHelper::setText(row.get(), kNodeName, item.name, true);
    ItemViewHelper::setDescription(row.get(), item.description, true);
    ItemViewHelper::setText(row.get(), kNodePrice, formatString("%d", item.price));
    bindRowButtons(row.get(), item);
    decorateRow(row.get(), item);
    if (!item.isNormalCoin) {
        ItemViewHelper::setImage(row.get(), kNodeBase, kGoldWindow);
        ItemViewHelper::setImage(row.get(), kNodePriceBase, kGoldPriceBase);
    }
    if (ItemPurchase::isAtLimit(item)) {
        disableRow(row.get());
    }
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    container->setContentSize(row->getContentSize());
    container->addChild(row);
    rows_[item.itemNo] = container.get();
    pushBackCustomItem(container);
}

void ShopListView::bindRowButtons(engine::Node* row, const MasterItemData& item) {
    auto* buy = NodeLookup::seekByName<engine::ui::Button>(row, kNodeBuyButton);
    if (buy) {
        buy->loadTextures(getFilePath(kBuyOn), getFilePath(kBuyOn), getFilePath(kBuyOff));
        buy->setPressedActionEnabled(true);
        // The list still scrolls when a drag starts on the button.
        buy->setPropagateTouchEvents(true);
        buy->setSwallowTouches(false);
    }
    engine::ui::Widget* base = NodeLookup::seekWidgetByName(row, kNodeBase);
    if (base) {
        base->setTouchEnabled(true);
    }
    if (!TutorialState::isFinished()) {
        return;
    }
    const int itemNo = item.itemNo;
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(buy), base}) {
        if (widget) {
            widget->addClickEventListener([this, itemNo](engine::Ref* sender) {
                onBuyClicked(itemNo, dynamic_cast<engine::ui::Widget*>(sender));
            });
        }
    }
}

void ShopListView::disableRow(engine::Node* row) {
    if (engine::ui::Widget* base = NodeLookup::seekWidgetByName(row, kNodeBase)) {
        base->setTouchEnabled(false);
    }
    if (engine::ui::Widget* buy = NodeLookup::seekWidgetByName(row, kNodeBuyButton)) {
        buy->setTouchEnabled(false);
        buy->setBright(false);
    }
}

engine::ui::Widget* ShopListView::getRow(int itemNo) const {
    const auto found = rows_.find(itemNo);
    return found == rows_.end() ? nullptr : found->second;
}

void ShopListView::onBuyClicked(int itemNo, engine::ui::Widget* sender) {
    if (!sender || !ItemViewHelper::containsWorldPoint(this, sender->getTouchEndPosition())) {
        return;
    }
    // The buy button passes its touches on, so the row's base below it hears the same tap;
    // the first of the two opens the popup and the second finds it open.
    if (PopupManager::getInstance()->isShowingPopup()) {
        return;
    }
    onBuy(itemNo);
}

void ShopListView::onBuy(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    if (!item) {
        return;
    }
    TrackingController::sendEventTracking(beforeEvent_, 0, item->name);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    offer_.offerSale(itemNo);
}

void ShopListView::onBuyDecided(int itemNo, int count, int total, bool isNormalCoin) {
    offer_.onItemBought(itemNo, count, total, isNormalCoin);
}

PurchaseOffer::Policy ShopListView::shopPolicy() {
    PurchaseOffer::Policy policy;
    // Short free seeds lead to the shop's own exchange tab.
    policy.shortFree = PurchaseOffer::ShortFree::SHOP_EXCHANGE_TAB;
    policy.onBought = [this](const MasterItemData& item, int count) {
        TrackingController::sendEventTracking(buyEvent_, count, item.name);
        updateView(item.itemNo);
        updateHeaderView();
    };
    return policy;
}

void ShopListView::updateView(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    engine::ui::Widget* row = getRow(itemNo);
    if (item && row && ItemPurchase::isAtLimit(*item)) {
        disableRow(row);
    }
}

void ShopListView::updateHeaderView() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* shop = scene ? scene->getChildByTag(kShopLayerTag) : nullptr;
    if (!shop) {
        return;
    }
    MenuController::getInstance()->updateFreeCoins(shop);
    MenuController::getInstance()->updateChargeCoins(shop);
}
