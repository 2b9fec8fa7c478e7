/*
 * Runs a sale as a chain of popups, where each answer's handler closes its popup before the next
 * step opens. offerMissingItem leads through offerSale to the buy confirmation or to a shortage
 * question. A confirmed decision goes to onItemBought or onExchangeDone, which pay through
 * ItemPurchase, tell the policy and show the notice. The wanted item travels between the steps in
 * itemNo_, since a button's callback receives only its sender.
 */
#include "game/scene/common/PurchaseOffer.h"

#include "engine/base/Log.h"
#include "game/data/DataTable.h"
#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/ShopConstants.h"
#include "game/rules/ItemPurchase.h"
#include "game/ui/MenuController.h"
#include "game/ui/SceneChange.h"
#include "game/ui/ScreenNavigator.h"
#include "game/util/AudioManager.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"

namespace {

const MasterItemData* masterItem(int itemNo) {
    return DataTable::getInstance()->getMasterItemData(itemNo);
}

std::string coinName(bool isNormalCoin) {
    return LocalizedString(
        isNormalCoin ? PurchaseOffer::kFreeCoinName : PurchaseOffer::kGoldCoinName, "");
}

}  // namespace

// owner_ is a plain pointer: a counted one would form a cycle with an owner that holds this offer.
// Only the callbacks handed to popups take a reference.
PurchaseOffer::PurchaseOffer(engine::Ref* owner, Policy policy)
    : owner_(owner), policy_(std::move(policy)) {}

PopupManager::Callback PurchaseOffer::button(void (PurchaseOffer::*handler)(engine::Ref*)) {
    // The popup may outlive a frame of the screen; it keeps the owner (and so this) alive.
    engine::RefPtr<engine::Ref> keep(owner_);
    return [keep, this, handler](engine::Ref* sender) { (this->*handler)(sender); };
}

void PurchaseOffer::dropped() const {
    if (policy_.onDropped) {
        policy_.onDropped();
    }
}

// --- Entry points ------------------------------------------------------------------------------

void PurchaseOffer::offerMissingItem(int itemNo, const std::string& message) {
    // Stored before the popup opens, because onCheckBuyOk reads the number back from here.
    itemNo_ = itemNo;
    PopupManager::getInstance()->showPopup(POPUP_LAYOUT_CHACK_BUY,
                                           button(&PurchaseOffer::onCheckBuyOk),
                                           button(&PurchaseOffer::onCheckBuyCancel), message);
}

void PurchaseOffer::offerSale(int itemNo) {
    // Stored for sales that start here too, since a shortage may later need it in
    // offerExchangePack to find a pack.
    itemNo_ = itemNo;
    const MasterItemData* item = masterItem(itemNo);
    if (!item) {
        return;
    }
    // The test is for one piece: 100 seeds against a price of 60 open the confirmation, although
    // two pieces could not be paid. The chosen count is judged later, by ItemPurchase::buy.
    if (!ItemPurchase::canPayOne(*item)) {
        showShortSeedOffer(item->isNormalCoin);
        return;
    }
    showBuyConfirm(itemNo, &PurchaseOffer::onItemBought, true);
}

void PurchaseOffer::onCheckBuyOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHACK_BUY);
    offerSale(itemNo_);
}

void PurchaseOffer::onCheckBuyCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHACK_BUY);
    dropped();
}

// `decide` is the member that receives the confirmed number, count, price and currency, so sales
// and exchanges share this popup. With cancelDrops false, as for exchanges, a cancelled
// confirmation reports nothing to the policy. The cancel callback stays empty as well when the
// policy has no onDropped.
void PurchaseOffer::showBuyConfirm(int itemNo, void (PurchaseOffer::*decide)(int, int, int, bool),
                                   bool cancelDrops) {
    engine::RefPtr<engine::Ref> keep(owner_);
    BuyConfirmPopup::CancelCallback cancel = nullptr;
    if (cancelDrops && policy_.onDropped) {
        cancel = [keep, this](int) { dropped(); };
    }
    if (engine::RefPtr<BuyConfirmPopup> popup = BuyConfirmPopup::createWithParam(
            itemNo,
            [keep, this, decide](int no, int count, int price, bool isNormalCoin) {
                (this->*decide)(no, count, price, isNormalCoin);
            },
            std::move(cancel))) {
        popup->show();
    }
}

// --- A purchase --------------------------------------------------------------------------------

void PurchaseOffer::onItemBought(int itemNo, int count, int price, bool isNormalCoin) {
    // A decision beyond the balance or the owning limit changes nothing.
    const MasterItemData* item = masterItem(itemNo);
    // The payment happens inside this condition: an unknown item stops before buy is called, and a
    // refused payment leaves before the policy, the sound and the notice.
    if (!item || !ItemPurchase::buy(itemNo, count, price, isNormalCoin)) {
        return;
    }
    if (policy_.onBought) {
        policy_.onBought(*item, count);
    }
    AudioManager::getInstance()->playSE(SE_USE_SEED);
    const std::string message =
        formatMessage(LocalizedString(kItemBoughtMessage, ""), {item->name, std::to_string(count)});
    PopupManager::getInstance()->showPopup(POPUP_FINISH_ITEM_BUY,
                                           button(&PurchaseOffer::onFinishBuyOk), nullptr, message);
}

void PurchaseOffer::onFinishBuyOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_FINISH_ITEM_BUY);
}

// --- Short seeds -------------------------------------------------------------------------------

void PurchaseOffer::showShortSeedOffer(bool isNormalCoin) {
    if (isNormalCoin) {
        PopupManager::getInstance()->showPopup(
            POPUP_COMMON_YES_NO, button(&PurchaseOffer::onToExchangeOk),
            button(&PurchaseOffer::onToExchangeCancel), LocalizedString(kShortFreeMessage, ""));
    } else {
        showShortGoldQuestion();
    }
}

// Asked when charge seeds are short, whether for the item itself or for an exchange pack. It uses
// the same layout as the free-seed question, so the handlers of both remove the same popup id.
void PurchaseOffer::showShortGoldQuestion() {
    PopupManager::getInstance()->showPopup(
        POPUP_COMMON_YES_NO, button(&PurchaseOffer::onToPurchaseOk),
        button(&PurchaseOffer::onToPurchaseCancel), LocalizedString(kShortGoldMessage, ""));
}

void PurchaseOffer::onToPurchaseOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    // A yes does not call dropped(); the flow hands over to the purchase popup and ends here.
    ScreenNavigator::getInstance()->showPurchasePopup();
}

void PurchaseOffer::onToPurchaseCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    dropped();
}

void PurchaseOffer::onToExchangeOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    if (policy_.shortFree == ShortFree::SHOP_EXCHANGE_TAB) {
        // The shop replaces itself at once, without a fade.
        changeScene(ScreenNavigator::getInstance()->createScene(
                        SCREEN_NAME_SHOP, ScreenArgs::shop(SHOP_TAB_EXCHANGE)),
                    0.0f);
        return;
    }
    offerExchangePack();
}

void PurchaseOffer::onToExchangeCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    dropped();
}

// The wanted item decides which pack is offered, so both lookups must succeed; a missing item and
// a missing pack end in the same log line.
void PurchaseOffer::offerExchangePack() {
    const MasterItemData* wanted = masterItem(itemNo_);
    const MasterItemData* pack = wanted ? ItemPurchase::findExchangePack(*wanted) : nullptr;
    if (!pack) {
        engine::log("PurchaseOffer::onToExchangeOk: no seed exchange offered; nothing to show");
        return;
    }
    // The pack's number is passed as an argument, which leaves itemNo_ on the item the player
    // wanted.
    offerExchange(pack->itemNo);
}

void PurchaseOffer::offerExchange(int packNo) {
    const MasterItemData* pack = masterItem(packNo);
    if (!pack) {
        return;
    }
    if (!ItemPurchase::canPayOne(*pack)) {
        // The flag is the currency the pack is paid in. Short free seeds get a notice with a
        // single answer here, since the question in showShortSeedOffer would lead back to an
        // exchange.
        if (pack->isNormalCoin) {
            PopupManager::getInstance()->showPopup(
                POPUP_COMMON_YES, button(&PurchaseOffer::onShortConfirmOk), nullptr,
                LocalizedString(kShortFreeExchangeMessage, ""));
        } else {
            showShortGoldQuestion();
        }
        return;
    }
    showBuyConfirm(pack->itemNo, &PurchaseOffer::onExchangeDone, false);
}

void PurchaseOffer::offerShortSeeds(bool isNormalCoin) { showShortSeedOffer(isNormalCoin); }

// Success and refusal both end in dropped(), because the wanted item is still unbought either way.
// After a successful exchange the policy hears onExchanged first and onDropped last, once the
// notice has been requested.
void PurchaseOffer::onExchangeDone(int itemNo, int count, int price, bool isNormalCoin) {
    const MasterItemData* pack = masterItem(itemNo);
    if (!pack || !ItemPurchase::exchange(itemNo, count, price, isNormalCoin)) {
        dropped();
        return;
    }
    if (policy_.onExchanged) {
        policy_.onExchanged(*pack, count);
    }
    AudioManager::getInstance()->playSE(SE_USE_SEED);
    // What is paid and what is received are in opposite currencies, hence the flipped flag in the
    // message. With isNormalCoin false it is filled with the charge seeds' name, the price, the
    // free seeds' name and the yield.
    const int received = ItemPurchase::getExchangeYield(itemNo, count, isNormalCoin);
    const std::string message = formatMessage(LocalizedString(kExchangedMessage, ""),
                                              {coinName(isNormalCoin), std::to_string(price),
                                               coinName(!isNormalCoin), std::to_string(received)});
    PopupManager::getInstance()->showPopup(POPUP_FINISH_ITEM_BUY,
                                           button(&PurchaseOffer::onFinishBuyOk), nullptr, message);
    dropped();
}

void PurchaseOffer::onShortConfirmOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES);
}
