/*
 * Builds the table's rows out of pictures measured at run time and the stock figures of
 * LayoutPlacement. fillCell keeps a cell's transparent layer, replaces the button group in it and
 * hangs up to four bases there, each tagged with its item number and carrying the icon with its
 * frame, stamp and count plate. The caller's frame map is the shared state: it gains an entry for
 * each slot built and has to be cleared of a group's frames before that group is removed. The
 * stamp and count updates also work alone on an existing icon, because they find their earlier
 * nodes by tag.
 */
#include "game/scene/layout/LayoutItemTable.h"

#include "engine/render/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/TableViewCell.h"
#include "game/data/DataTable.h"
#include "game/rules/LayoutPlacement.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

namespace {

using namespace LayoutConstants;

const engine::Color4B kCountColor(38, 6, 0, 255);
const engine::Color4B kEmptyColor(255, 0, 0, 255);
const engine::Color4B kOutlineColor(255, 255, 255, 255);

// Drops the child `tag` of `node` when it has one (the engine logs a removal of nothing).
void removeIfPresent(engine::Node* node, int tag) {
    if (engine::Node* child = node->getChildByTag(tag)) {
        node->removeChild(child);
    }
}

engine::RefPtr<engine::Sprite> picture(const std::string& file) {
    return engine::Sprite::create(getFilePath(file));
}

// Loads a sprite only to measure it. A picture that cannot be loaded counts as zero size, which
// leaves a row only as high as its gap.
engine::Size pictureSize(const std::string& file) {
    engine::RefPtr<engine::Sprite> sprite = picture(file);
    return sprite ? sprite->getContentSize() : engine::Size::ZERO;
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// The cell's transparent layer, made once and kept while the cell is reused.
engine::Node* cellLayer(engine::ui::TableViewCell* cell, float rowWidth) {
    if (engine::Node* layer = cell->getChildByTag(kCellLayerTag)) {
        return layer;
    }
    // The layer is 16 points higher than the frame and a row 24, so the layer ends up 8 points
    // lower than its row. The bases are centred by the row height, not by this one.
    const float height = pictureSize(kSelectFrame).height + kCellGap;
    engine::RefPtr<engine::LayerColor> layer =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), rowWidth, height);
    // The cell owns the layer once it is a child, so the plain pointer may outlast the local
    // reference.
    engine::Node* added = layer.get();
    cell->addChild(layer, 0, kCellLayerTag);
    return added;
}

// The frames of the items the cell showed before belong to nodes about to go.
void forgetFrames(engine::Node* group, LayoutItemTable::SelectFrames& frames) {
    for (const engine::RefPtr<engine::Node>& base : group->getChildren()) {
        auto it = frames.find(base->getTag());
        // Frame, icon and base are nested, so two steps up from the frame must lead to this very
        // base. If the same item has meanwhile been built in another cell, the map already holds
        // that newer frame, and erasing it would lose the one on show.
        if (it != frames.end() && it->second && it->second->getParent() &&
            it->second->getParent()->getParent() == base.get()) {
            frames.erase(it);
        }
    }
}

void addSizeBadge(engine::Node* icon, int itemNo) {
    const bool small = LayoutPlacement::placementOfItem(itemNo) == LayoutPlacement::SMALL;
    if (engine::RefPtr<engine::Sprite> badge = picture(small ? kSizeSmall : kSizeLarge)) {
        badge->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
        badge->setPosition(0.0f, icon->getContentSize().height);
        icon->addChild(badge);
    }
}

engine::Sprite* addSelectFrame(engine::Node* icon, int itemNo, bool picked,
                               LayoutItemTable::SelectFrames& frames) {
    engine::RefPtr<engine::Sprite> frame = picture(kSelectFrame);
    if (!frame) {
        return nullptr;
    }
    frame->setPosition(centreOf(icon));
    // A frame is made for an unpicked item too and merely hidden, so a later pick can switch it
    // through the map without building the row again.
    frame->setVisible(picked);
    icon->addChild(frame, 0, itemNo);
    frames[itemNo] = frame;
    return frame.get();
}

void addSlot(engine::Node* group, const MasterItemData& item, int slot, float rowWidth,
             float rowHeight, int pickedItemNo, LayoutItemTable::SelectFrames& frames) {
    engine::RefPtr<engine::Sprite> base = picture(item.isNormalCoin ? kBaseNormal : kBaseGold);
    // A slot without its base picture stays blank, but its neighbours do not move up, since x
    // comes from the slot number.
    if (!base) {
        return;
    }
    base->setPosition(LayoutItemTable::slotX(slot, rowWidth, base->getContentSize().width),
                      rowHeight / 2.0f);
    engine::Sprite* baseNode = base.get();
    group->addChild(base, 0, item.itemNo);

    engine::RefPtr<engine::Sprite> icon = picture(kItemFolder + item.image);
    // The base stays in the row without an icon, and no frame is recorded, so a reader of the map
    // must expect items that have no entry.
    if (!icon) {
        return;
    }
    icon->setPosition(centreOf(baseNode));
    engine::Sprite* iconNode = icon.get();
    baseNode->addChild(icon);
    if (item.kind == ITEM_KIND_OBJECT) {
        addSizeBadge(iconNode, item.itemNo);
    }
    addSelectFrame(iconNode, item.itemNo, item.itemNo == pickedItemNo, frames);
    LayoutItemTable::updateItemDisable(iconNode, item);
    LayoutItemTable::updateItemNumLabel(iconNode, item);
}

struct CountText {
    std::string text;
    bool empty = false;  // none owned: red, with the buy badge
};

CountText countText(const MasterItemData& item) {
    const int owned = LayoutPlacement::ownedCount(item.itemNo);
    const bool food = item.kind == ITEM_KIND_FOOD;
    // A maximum of 0 means no limit. It is tested before the owned count, so such an item never
    // turns red or gets the buy badge, even with a count of 0.
    if (item.maxPossessing == 0) {
        return {food ? kUnlimitedFood : kUnlimitedToy, false};
    }
    if (owned <= 0) {
        return {LocalizedString(kEmptyCountText, ""), true};
    }
    if (food) {
        return {formatString("%d", owned), false};
    }
    // A toy owned 5 times with 2 of them spare reads "2/5".
    return {formatString("%d/%d", LayoutPlacement::spareCount(item.itemNo), owned), false};
}

}  // namespace

ssize_t LayoutItemTable::rowCount(size_t itemCount, bool tutorialFinished) {
    if (!tutorialFinished) {
        return kTutorialRows;
    }
    // The division drops the remainder: 9 items give 2 + 1 = 3 rows, and an empty list still gives
    // 1. Slots past the end of the list are left out by fillCell.
    return static_cast<ssize_t>(itemCount / kItemsPerRow) + 1;
}

engine::Size LayoutItemTable::rowSize(float menuBackgroundWidth) {
    return engine::Size(menuBackgroundWidth, pictureSize(kSelectFrame).height + kRowGap);
}

float LayoutItemTable::slotX(int slot, float rowWidth, float baseWidth) {
    // In a row 600 wide with bases of 120 the gap is (600 - 480) / 5 = 24. Slot 0 is then centred
    // at 60 + 24 = 84 and slot 3 at 60 + 360 + 96 = 516, which leaves 24 on the right as well.
    const float gap = (rowWidth - kItemsPerRow * baseWidth) / (kItemsPerRow + 1);
    return baseWidth / 2.0f + slot * baseWidth + gap * (slot + 1);
}

void LayoutItemTable::fillCell(engine::ui::TableViewCell* cell,
                               const std::vector<const MasterItemData*>& items, ssize_t row,
                               float rowWidth, int pickedItemNo, SelectFrames& frames) {
    if (!cell) {
        return;
    }
    engine::Node* layer = cellLayer(cell, rowWidth);
    if (engine::Node* old = layer->getChildByTag(kButtonGroupTag)) {
        // This has to come before the removal, while the old bases can still be compared with the
        // parents of the recorded frames. Skipping it would leave the map holding frames that are
        // no longer on screen.
        forgetFrames(old, frames);
        layer->removeChild(old);
    }
    // A plain node: the table takes the touches and finds the base under the finger.
    engine::RefPtr<engine::Node> group = engine::Node::create();
    engine::Node* groupNode = group.get();
    layer->addChild(group, 0, kButtonGroupTag);

    const float rowHeight = rowSize(rowWidth).height;
    for (int slot = 0; slot < kItemsPerRow; ++slot) {
        const size_t index = static_cast<size_t>(row) * kItemsPerRow + slot;
        // The row is tested itself because a negative one would turn into a huge unsigned index.
        // Row 2 of 9 items covers indexes 8 to 11 and stops at 9, after one base. A null entry
        // ends the row in the same way, so items behind it in that row are not shown.
        if (row < 0 || index >= items.size() || !items[index]) {
            break;
        }
        addSlot(groupNode, *items[index], slot, rowWidth, rowHeight, pickedItemNo, frames);
    }
}

// A null cell, or one never filled, gives an empty list. The pointers are borrowed from the cell
// and must not be kept across its next fillCell.
std::vector<engine::Node*> LayoutItemTable::basesOfCell(engine::ui::TableViewCell* cell) {
    std::vector<engine::Node*> bases;
    engine::Node* layer = cell ? cell->getChildByTag(kCellLayerTag) : nullptr;
    engine::Node* group = layer ? layer->getChildByTag(kButtonGroupTag) : nullptr;
    if (group) {
        for (const engine::RefPtr<engine::Node>& base : group->getChildren()) {
            bases.push_back(base.get());
        }
    }
    return bases;
}

void LayoutItemTable::updateItemDisable(engine::Node* icon, const MasterItemData& item) {
    if (!icon) {
        return;
    }
    engine::Node* stamp = icon->getChildByTag(kStampTag);
    // The stamp is made once and afterwards only shown or hidden, so repeated calls do not pile up
    // sprites on the icon.
    if (!stamp) {
        engine::RefPtr<engine::Sprite> created = picture(kStampNo);
        if (!created) {
            return;
        }
        created->setPosition(centreOf(icon));
        stamp = created.get();
        icon->addChild(created, kStampZ, kStampTag);
    }
    stamp->setVisible(LayoutPlacement::isStamped(item.itemNo));
}

void LayoutItemTable::updateItemNumLabel(engine::Node* icon, const MasterItemData& item) {
    if (!icon) {
        return;
    }
    // Both nodes go before anything new is made. The badge must vanish when an item that was
    // missing is now owned, and a plate that fails to load leaves no outdated count behind.
    removeIfPresent(icon, kCountLabelTag);
    removeIfPresent(icon, kBuyBadgeTag);
    engine::RefPtr<engine::Sprite> plate =
        picture(item.kind == ITEM_KIND_FOOD ? kCountPlateFood : kCountPlateToy);
    if (!plate) {
        return;
    }
    const float iconWidth = icon->getContentSize().width;
    plate->setPosition(iconWidth / 2.0f, plate->getContentSize().height / 2.0f + kCountPlateLift);

    const CountText count = countText(item);
    if (engine::RefPtr<engine::Label> label = createLocalizedLabel(count.text, kCountFontSize)) {
        label->setTextColor(count.empty ? kEmptyColor : kCountColor);
        label->enableOutline(kOutlineColor, kCountOutline);
        label->setPosition(centreOf(plate.get()));
        // As a child of the plate the label goes with it when the next update removes the plate by
        // its tag.
        plate->addChild(label);
    }
    icon->addChild(plate, kCountLabelZ, kCountLabelTag);
    if (count.empty) {
        if (engine::RefPtr<engine::Sprite> buy = picture(kBuyBadge)) {
            // The badge is centred on the icon's top edge, so half of it rises above the picture.
            buy->setPosition(iconWidth / 2.0f, icon->getContentSize().height);
            icon->addChild(buy, kCountLabelZ, kBuyBadgeTag);
        }
    }
}
