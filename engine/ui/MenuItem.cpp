/*
 * Holds the selected and enabled flags and the callback that activate runs.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

RefPtr<MenuItem> MenuItem::create(Callback callback) {
    RefPtr<MenuItem> item(new MenuItem());
    return item->initWithCallback(std::move(callback)) ? item : nullptr;
}

MenuItem::MenuItem() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

bool MenuItem::initWithCallback(Callback callback) {
    callback_ = std::move(callback);
    return Node::init();
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
    // Checked here too, because an item can be disabled after a finger has selected it.
    if (!enabled_ || !callback_) {
        return;
    }
    // Keep the item alive while its callback runs: the callback may remove it.
    RefPtr<MenuItem> keepAlive(this);
    // Running a copy lets the callback call setCallback without destroying the function being
    // executed.
    Callback callback = callback_;
    callback(this);
}

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const { return getBoundingBox(); }

}  // namespace engine
