#include "game/scene/shop/ExchangeView.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/platform/TrackingController.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PurchaseConstants.h"
#include "game/popup/ShopConstants.h"
#include "game/rules/ItemPurchase.h"
#include "game/ui/MenuController.h"
#include "game/util/AudioManager.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

engine::RefPtr<ExchangeView> ExchangeView::create() {
    engine::RefPtr<ExchangeView> view(new ExchangeView());
    return view->initView() ? view : nullptr;
}

bool ExchangeView::initView() {
    if (!ListView::init()) {
        return false;
    }
    setDirection(Direction::VERTICAL);
    setGravity(Gravity::CENTER_HORIZONTAL);
    DataTable* data = DataTable::getInstance();
    for (const auto& entry : data->getShopItemDataMap()) {
        const MasterItemData* item = data->getMasterItemData(entry.second.itemNo);
        if (item && item->kind == ITEM_KIND_SHOP) {
            addRow(*item);
        }
    }
    return true;
}

void ExchangeView::addRow(const MasterItemData& item) {
    engine::Node* cached = CSCacheManager::getInstance()->getCSView(kItemShopLayout);
    auto* model = cached ? NodeLookup::seekWidgetByName(cached, kNodeRoot) : nullptr;
    if (!model) {
        engine::log("ExchangeView: no row layout \"%s\"; pack %d is not listed", kItemShopLayout,
                    item.itemNo);
        return;
    }
    engine::RefPtr<engine::ui::Widget> row = model->clone();
    ItemViewHelper::setItemImage(row.get(), item);
    ItemViewHelper::setText(row.get(), kNodeName, item.name, true);
    ItemViewHelper::setDescription(row.get(), item.description, true);
    ItemViewHelper::setText(row.get(), kNodePrice, formatString("%d", item.price));
    bindRow(row.get(), item.itemNo);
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

void ExchangeView::bindRow(engine::Node* row, int itemNo) {
    auto* button = NodeLookup::seekByName<engine::ui::Button>(row, kNodeBuyButton);
    if (button) {
        const std::string on = getFilePath(PurchaseConstants::kExchangeOn);
        button->loadTextures(on, on, getFilePath(PurchaseConstants::kExchangeOff));
        button->setPressedActionEnabled(true);
        // The list still scrolls when a drag starts on the button.
        button->setPropagateTouchEvents(true);
        button->setSwallowTouches(false);
    }
    engine::ui::Widget* base = NodeLookup::seekWidgetByName(row, kNodeBase);
    if (base) {
        base->setTouchEnabled(true);
    }
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(button), base}) {
        if (widget) {
            widget->addClickEventListener([this, itemNo](engine::Ref* sender) {
                onExchangeClicked(itemNo, dynamic_cast<engine::ui::Widget*>(sender));
            });
        }
    }
}

void ExchangeView::disableRow(engine::Node* row) {
    if (engine::ui::Widget* base = NodeLookup::seekWidgetByName(row, kNodeBase)) {
        base->setTouchEnabled(false);
    }
    if (engine::ui::Widget* button = NodeLookup::seekWidgetByName(row, kNodeBuyButton)) {
        button->setTouchEnabled(false);
        button->setBright(false);
    }
}

engine::ui::Widget* ExchangeView::getRow(int itemNo) const {
    const auto found = rows_.find(itemNo);
    return found == rows_.end() ? nullptr : found->second;
}

void ExchangeView::onExchangeClicked(int itemNo, engine::ui::Widget* sender) {
    if (!sender || !ItemViewHelper::containsWorldPoint(this, sender->getTouchEndPosition())) {
        return;
    }
    // The button passes its touches on, so the row's base hears the same tap: only the first
    // of the two asks.
    PopupManager* popups = PopupManager::getInstance();
    if (popups->isShowingPopup() || popups->isRequested(POPUP_COMMON_YES_NO) ||
        popups->isRequested(POPUP_COMMON_YES)) {
        return;
    }
    onExchange(itemNo);
}

void ExchangeView::onExchange(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    if (!item) {
        return;
    }
    TrackingController::sendEventTracking(EVENT_SHOP_EXCHANGE_BEFORE, 0, item->name);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    offer_.offerExchange(itemNo);
}

PurchaseOffer::Policy ExchangeView::exchangePolicy() {
    PurchaseOffer::Policy policy;
    policy.onExchanged = [this](const MasterItemData& pack, int) {
        TrackingController::sendEventTracking(EVENT_SHOP_EXCHANGE_DONE, 0, pack.name);
        updateView(pack.itemNo);
        updateHeaderView();
    };
    return policy;
}

void ExchangeView::updateView(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    engine::ui::Widget* row = getRow(itemNo);
    if (item && row && ItemPurchase::isAtLimit(*item)) {
        disableRow(row);
    }
}

void ExchangeView::updateHeaderView() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* shop = scene ? scene->getChildByTag(kShopLayerTag) : nullptr;
    if (!shop) {
        return;
    }
    MenuController::getInstance()->updateFreeCoins(shop);
    MenuController::getInstance()->updateChargeCoins(shop);
}
