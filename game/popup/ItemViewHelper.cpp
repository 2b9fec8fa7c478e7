/*
 * Looks up nodes by name under a given root and fills them with pictures, texts and badges, plus
 * two touch tests for widgets. setImage and setText do the lookup and return null when it fails,
 * and the item-specific methods build on them or repeat that check. There is no state here; item
 * facts come from DataTable and owned counts from UserData at the time of the call.
 */
#include "game/popup/ItemViewHelper.h"

#include <cmath>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/data/ObjectData.h"
#include "game/popup/ShopConstants.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

namespace {

const engine::Color4B kBlack(0, 0, 0, 255);

}  // namespace

engine::ui::ImageView* ItemViewHelper::setImage(engine::Node* root, const std::string& name,
                                                const std::string& file, bool takeSize) {
    auto* image = engine::ui::NodeLookup::seekByName<engine::ui::ImageView>(root, name);
    if (!image) {
        return nullptr;
    }
    image->loadTexture(getFilePath(file));
    // False does not switch the setting off; the node merely keeps the sizing it has.
    if (takeSize) {
        image->ignoreContentAdaptWithSize(true);
    }
    return image;
}

void ItemViewHelper::setItemImage(engine::Node* root, const MasterItemData& item) {
    setImage(root, ShopConstants::kNodeItemImage,
             formatString(ShopConstants::kItemPictureFormat, item.image.c_str()), true);
}

engine::ui::Text* ItemViewHelper::setText(engine::Node* root, const std::string& name,
                                          const std::string& text, bool black) {
    auto* label = engine::ui::NodeLookup::seekByName<engine::ui::Text>(root, name);
    if (!label) {
        return nullptr;
    }
    label->setFontName(getLocalizedFont());
    // Without black the label keeps its present colour, so a label once made black stays black on
    // later calls.
    if (black) {
        label->setTextColor(kBlack);
    }
    label->setString(text);
    return label;
}

// Line i goes into node i + 1, and lines beyond kDescriptionLines are dropped. The line-break code
// must be replaced first, since the split looks for a real '\n'. Two lines fill the first two
// nodes and leave the third with the text it had, so a reused layout does not get its leftover
// line cleared.
void ItemViewHelper::setDescription(engine::Node* root, const std::string& description,
                                    bool black) {
    const std::vector<std::string> lines = splitUtil(replaceKaigyoCode(description), '\n');
    for (int i = 0; i < ShopConstants::kDescriptionLines && i < static_cast<int>(lines.size());
         ++i) {
        setText(root, formatString(ShopConstants::kNodeDescFormat, i + 1), lines[i], black);
    }
}

// Returns the object row's placementKind unchanged; 0 means there is no row.
int ItemViewHelper::getSizeClass(int itemNo) {
    const ObjectData* object = DataTable::getInstance()->getObjectData(itemNo);
    return object ? object->placementKind : 0;
}

// Items that are not toys leave the badge as the layout has it, shown or hidden. A toy without an
// object row has size class 0 and is handled like a small one.
void ItemViewHelper::showSizeBadge(engine::Node* root, const MasterItemData& item,
                                   bool smallPictureToo) {
    if (item.kind != ITEM_KIND_OBJECT) {
        return;
    }
    auto* badge =
        engine::ui::NodeLookup::seekByName<engine::ui::ImageView>(root, ShopConstants::kNodeSize);
    if (!badge) {
        return;
    }
    badge->setVisible(true);
    if (getSizeClass(item.itemNo) == ShopConstants::kSizeClassLarge) {
        badge->loadTexture(getFilePath(ShopConstants::kSizeLarge));
    } else if (smallPictureToo) {
        badge->loadTexture(getFilePath(ShopConstants::kSizeSmall));
    }
}

std::string ItemViewHelper::ownedText(const MasterItemData& item) {
    // A limit of 0 means unlimited, not that none may be owned.
    if (item.maxPossessing == 0) {
        return ShopConstants::kUnlimited;
    }
    return formatString("%d", UserData::getInstance()->getPossessingItemNum(item.itemNo));
}

bool ItemViewHelper::containsWorldPoint(const engine::ui::Widget* widget,
                                        const engine::Vec2& point) {
    if (!widget) {
        return false;
    }
    // The point is moved into the widget's own space, so its rectangle starts at 0, 0 wherever the
    // widget stands in the scene. All four edges count as inside.
    const engine::Vec2 local = widget->convertToNodeSpace(point);
    const engine::Size& size = widget->getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}

// Compares only where the touch began and ended, each axis on its own and in either direction; the
// path between them does not count.
bool ItemViewHelper::isTap(const engine::ui::Widget* widget) {
    const engine::Vec2 moved = widget->getTouchEndPosition() - widget->getTouchBeganPosition();
    return std::fabs(moved.x) <= ShopConstants::kTapSlop &&
           std::fabs(moved.y) <= ShopConstants::kTapSlop;
}
