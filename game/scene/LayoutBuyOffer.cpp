/*
 * Leads from an item the layout editor lacks to buying it, or back to the editor. offerMissingItem
 * asks for the stock and opens the first question; from then on popup buttons call the handlers,
 * which close their popup and then pay, open the next step or stop. The handlers take the item
 * from LayoutScene::select_item_no, so that selection must already name the item passed to
 * offerMissingItem. Seeds move only in onItemBought and onExchangeDone, which get the confirmed
 * count and price and act on them only after a check.
 */
#include "game/scene/LayoutBuyOffer.h"

#include "engine/base/Log.h"
#include "game/data/DataTable.h"
#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/ItemPurchase.h"
#include "game/scene/LayoutConstants.h"
#include "game/scene/LayoutPlacement.h"
#include "game/scene/LayoutScene.h"
#include "game/scene/PendingScreens.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"

namespace {

using namespace LayoutConstants;
using Stock = LayoutPlacement::Stock;

const MasterItemData* masterItem(int itemNo) {
    return DataTable::getInstance()->getMasterItemData(itemNo);
}

std::string itemName(int itemNo) {
    const MasterItemData* item = masterItem(itemNo);
    return item ? item->name : std::string();
}

// The flag picks the balance, true for free and false for charge seeds. onExchangeDone passes it
// inverted to credit the kind that was not paid.
void addSeeds(bool isNormalCoin, int delta) {
    UserData* user = UserData::getInstance();
    if (isNormalCoin) {
        user->addFreeCoinNum(delta, true);
    } else {
        user->addChargeCoinNum(delta, true);
    }
}

void showBuyConfirm(int itemNo, BuyConfirmPopup::DecideCallback decide,
                    BuyConfirmPopup::CancelCallback cancel) {
    // When no popup can be created, nothing is shown and the offer simply ends.
    if (engine::RefPtr<BuyConfirmPopup> popup =
            BuyConfirmPopup::createWithParam(itemNo, std::move(decide), std::move(cancel))) {
        popup->show();
    }
}

std::string coinName(bool isNormalCoin) {
    return LocalizedString(isNormalCoin ? kFreeCoinName : kGoldCoinName, "");
}

// A popup button that runs `handler` of the editor's offer; the editor is kept alive for it.
PopupManager::Callback button(LayoutScene* screen, void (LayoutBuyOffer::*handler)(engine::Ref*)) {
    // The lambda stores no pointer to the offer itself; it fetches the offer from the editor when
    // the button is pressed.
    engine::RefPtr<LayoutScene> self(screen);
    return [self, handler](engine::Ref* sender) { (self->getBuyOffer().*handler)(sender); };
}

}  // namespace

bool LayoutBuyOffer::offerMissingItem(int itemNo) {
    const char* messageKey = nullptr;
    // There is no default case: three values set messageKey and the other two return, so the key
    // is set when the message is formatted. A new Stock value needs its own case here.
    switch (LayoutPlacement::checkStock(itemNo)) {
        case Stock::NO_FOOD:
            messageKey = kEmptyFoodMessage;
            break;
        case Stock::NOT_OWNED:
            messageKey = kNoItemMessage;
            break;
        case Stock::ALL_PLACED:
            messageKey = kAllPlacedMessage;
            break;
        // An item at its owning limit is treated like one at hand, because a purchase beyond the
        // limit would be refused anyway.
        case Stock::AVAILABLE:
        case Stock::AT_LIMIT:
            return false;
    }
    // `itemNo` is used for the text only; the purchase itself goes by the selected item.
    const std::string message = formatMessage(LocalizedString(messageKey, ""), {itemName(itemNo)});
    PopupManager::getInstance()->showPopup(
        POPUP_LAYOUT_CHACK_BUY, button(screen_, &LayoutBuyOffer::onCheckBuyOk),
        button(screen_, &LayoutBuyOffer::onCheckBuyCancel), message);
    return true;
}

void LayoutBuyOffer::onCheckBuyOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHACK_BUY);
    const MasterItemData* item = masterItem(LayoutScene::select_item_no);
    if (!item) {
        return;
    }
    // Asks for one piece only. The count is chosen in the confirmation, and onItemBought has the
    // whole sale checked again.
    if (!ItemPurchase::canPayOne(*item)) {
        showShortSeedOffer(item->isNormalCoin);
        return;
    }
    // Shared by both lambdas below, so the editor stays alive whichever answer the player gives.
    engine::RefPtr<LayoutScene> self(screen_);
    showBuyConfirm(
        item->itemNo,
        [self](int itemNo, int count, int price, bool isNormalCoin) {
            self->getBuyOffer().onItemBought(itemNo, count, price, isNormalCoin);
        },
        [self](int itemNo) { self->getBuyOffer().onItemBuyCancel(itemNo); });
}

void LayoutBuyOffer::onCheckBuyCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHACK_BUY);
    // Declining ends the offer, so the pick that led to it is given up as well.
    screen_->unpickInPositionFirstMode();
}

void LayoutBuyOffer::showShortSeedOffer(bool isNormalCoin) {
    PopupManager* popups = PopupManager::getInstance();
    // Missing free seeds lead to an exchange, missing charge seeds to the coin purchase. Both use
    // POPUP_COMMON_YES_NO, which is why the four handlers close that same id.
    if (isNormalCoin) {
        popups->showPopup(POPUP_COMMON_YES_NO, button(screen_, &LayoutBuyOffer::onToExchangeOk),
                          button(screen_, &LayoutBuyOffer::onToExchangeCancel),
                          LocalizedString(kShortFreeMessage, ""));
    } else {
        popups->showPopup(POPUP_COMMON_YES_NO, button(screen_, &LayoutBuyOffer::onToPurchaseOk),
                          button(screen_, &LayoutBuyOffer::onToPurchaseCancel),
                          LocalizedString(kShortGoldMessage, ""));
    }
}

void LayoutBuyOffer::onItemBought(int itemNo, int count, int price, bool isNormalCoin) {
    // A decision beyond the balance or the owning limit changes nothing.
    if (!ItemPurchase::buy(itemNo, count, price, isNormalCoin)) {
        return;
    }
    AudioManager::getInstance()->playSE(SE_USE_SEED);
    screen_->unpickInPositionFirstMode();
    // Has to follow the successful buy() above, so that it works from the new stock.
    screen_->updateItemNum();
    const std::string message = formatMessage(LocalizedString(kItemBoughtMessage, ""),
                                              {itemName(itemNo), std::to_string(count)});
    PopupManager::getInstance()->showPopup(
        POPUP_FINISH_ITEM_BUY, button(screen_, &LayoutBuyOffer::onFinishBuyOk), nullptr, message);
}

// The item number is not needed: the pick to drop is held by the editor.
void LayoutBuyOffer::onItemBuyCancel(int) { screen_->unpickInPositionFirstMode(); }

void LayoutBuyOffer::onFinishBuyOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_FINISH_ITEM_BUY);
}

void LayoutBuyOffer::onToPurchaseOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    PendingScreens::showPurchasePopup();
}

void LayoutBuyOffer::onToPurchaseCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    screen_->unpickInPositionFirstMode();
}

void LayoutBuyOffer::onToExchangeOk(engine::Ref*) {
    PopupManager* popups = PopupManager::getInstance();
    // Closed before anything else, because the offer of gold seeds below may open the same popup
    // id again.
    popups->removePopup(POPUP_COMMON_YES_NO);
    const MasterItemData* wanted = masterItem(LayoutScene::select_item_no);
    // An unknown selected item and a shop without a fitting pack both give null here and share one
    // log line.
    const MasterItemData* pack = wanted ? findExchangePack(*wanted) : nullptr;
    if (!pack) {
        engine::log("LayoutScene::onToExchangeOk: no seed exchange offered; nothing to show");
        return;
    }
    // The pack is paid in the other kind than the item, so this tests the other balance. Too
    // little gold can be helped by a purchase; too few free seeds gets a plain notice.
    if (!ItemPurchase::canPayOne(*pack)) {
        if (pack->isNormalCoin) {
            popups->showPopup(POPUP_COMMON_YES, button(screen_, &LayoutBuyOffer::onShortConfirmOk),
                              nullptr, LocalizedString(kShortFreeExchangeMessage, ""));
        } else {
            popups->showPopup(POPUP_COMMON_YES_NO, button(screen_, &LayoutBuyOffer::onToPurchaseOk),
                              button(screen_, &LayoutBuyOffer::onToPurchaseCancel),
                              LocalizedString(kShortGoldMessage, ""));
        }
        return;
    }
    engine::RefPtr<LayoutScene> self(screen_);
    showBuyConfirm(
        pack->itemNo,
        [self](int itemNo, int count, int price, bool isNormalCoin) {
            self->getBuyOffer().onExchangeDone(itemNo, count, price, isNormalCoin);
        },
        nullptr);
}

void LayoutBuyOffer::onToExchangeCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    screen_->unpickInPositionFirstMode();
}

void LayoutBuyOffer::onExchangeDone(int itemNo, int count, int price, bool isNormalCoin) {
    const ShopItemData* row = DataTable::getInstance()->getShopItemData(itemNo);
    // A pack the shop does not have, or a decision the balance does not pay, changes nothing.
    if (!row || !ItemPurchase::isValidSale(itemNo, count, price, isNormalCoin)) {
        // Reached before any sound, payment or credit, so a refused exchange leaves both balances
        // alone.
        engine::log("LayoutScene::onExchangeDone: refused pack %d x %d for %d seeds", itemNo, count,
                    price);
        screen_->unpickInPositionFirstMode();
        return;
    }
    AudioManager::getInstance()->playSE(SE_USE_SEED);
    // 3 packs with goldCoins 10, paid in free seeds, give 30 gold seeds; packs paid in gold read
    // freeCoins instead.
    const int received = count * (isNormalCoin ? row->goldCoins : row->freeCoins);
    // `price` is already the total for all packs, as isValidSale was asked about it together with
    // the count, so it is not multiplied again.
    ItemPurchase::pay(isNormalCoin, price);
    addSeeds(!isNormalCoin, received);
    // The message names the paid kind and amount first, then the received ones.
    const std::string message = formatMessage(LocalizedString(kExchangedMessage, ""),
                                              {coinName(isNormalCoin), std::to_string(price),
                                               coinName(!isNormalCoin), std::to_string(received)});
    PopupManager::getInstance()->showPopup(
        POPUP_FINISH_ITEM_BUY, button(screen_, &LayoutBuyOffer::onFinishBuyOk), nullptr, message);
    // The pick is dropped even though the exchange went through: it brought seeds, not the item,
    // which the player still has to buy.
    screen_->unpickInPositionFirstMode();
}

void LayoutBuyOffer::onShortConfirmOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES);
}

const MasterItemData* LayoutBuyOffer::findExchangePack(const MasterItemData& wanted) {
    const DataTable* data = DataTable::getInstance();
    // The order of the map decides: the first match is returned, so further fitting packs are not
    // offered from here.
    for (const auto& [itemNo, row] : data->getShopItemDataMap()) {
        const MasterItemData* pack = data->getMasterItemData(itemNo);
        // A pack yields the seeds it is not paid in, so an item priced in free seeds needs a pack
        // paid in gold. Shop rows without a master item are skipped.
        if (pack && pack->kind == ITEM_KIND_SHOP && pack->isNormalCoin != wanted.isNormalCoin) {
            return pack;
        }
    }
    return nullptr;
}
