/*
 * Picks the question's wording from the stock check of one item and hands the finished text to the
 * shared purchase offer, whose policy calls back into the editor screen.
 */
#include "game/scene/layout/LayoutBuyOffer.h"

#include "game/data/DataTable.h"
#include "game/rules/LayoutPlacement.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"

namespace {

using namespace LayoutConstants;
using Stock = LayoutPlacement::Stock;

// An item number without a master row gives an empty name, so the message can still be formatted.
std::string itemName(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    return item ? item->name : std::string();
}

// The callbacks hold the bare screen pointer, so they must not run once the screen is gone.
PurchaseOffer::Policy editorPolicy(LayoutScene* screen) {
    PurchaseOffer::Policy policy;
    policy.onBought = [screen](const MasterItemData&, int) {
        // The pick is dropped before the counts are refreshed.
        screen->unpickInPositionFirstMode();
        screen->updateItemNum();
    };
    policy.onDropped = [screen] { screen->unpickInPositionFirstMode(); };
    return policy;
}

}  // namespace

LayoutBuyOffer::LayoutBuyOffer(LayoutScene* screen) : offer_(screen, editorPolicy(screen)) {}

bool LayoutBuyOffer::offerMissingItem(int itemNo) {
    const char* messageKey = nullptr;
    switch (LayoutPlacement::checkStock(itemNo)) {
        case Stock::NO_FOOD:
            messageKey = PurchaseOffer::kEmptyFoodMessage;
            break;
        case Stock::NOT_OWNED:
            messageKey = kNoItemMessage;
            break;
        case Stock::ALL_PLACED:
            messageKey = kAllPlacedMessage;
            break;
        // Neither state leads to a purchase question, so the method returns here while messageKey
        // is still null.
        case Stock::AVAILABLE:
        case Stock::AT_LIMIT:
            return false;
    }
    offer_.offerMissingItem(itemNo,
                            formatMessage(LocalizedString(messageKey, ""), {itemName(itemNo)}));
    return true;
}
