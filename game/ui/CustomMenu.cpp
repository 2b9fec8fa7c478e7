/*
 * Wraps one image button in a menu of its own. Both factories make the item first and pass it to
 * initWithItem, which refuses a null item, so an unreadable picture reaches the caller as a null
 * holder. The setters use the menu and the item unchecked, because a holder leaves the factories
 * only once both are set.
 */
#include "game/ui/CustomMenu.h"

engine::RefPtr<CustomMenu> CustomMenu::create(const std::string& image, Callback callback,
                                              bool clickSound) {
    engine::RefPtr<CustomMenu> holder(new CustomMenu());
    return holder->initWithItem(CustomMenuItem::create(image, std::move(callback), clickSound))
               ? holder
               : nullptr;
}

engine::RefPtr<CustomMenu> CustomMenu::create(const std::string& image, Callback callback,
                                              const engine::Color4B& overlayColor,
                                              bool clickSound) {
    engine::RefPtr<CustomMenu> holder(new CustomMenu());
    return holder->initWithItem(
               CustomMenuItem::create(image, std::move(callback), overlayColor, clickSound))
               ? holder
               : nullptr;
}

bool CustomMenu::initWithItem(engine::RefPtr<CustomMenuItem> item) {
    if (!item) {
        return false;
    }
    // Kept as a plain pointer, since the menu made below holds the item for as long as this object
    // holds the menu.
    item_ = item.get();
    rect_ = item->getBoundingBox();
    menu_ = engine::Menu::createWithItems({item});
    if (!menu_) {
        return false;
    }
    // Leaves the button at its parent's origin until setPosition is called.
    menu_->setPosition(engine::Vec2::ZERO);
    return true;
}

void CustomMenu::setPosition(float x, float y) { menu_->setPosition(engine::Vec2(x, y)); }

void CustomMenu::setIndexTag(int tag) { item_->setTag(tag); }
