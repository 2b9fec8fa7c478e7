#pragma once

#include <string>

#include "engine/base/Vec2.h"

struct MasterItemData;

namespace engine {
class Node;
namespace ui {
class ImageView;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// Fills the nodes the item layouts share (the shop rows, the owned-item cells, the buy
// confirmation, the item detail and the food refill): the item picture, texts in the
// localized font, the description lines and the size badge of toys. A node the layout does
// not have is passed over.
class ItemViewHelper {
public:
    // Shows `file` (localized) in the image `name`; with `takeSize` the node takes the
    // picture's size. Null when the layout has no such image.
    static engine::ui::ImageView* setImage(engine::Node* root, const std::string& name,
                                           const std::string& file, bool takeSize = false);
    // "img_item": the item's picture "Item/<image>", at the picture's size.
    static void setItemImage(engine::Node* root, const MasterItemData& item);
    // The text `name` in the localized font, black when asked.
    static engine::ui::Text* setText(engine::Node* root, const std::string& name,
                                     const std::string& text, bool black = false);
    // The description, "\n" read as a line break: the first three lines into "txt_desc_1" to
    // "txt_desc_3" (only as many as there are lines).
    static void setDescription(engine::Node* root, const std::string& description,
                               bool black = false);
    // The size class of a toy's object row: 1 small, 2 large (0 without a row).
    static int getSizeClass(int itemNo);
    // Toys: shows "img_size"; a large toy shows the large badge, a small one the small badge
    // when `smallPictureToo`, else the layout's own picture.
    static void showSizeBadge(engine::Node* root, const MasterItemData& item, bool smallPictureToo);
    // The owned count as "%d", or "∞" for an item without an owning limit.
    static std::string ownedText(const MasterItemData& item);
    // Whether a point of the scene lies on `widget`'s rectangle.
    static bool containsWorldPoint(const engine::ui::Widget* widget, const engine::Vec2& point);
    // A tap, not a scroll: the touch moved at most 20 units across and 20 along.
    static bool isTap(const engine::ui::Widget* widget);

    ItemViewHelper() = delete;
};
