/*
 * Picks the one piece of news the cage shows by testing the player's state in a fixed order and
 * stopping at the first condition that holds. The conditions only read UserData and DataTable and
 * keep nothing between calls, so each can also be asked alone. The caller's flags can rule out the
 * lottery and the extension, in which case the choice falls through to the later kinds.
 */
#include "game/rules/NewsNotice.h"

#include "game/data/DataTable.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/UserData.h"
#include "game/util/TutorialState.h"

namespace {

constexpr int kHamstersPerPage = 5;

bool affordable(bool isNormalCoin, int price) {
    const UserData* user = UserData::getInstance();
    return (isNormalCoin ? user->getFreeCoinNum() : user->getChargeCoinNum()) >= price;
}

}  // namespace

int NewsNotice::chooseNewsKind(const Allowed& allowed) {
    if (hasThanks()) {
        return NEWS_THANKS;
    }
    if (canPetVisitor()) {
        return NEWS_FUREAI;
    }
    if (hasEmptyFood()) {
        return NEWS_FOOD;
    }
    // The flag gates only this choice; canAffordGacha itself knows nothing of the screen.
    if (allowed.gacha && canAffordGacha()) {
        return NEWS_GACHA;
    }
    if (allowed.extention && canAffordExtention()) {
        return NEWS_CAGE;
    }
    if (hasVisitor()) {
        return NEWS_CAMERA;
    }
    return NEWS_NONE;
}

bool NewsNotice::hasThanks() { return UserData::getInstance()->getThanksHamsterDataCount() >= 1; }

bool NewsNotice::canPetVisitor() {
    const UserData* user = UserData::getInstance();
    const DataTable* data = DataTable::getInstance();
    for (const auto& [positionId, mapping] : user->getObjectMappingData()) {
        if (!mapping) {
            continue;
        }
        for (int actionId : mapping->actions) {
            // Action numbers of 0 or less mark no action, so they are not looked up. Every action
            // of a position is tried, and one hamster that can be petted is enough.
            const ActionData* action = actionId > 0 ? data->getActionData(actionId) : nullptr;
            if (!action) {
                continue;
            }
            for (int hamsterId : action->hamsters) {
                if (user->canHamNadenade(hamsterId)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool NewsNotice::hasEmptyFood() { return UserData::getInstance()->isAnyFoodEmpty(); }

bool NewsNotice::canAffordGacha() {
    const UserData* user = UserData::getInstance();
    const int owned = user->getHaveHamNum();
    // Capacity is five per page, counting the basic one: with 1 extra page and 10 hamsters, 10 −
    // 10 is 0 and there is no room; with 9 there is one place.
    if ((user->getExtentionPages() + 1) * kHamstersPerPage - owned < 1) {
        return false;
    }
    // The price row is keyed by the number of hamsters owned, so the price can change with each
    // one gained. No row means no draw is offered.
    const HamGachaPriceData* price = DataTable::getInstance()->getHamGachaPriceData(owned);
    return price && affordable(price->isNormalCoin, price->price) && TutorialState::isFinished();
}

int NewsNotice::nextExtentionItemNo() {
    const int pages = UserData::getInstance()->getExtentionPages();
    // The extensions come in sequence: no extra page leads to the first kind, one page to the
    // second, and any other number to none.
    const int kind = pages == 0 ? ITEM_KIND_EXTENTION_1 : pages == 1 ? ITEM_KIND_EXTENTION_2 : -1;
    if (kind < 0) {
        return 0;
    }
    // The highest item number of that kind. Item numbers need not run without gaps, so the
    // whole table is scanned rather than the numbers up to the table's size.
    const auto& items = DataTable::getInstance()->getMasterItemDataMap();
    // Walking backwards makes the first match the highest number. Numbers below 1 are passed over
    // because 0 is the answer for none.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->first >= 1 && it->second.kind == kind) {
            return it->first;
        }
    }
    return 0;
}

bool NewsNotice::canAffordExtention() {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(nextExtentionItemNo());
    // The row is tested for null before its price is read, which covers an item number the table
    // does not hold.
    return item && affordable(item->isNormalCoin, item->price);
}

bool NewsNotice::hasVisitor() {
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        // Only the first action is examined, unlike in canPetVisitor; the empty test must come
        // before front(), which is undefined on an empty list.
        if (mapping && !mapping->actions.empty() && mapping->actions.front() > 0) {
            return true;
        }
    }
    return false;
}
