/*
 * Shows the placed toys and foods in the cage picture and gives each toy shown a button for taking
 * it out. loadAll goes through the user's placements, and load rebuilds one position from nothing:
 * clear, then the image for the item's kind, then the button if it is a toy. The nodes hang in the
 * cage under tags computed from the position id, which is how clear finds them again and how a
 * pressed button tells its position. A press only reaches the callback given at construction; the
 * placement data is not changed here.
 */
#include "game/scene/layout/LayoutObjectView.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/data/DataTable.h"
#include "game/rules/LayoutPlacement.h"
#include "game/scene/common/CageItemView.h"
#include "game/scene/common/CageObjectLoader.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"

namespace {

using namespace LayoutConstants;

// Only toys that always move play their frames: no hamster is shown using one.
constexpr int kAnimateAlways = 2;

// Drops the child `tag` of `node` when it has one (the engine logs a removal of nothing).
void removeIfPresent(engine::Node* node, int tag) {
    if (engine::Node* child = node->getChildByTag(tag)) {
        node->removeChild(child);
    }
}

}  // namespace

LayoutObjectView::LayoutObjectView(engine::Node* cage, RemoveTouched removeTouched)
    : cage_(cage), removeTouched_(std::move(removeTouched)) {}

void LayoutObjectView::loadAll() {
    if (!cage_) {
        return;
    }
    // Only positions that have a placement entry are rebuilt; nodes at other positions are left as
    // they are.
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        if (mapping) {
            load(*mapping);
        }
    }
}

void LayoutObjectView::load(const ObjectMappingData& mapping) {
    if (!cage_) {
        return;
    }
    const int n = mapping.positionId;
    // Clearing comes before the checks, so a position that was emptied (item 0) or whose table
    // rows are missing ends up bare instead of still showing its former item.
    clear(n);
    if (mapping.itemNo == 0) {
        return;
    }
    const DataTable* data = DataTable::getInstance();
    const MasterItemData* item = data->getMasterItemData(mapping.itemNo);
    const ObjectData* object = data->getObjectData(mapping.itemNo);
    const ObjectPositionData* position = data->getObjectPositionData(n);
    if (!item || !object || !position) {
        return;
    }
    const engine::Vec2 anchorPoint(position->x + position->page * kDesignPageWidth, position->y);
    // Items stay visible whatever their first action says: the editor shows no hamster that
    // could stand in for a hidden item.
    if (item->kind == ITEM_KIND_OBJECT) {
        const CageItemView::Sprites sprites = CageItemView::addToy(
            cage_, n, *object, anchorPoint, object->animationType == kAnimateAlways);
        // The button is placed by the main image, so a toy without one gets no button.
        if (sprites.main) {
            addRemoveButton(
                n, sprites.main->getPosition(),
                LayoutPlacement::placementOfKind(object->placementKind) == LayoutPlacement::SMALL);
        }
    } else if (item->kind == ITEM_KIND_FOOD) {
        // A bowl gets no remove button, and its filling is looked up by item and page.
        CageItemView::addFoodBowl(cage_, n, *object, anchorPoint,
                                  CageObjectLoader::foodPercentage(mapping.itemNo, position->page));
    }
}

// Needs a cage, unlike load and loadAll, which return early without one. Nodes that are not there
// are passed over, so clearing an empty position does nothing.
void LayoutObjectView::clear(int positionId) {
    removeIfPresent(cage_, CageItemView::mainImageTag(positionId));
    removeIfPresent(cage_, CageItemView::backImageTag(positionId));
    removeIfPresent(cage_, removeButtonTag(positionId));
}

void LayoutObjectView::addRemoveButton(int positionId, const engine::Vec2& imagePoint,
                                       bool smallToy) {
    engine::RefPtr<engine::ui::Button> button =
        engine::ui::Button::create(getFilePath(kRemoveButton));
    if (!button) {
        return;
    }
    // An image at y 200 gets its button at 166 for a small toy and at 160 for any other.
    button->setPosition(imagePoint.x,
                        imagePoint.y - (smallToy ? kRemoveDropSmall : kRemoveDropLarge));
    // The button swallows the touches it takes, so pressing it never taps the cage below.
    button->setTouchEnabled(true);
    button->setSwallowTouches(true);
    // The listener captures a copy of the callback rather than this object, so a button still
    // hanging in the cage does not depend on the view being alive.
    RemoveTouched touched = removeTouched_;
    button->addTouchEventListener(
        [touched](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            auto* pressed = dynamic_cast<engine::ui::Button*>(sender);
            // Only a finished touch is reported; the begin, move and cancel events are ignored.
            if (type != engine::ui::Widget::TouchEventType::ENDED || !pressed || !touched) {
                return;
            }
            // Both points are passed on so that the receiver can judge how far the finger moved.
            touched(positionOfRemoveButton(pressed->getTag()), pressed->getTouchBeganPosition(),
                    pressed->getTouchEndPosition());
        });
    cage_->addChild(button, kRemoveButtonZ, removeButtonTag(positionId));
}

int LayoutObjectView::removeButtonTag(int positionId) { return positionId + kRemoveButtonTagBase; }

// The inverse of removeButtonTag: position 12 has tag 9012, and 9012 - 9000 gives 12 again. Both
// must change together, since the listener knows its position only from the tag.
int LayoutObjectView::positionOfRemoveButton(int tag) { return tag - kRemoveButtonTagBase; }
