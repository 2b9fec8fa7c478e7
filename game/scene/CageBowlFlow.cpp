/*
 * Runs the dialogue after a tap on a food bowl as a chain of popups and callbacks. The tap stores
 * the bowl in the static selection of MainScene and its stock in fillFoodStock_; the later steps
 * read these instead of taking the bowl as an argument, so the tap has to come first. With stock,
 * fillFood changes the user data and replaces the scene. Without it, the chain goes on to a
 * purchase or, when seeds are short, to an exchange or the coin purchase, and seeds move only in
 * the handlers that receive the confirmed count and price.
 */
#include "game/scene/CageBowlFlow.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/SceneChange.h"
#include "game/data/DataTable.h"
#include "game/scene/CageConstants.h"
#include "game/scene/MainScene.h"
#include "game/scene/PendingFeatures.h"
#include "game/scene/PendingScreens.h"
#include "game/sim/HamController.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"

namespace {

using namespace CageConstants;

// The cage screen of the running scene, if that is what it shows.
MainScene* runningCageScreen() {
    // fillFood is static and has no screen_, so it finds the screen through the running scene. The
    // result is null when no scene runs or the scene has no child with this tag.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByTag<MainScene*>(kScreenTag) : nullptr;
}

// An unknown item gives an empty name, so a message can still be built and shown.
std::string itemName(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    return item ? item->name : std::string();
}

// True names the free seeds, false the gold ones; onExchangeDone asks for both to name the paid
// and the received kind.
std::string coinName(bool isNormalCoin) {
    return LocalizedString(isNormalCoin ? kFreeCoinName : kGoldCoinName, "");
}

}  // namespace

CageBowlFlow::CageBowlFlow(MainScene* screen) : screen_(screen) {}

PopupManager::Callback CageBowlFlow::button(void (CageBowlFlow::*handler)(engine::Ref*)) const {
    // The popup may outlive a frame of the screen; it keeps the screen (and so this) alive.
    engine::RefPtr<MainScene> self(screen_);
    return [self, handler](engine::Ref* sender) { (self->getBowlFlow().*handler)(sender); };
}

void CageBowlFlow::onTouchObjectPos(ObjectMappingData* mapping) {
    const DataTable* data = DataTable::getInstance();
    // A null mapping is handled here too: it leaves `object` null, which the next test turns away.
    const ObjectData* object = mapping ? data->getObjectData(mapping->itemNo) : nullptr;
    if (!object || object->placementKind != OBJECT_POS_TYPE_FOOD) {
        return;
    }
    if (PopupManager::getInstance()->isShowingPopup()) {
        return;
    }
    // Only the first action decides: an empty list or a leading 0 counts as an idle bowl.
    if (!mapping->actions.empty() && mapping->actions.front() != 0) {
        return;  // a hamster is eating there
    }
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    // Set before the stock is read and the popup is shown, because the lookup below and the later
    // handlers take the bowl from this selection.
    MainScene::select_item_no = mapping->itemNo;
    MainScene::select_pos_no = mapping->positionId;
    fillFoodStock_ = UserData::getInstance()->getPossessingItemNum(MainScene::select_item_no);
    const ObjectPositionData* position = data->getObjectPositionData(mapping->positionId);
    engine::RefPtr<MainScene> self(screen_);
    // A position without a table row falls back to the first page.
    PendingFeatures::showFillFoodPopup(position ? position->page : PAGE_FIRST,
                                       [self] { self->getBowlFlow().onFillFoodOk(); });
}

void CageBowlFlow::onFillFoodOk() {
    // Decides by the stock counted at the tap, not by a fresh count: 1 or more fills the bowl at
    // once, 0 asks whether to buy the food.
    if (fillFoodStock_ >= 1) {
        fillFood();
        return;
    }
    const std::string message = formatMessage(LocalizedString(kEmptyFoodMessage, ""),
                                              {itemName(MainScene::select_item_no)});
    PopupManager::getInstance()->showPopup(POPUP_LAYOUT_CHACK_BUY,
                                           button(&CageBowlFlow::onCheckBuyOk),
                                           button(&CageBowlFlow::onCheckBuyCancel), message);
}

void CageBowlFlow::onCheckSetFoodOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHECK_FOOD_SET);
    fillFood();
}

void CageBowlFlow::onCheckSetFoodCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHECK_FOOD_SET);
}

// --- Refilling -------------------------------------------------------------------------------

void CageBowlFlow::fillFood() {
    UserData* user = UserData::getInstance();
    const DataTable* data = DataTable::getInstance();
    // All rows are looked up before anything is written, so a missing bowl, item, position or food
    // row leaves the stock and the bowl as they were.
    ObjectMappingData* mapping = user->getObjectMappingData(MainScene::select_pos_no);
    const MasterItemData* item = data->getMasterItemData(MainScene::select_item_no);
    const ObjectPositionData* position =
        mapping ? data->getObjectPositionData(mapping->positionId) : nullptr;
    const FoodData* food = data->getFoodData(MainScene::select_item_no);
    if (!mapping || !item || !position || !food) {
        engine::log("MainScene::fillFood: no bowl of food %d at position %d; nothing refilled",
                    MainScene::select_item_no, MainScene::select_pos_no);
        return;
    }
    // The food and its eating time are stored by page, not by position, hence position->page as
    // the key in both calls.
    user->setFoodItemNo(position->page, MainScene::select_item_no);
    user->setFoodStatus(position->page, food->eatTime, true);
    user->addPossessingItemNum(MainScene::select_item_no, -1);
    // Has to run before resetActionNo(), while the mapping still carries the actions from before
    // the refill.
    HamController::setThanksHamData(mapping);
    user->saveThanksHamsterDataList();
    mapping->itemNo = MainScene::select_item_no;
    mapping->resetActionNo();

    // The new cage opens scrolled where this one was.
    engine::Vec2 cagePosition = engine::Vec2::ZERO;
    // Without a cage screen or a cage layer the position stays zero, and the new cage opens
    // unscrolled.
    if (MainScene* screen = runningCageScreen()) {
        if (engine::Node* cageLayer = screen->getCageLayer()) {
            cagePosition = cageLayer->getPosition();
        }
    }
    // The screen is not updated in place: a new MainScene is built from the changed data, outside
    // camera mode and without the full-cage message.
    changeScene(MainScene::createScene(false, cagePosition, false), kSceneChangeSeconds);
}

// --- Buying missing food ---------------------------------------------------------------------

void CageBowlFlow::onCheckBuyOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHACK_BUY);
    const MasterItemData* item =
        DataTable::getInstance()->getMasterItemData(MainScene::select_item_no);
    if (!item) {
        return;
    }
    UserData* user = UserData::getInstance();
    // The balance compared is the one the food is priced in, and the test is for a single piece:
    // at a price of 50, 49 seeds lead to the offer and 50 to the confirmation.
    const int seeds = item->isNormalCoin ? user->getFreeCoinNum() : user->getChargeCoinNum();
    if (seeds < item->price) {
        showShortSeedOffer(item->isNormalCoin);
        return;
    }
    engine::RefPtr<MainScene> self(screen_);
    // Nothing is paid yet; the seeds change in onItemBought once the player has decided. The
    // captured RefPtr keeps the screen, and with it this flow, until then.
    PendingFeatures::showBuyConfirmPopup(
        MainScene::select_item_no, [self](int itemNo, int count, int price, bool isNormalCoin) {
            self->getBowlFlow().onItemBought(itemNo, count, price, isNormalCoin);
        });
}

void CageBowlFlow::onCheckBuyCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHACK_BUY);
}

void CageBowlFlow::showShortSeedOffer(bool isNormalCoin) {
    PopupManager* popups = PopupManager::getInstance();
    // Missing free seeds can come from an exchange, missing gold seeds from a purchase. Both
    // questions use the same popup id, so the handlers of either one close POPUP_COMMON_YES_NO.
    if (isNormalCoin) {
        popups->showPopup(POPUP_COMMON_YES_NO, button(&CageBowlFlow::onToExchangeOk),
                          button(&CageBowlFlow::onToExchangeCancel),
                          LocalizedString(kShortFreeMessage, ""));
    } else {
        popups->showPopup(POPUP_COMMON_YES_NO, button(&CageBowlFlow::onToPurchaseOk),
                          button(&CageBowlFlow::onToPurchaseCancel),
                          LocalizedString(kShortGoldMessage, ""));
    }
}

void CageBowlFlow::onItemBought(int itemNo, int count, int price, bool isNormalCoin) {
    AudioManager::getInstance()->playSE(SE_USE_SEED);
    UserData* user = UserData::getInstance();
    // `price` is subtracted once whatever the count, so it has to be the total: 3 pieces at 50
    // arrive as count 3 and price 150.
    if (isNormalCoin) {
        user->addFreeCoinNum(-price, true);
    } else {
        user->addChargeCoinNum(-price, true);
    }
    // Only the stock grows here. The bowl stays as it is until it is tapped again, which also
    // reads the new count into fillFoodStock_.
    user->addPossessingItemNum(itemNo, count);
    const std::string message = formatMessage(LocalizedString(kItemBoughtMessage, ""),
                                              {itemName(itemNo), std::to_string(count)});
    PopupManager::getInstance()->showPopup(POPUP_FINISH_ITEM_BUY,
                                           button(&CageBowlFlow::onFinishBuyOk), nullptr, message);
}

// Closes the closing message of a purchase and of an exchange alike, as both use this popup id.
void CageBowlFlow::onFinishBuyOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_FINISH_ITEM_BUY);
}

// Serves both offers of gold seeds: for food priced in gold, and for an exchange pack the gold
// balance does not pay.
void CageBowlFlow::onToPurchaseOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    PendingScreens::showPurchasePopup();
}

void CageBowlFlow::onToPurchaseCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
}

void CageBowlFlow::onToExchangeOk(engine::Ref*) {
    PopupManager* popups = PopupManager::getInstance();
    // Closed first, because the same popup id may be shown again below with other buttons.
    popups->removePopup(POPUP_COMMON_YES_NO);
    const DataTable* data = DataTable::getInstance();
    const MasterItemData* wanted = data->getMasterItemData(MainScene::select_item_no);
    if (!wanted) {
        return;
    }
    // The first exchange pack that pays in the other seeds.
    const MasterItemData* exchange = nullptr;
    for (const auto& [itemNo, row] : data->getShopItemDataMap()) {
        const MasterItemData* pack = data->getMasterItemData(itemNo);
        // The kinds must differ because a pack yields the seeds it is not paid in: food priced in
        // free seeds needs a pack paid in gold. Shop rows without a master item are passed over.
        if (pack && pack->kind == ITEM_KIND_SHOP && pack->isNormalCoin != wanted->isNormalCoin) {
            exchange = pack;
            break;
        }
    }
    if (!exchange) {
        engine::log("MainScene::onToExchangeOk: no seed exchange offered; nothing to show");
        return;
    }
    UserData* user = UserData::getInstance();
    const int seeds = exchange->isNormalCoin ? user->getFreeCoinNum() : user->getChargeCoinNum();
    // One pack must be affordable before the confirmation opens. Too little gold leads to the coin
    // purchase; too few free seeds gets a notice with a single button, as there is no further way
    // to offer.
    if (seeds < exchange->price) {
        if (exchange->isNormalCoin) {
            popups->showPopup(POPUP_COMMON_YES, button(&CageBowlFlow::onShortConfirmOk), nullptr,
                              LocalizedString(kShortFreeExchangeMessage, ""));
        } else {
            popups->showPopup(POPUP_COMMON_YES_NO, button(&CageBowlFlow::onToPurchaseOk),
                              button(&CageBowlFlow::onToPurchaseCancel),
                              LocalizedString(kShortGoldMessage, ""));
        }
        return;
    }
    engine::RefPtr<MainScene> self(screen_);
    PendingFeatures::showBuyConfirmPopup(
        exchange->itemNo, [self](int itemNo, int count, int price, bool isNormalCoin) {
            self->getBowlFlow().onExchangeDone(itemNo, count, price, isNormalCoin);
        });
}

void CageBowlFlow::onToExchangeCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
}

void CageBowlFlow::onExchangeDone(int itemNo, int count, int price, bool isNormalCoin) {
    const ShopItemData* row = DataTable::getInstance()->getShopItemData(itemNo);
    // Tested before either balance is touched, since the yield comes from this row.
    if (!row) {
        return;
    }
    AudioManager::getInstance()->playSE(SE_USE_SEED);
    UserData* user = UserData::getInstance();
    int received = 0;
    // The flag names the kind paid. For 2 packs with goldCoins 10 and a price of 600, 600 free
    // seeds go and 20 gold seeds come.
    if (isNormalCoin) {
        received = count * row->goldCoins;
        user->addFreeCoinNum(-price, true);
        user->addChargeCoinNum(received, true);
    } else {
        received = count * row->freeCoins;
        user->addChargeCoinNum(-price, true);
        user->addFreeCoinNum(received, true);
    }
    // The arguments are in the order paid kind, paid amount, received kind, received amount.
    const std::string message = formatMessage(LocalizedString(kExchangedMessage, ""),
                                              {coinName(isNormalCoin), std::to_string(price),
                                               coinName(!isNormalCoin), std::to_string(received)});
    PopupManager::getInstance()->showPopup(POPUP_FINISH_ITEM_BUY,
                                           button(&CageBowlFlow::onFinishBuyOk), nullptr, message);
}

void CageBowlFlow::onShortConfirmOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES);
}
