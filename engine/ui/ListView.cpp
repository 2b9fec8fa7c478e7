/*
 * Keeps an ordered list of widgets beside the inner container's children and turns that order into
 * positions. The addChild overloads defined here and pushBackCustomItem end in insertCustomItem,
 * while removals end in removeChild or removeAllChildrenWithCleanup. Both ways change items_ first
 * and then call refreshView, which sizes the inner container and places the items along and across
 * the list. items_ holds plain pointers, so an entry has to leave it before the container lets go
 * of the widget.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace ui {

RefPtr<ListView> ListView::create() {
    RefPtr<ListView> view(new ListView());
    return view->init() ? view : nullptr;
}

ListView::ListView() = default;

// --- Items ------------------------------------------------------------------------------------

void ListView::pushBackCustomItem(RefPtr<Widget> item) {
    insertCustomItem(std::move(item), static_cast<int>(items_.size()));
}

void ListView::insertCustomItem(RefPtr<Widget> item, int index) {
    if (!item || item->getParent()) {
        log("ListView: an item must be a widget without a parent; nothing added");
        return;
    }
    // The plain pointer is taken first because the move below hands the reference away.
    Widget* added = item.get();
    // Goes straight to the inner container: addChild on the list itself would lead back here.
    getInnerContainer()->addChild(std::move(item), added->getLocalZOrder(), added->getTag());
    // Negative indices insert at the front and large ones append: with 3 items, -1 becomes 0 and
    // 10 becomes 3. The sign is tested before the cast, which would turn -1 into a huge number.
    const std::size_t at = index < 0 ? 0 : std::min(items_.size(), static_cast<std::size_t>(index));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), added);
    refreshView();
}

void ListView::removeItem(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    removeChild(items_[static_cast<std::size_t>(index)], true);
}

// An empty list passes -1, which removeItem ignores.
void ListView::removeLastItem() { removeItem(static_cast<int>(items_.size()) - 1); }

void ListView::removeAllItems() { removeAllChildrenWithCleanup(true); }

Widget* ListView::getItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(index)];
}

int ListView::getIndex(const Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ListView::setDirection(Direction direction) {
    // The base class takes the direction first, since refreshView reads it back through
    // getDirection.
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::setItemsMargin(float margin) {
    itemsMargin_ = margin;
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    refreshView();
}

// --- Laying out -------------------------------------------------------------------------------

float ListView::itemCrossPosition(const Widget* item) const {
    const Size& view = getContentSize();
    const Size size = item->getBoundingBox().size;
    const Vec2 anchor = item->getAnchorPoint();
    if (getDirection() == Direction::HORIZONTAL) {
        switch (gravity_) {
            case Gravity::TOP:
                return view.height - size.height * (1.0f - anchor.y);
            case Gravity::BOTTOM:
                return size.height * anchor.y;
            default:
                return (view.height - size.height) / 2.0f + size.height * anchor.y;
        }
    }
    switch (gravity_) {
        case Gravity::LEFT:
            return size.width * anchor.x;
        case Gravity::RIGHT:
            return view.width - size.width * (1.0f - anchor.x);
        default:
            return (view.width - size.width) / 2.0f + size.width * anchor.x;
    }
}

// Two passes: the first adds up the length, the second places the items. Three items 50 high with
// a margin of 10 need 170; in an inner container of exactly that height, with anchor y 0.5, they
// stand at y 145, 85 and 25.
void ListView::refreshView() {
    // A call that arrives while a layout is running, for instance out of a size change it causes,
    // returns at once instead of recursing.
    if (layingOut_) {
        return;
    }
    layingOut_ = true;
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    float length = 0.0f;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Size size = items_[i]->getBoundingBox().size;
        // The margin counts between neighbours, so the first item adds none.
        length += (horizontal ? size.width : size.height) + (i > 0 ? itemsMargin_ : 0.0f);
    }
    const Size& view = getContentSize();
    if (horizontal) {
        setInnerContainerSize(Size(length, view.height));
    } else {
        setInnerContainerSize(Size(view.width, length));
    }
    // Along the list: from the left, or from the top of the (possibly larger) inner container.
    float cursor = horizontal ? 0.0f : getInnerContainerSize().height;
    for (Widget* item : items_) {
        const Size size = item->getBoundingBox().size;
        const Vec2 anchor = item->getAnchorPoint();
        if (horizontal) {
            item->setPosition(cursor + size.width * anchor.x, itemCrossPosition(item));
            cursor += size.width + itemsMargin_;
        } else {
            // The cursor is the item's top edge and y grows upwards, so the anchor lies below it
            // by the part of the height above the anchor.
            item->setPosition(itemCrossPosition(item), cursor - size.height * (1.0f - anchor.y));
            cursor -= size.height + itemsMargin_;
        }
    }
    layingOut_ = false;
}

// The view's size decides the inner container's cross size and the items' cross positions, so both
// are worked out anew.
void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

// --- Children ---------------------------------------------------------------------------------

bool ListView::acceptsChild(const Node* child) const {
    if (child && !dynamic_cast<const Widget*>(child)) {
        log("ListView: only widgets can be items; \"%s\" was not added", child->getName().c_str());
        return false;
    }
    return child != nullptr;
}

void ListView::addChild(RefPtr<Node> child, int localZOrder, int tag) {
    if (!acceptsChild(child.get())) {
        return;
    }
    // The cast relies on acceptsChild having checked the type just above.
    RefPtr<Widget> item(static_cast<Widget*>(child.get()));
    child = nullptr;
    // Stored on the item because insertCustomItem reads z-order and tag back from it when it adds
    // it to the container.
    item->setLocalZOrder(localZOrder);
    item->setTag(tag);
    pushBackCustomItem(std::move(item));
}

void ListView::addChild(RefPtr<Node> child, int localZOrder, const std::string& name) {
    if (!child) {
        return;
    }
    child->setName(name);
    // Read before the call, whose first argument moves the child away.
    const int tag = child->getTag();
    addChild(std::move(child), localZOrder, tag);
}

void ListView::removeChild(Node* child, bool cleanup) {
    auto it = std::find(items_.begin(), items_.end(), child);
    // The entry goes before the base class releases the child, which may destroy it. A child that
    // is not an item is simply passed on.
    if (it != items_.end()) {
        items_.erase(it);
    }
    ScrollView::removeChild(child, cleanup);
    refreshView();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    // Cleared first, so that no pointer to a released widget remains when the layout runs.
    items_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    refreshView();
}

// --- Copies -----------------------------------------------------------------------------------

RefPtr<Widget> ListView::createCloneInstance() const { return create(); }

// Sets the fields without laying out; they take effect at the next refreshView, such as the one
// that follows each added item.
void ListView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    if (const auto* list = dynamic_cast<const ListView*>(model)) {
        itemsMargin_ = list->itemsMargin_;
        gravity_ = list->gravity_;
    }
}

void ListView::copyClonedWidgetChildren(const Widget* model) {
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) {
        return;
    }
    // In the list's order, which need not be the order of drawing.
    for (const Widget* item : list->items_) {
        if (RefPtr<Widget> copy = item->clone()) {
            pushBackCustomItem(std::move(copy));
        }
    }
    // Comes last because each item pushed above resizes the inner container and lays the list out
    // again.
    setInnerContainerPosition(list->getInnerContainerPosition());
}

}  // namespace ui
}  // namespace engine
