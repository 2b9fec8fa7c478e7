/*
 * Fills a cage node from the user's stored mappings of items and hamsters to positions. For each
 * used position it looks up the item, position and action data, draws the toy or bowl, then adds a
 * hamster sprite per known action and reports it through the callback. Loading also writes to the
 * user data, because the actions met are marked as seen.
 */
#include "game/scene/common/CageObjectLoader.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "game/data/DataTable.h"
#include "game/scene/common/CageHamsterView.h"
#include "game/scene/common/CageItemView.h"
#include "game/user/UserData.h"

namespace {

void markActionSeen(const ActionData& action) {
    // A zero in front means there is nothing to record, and the whole list is skipped; later
    // entries are not tested for zero.
    if (action.actionListEntries.empty() || action.actionListEntries.front() == 0) {
        return;
    }
    UserData* user = UserData::getInstance();
    for (int entry : action.actionListEntries) {
        user->setHamsterActionDataListStatus(entry, true);
    }
}

}  // namespace

CageObjectLoader::CageObjectLoader(engine::Node* cage, float pageWidth, HamsterAdded hamsterAdded)
    : cage_(cage), pageWidth_(pageWidth), hamsterAdded_(std::move(hamsterAdded)) {}

// The fill level is stored per page, not per item, so the item number serves to convert the time
// left into a percentage. An item without food data counts as 0.
int CageObjectLoader::foodPercentage(int itemNo, int page) {
    const FoodData* food = DataTable::getInstance()->getFoodData(itemNo);
    return food ? food->convertEatTimeLeftToPer(UserData::getInstance()->getFoodStatus(page)) : 0;
}

void CageObjectLoader::loadAll() {
    // Tested once here, since load uses the cage node without a check.
    if (!cage_) {
        return;
    }
    // The store's map is ordered by position id, so later positions draw over earlier ones.
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        if (mapping && mapping->itemNo != 0) {
            load(*mapping);
        }
    }
}

void CageObjectLoader::load(const ObjectMappingData& mapping) {
    const DataTable* data = DataTable::getInstance();
    const MasterItemData* item = data->getMasterItemData(mapping.itemNo);
    const ObjectData* object = data->getObjectData(mapping.itemNo);
    const ObjectPositionData* position = data->getObjectPositionData(mapping.positionId);
    if (!position) {
        return;  // a position the data does not know has no place in the cage
    }
    // The first action stands for the whole position: it decides whether the toy animates and
    // whether the item's pictures show.
    const int firstActionId = mapping.actions.empty() ? 0 : mapping.actions.front();
    const ActionData* firstAction =
        firstActionId != 0 ? data->getActionData(firstActionId) : nullptr;

    const int n = mapping.positionId;
    // Position x counts from the left edge of its own page. With x 100, page 2 and a page width of
    // 640, the anchor lies at 100 + 1280 = 1380.
    const engine::Vec2 anchorPoint(position->x + position->page * pageWidth_, position->y);

    CageItemView::Sprites sprites;
    // With missing data or another kind, both sprites stay null and the hamsters below are still
    // added.
    if (item && object && item->kind == ITEM_KIND_OBJECT) {
        sprites = CageItemView::addToy(
            cage_, n, *object, anchorPoint,
            CageItemView::isAnimating(object->animationType, firstAction != nullptr));
    } else if (item && object && item->kind == ITEM_KIND_FOOD) {
        sprites = CageItemView::addFoodBowl(cage_, n, *object, anchorPoint,
                                            foodPercentage(mapping.itemNo, position->page));
    }
    // Without a known first action the pictures keep their default visibility, so an unvisited
    // item shows.
    if (firstAction) {
        for (engine::Sprite* sprite : {sprites.main, sprites.back}) {
            if (sprite) {
                sprite->setVisible(firstAction->itemVisible);
            }
        }
    }

    for (int actionId : mapping.actions) {
        const ActionData* action = actionId != 0 ? data->getActionData(actionId) : nullptr;
        if (!action) {
            continue;
        }
        // Marked before the sprite is created, so the action counts as seen even when its picture
        // cannot be read.
        markActionSeen(*action);
        engine::RefPtr<engine::Sprite> hamster = CageHamsterView::create(*action, anchorPoint);
        if (!hamster) {
            continue;
        }
        engine::Sprite* added = hamster.get();
        cage_->addChild(hamster, CageHamsterView::depthZ(n, *action), action->actionId);
        if (hamsterAdded_) {
            // Called after addChild, so the receiver gets a sprite that already has its parent, z
            // and tag.
            hamsterAdded_(added);
        }
    }
}
