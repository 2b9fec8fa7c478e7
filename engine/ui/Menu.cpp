/*
 * Turns one touch at a time into selecting and activating menu items. A touch that begins on an
 * item sets tracking_, moves change selectedItem_ through selectItem, and the end of the touch
 * activates whatever is selected then. Cancelling the touch or leaving the scene drops the
 * selection without activating it.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

RefPtr<Menu> Menu::create() {
    RefPtr<Menu> menu(new Menu());
    return menu->init() ? menu : nullptr;
}

RefPtr<Menu> Menu::createWithItems(std::initializer_list<RefPtr<MenuItem>> items) {
    RefPtr<Menu> menu = create();
    if (!menu) {
        return nullptr;
    }
    for (const RefPtr<MenuItem>& item : items) {
        // Null entries are skipped.
        if (item) {
            menu->addChild(item);
        }
    }
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) {
        return false;
    }
    setPosition(Vec2::ZERO);
    listener_ = EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts goes no further; one it refuses is still offered to
    // others.
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_,
                                                                                          this);
    return true;
}

void Menu::onExit() {
    // Unselects without activating. With tracking_ cleared as well, a later move or end of the
    // same touch finds nothing to do.
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_ = nullptr;
    }
    tracking_ = false;
    Layer::onExit();
}

bool Menu::onTouchBegan(Touch* touch) {
    // While one finger is tracked, a second one is refused.
    if (tracking_ || !enabled_ || !isShownOnScreen()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) {
        return false;
    }
    tracking_ = true;
    selectItem(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) {
        return;
    }
    // Null when the finger is off all items; selectItem then just clears the selection, and
    // sliding back onto an item selects it again.
    MenuItem* item = itemForTouch(touch);
    if (item != selectedItem_.get()) {
        selectItem(item);
    }
}

void Menu::onTouchEnded(Touch* touch) {
    tracking_ = false;
    // The selection is taken out of the menu before the callback runs, and no member is used after
    // activate, since the callback may change or remove the menu. The finger's place is not tested
    // again: the last move decided the item.
    RefPtr<MenuItem> item = std::move(selectedItem_);
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    tracking_ = false;
    if (RefPtr<MenuItem> item = std::move(selectedItem_)) {
        item->unselected();
    }
}

void Menu::selectItem(MenuItem* item) {
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = item;
    if (selectedItem_) {
        selectedItem_->selected();
    }
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const std::vector<RefPtr<Node>>& children = getChildren();
    // Front to back: the reverse of the drawing order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // Testing in the item's own space takes its scale and rotation into account. The edges
        // count as inside: an item 100 by 40 is hit at (100, 40).
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        const Size& size = item->getContentSize();
        if (local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height) {
            return item;
        }
    }
    return nullptr;
}

// A visible menu under a hidden ancestor must not take touches, so the flags are checked all the
// way up.
bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
