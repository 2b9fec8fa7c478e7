#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

// A layer of menu items that answers single touches: a touch that begins on an enabled,
// visible item is taken (and hidden from everything behind the menu); the item under the
// finger is selected as it moves; lifting the finger on an item activates it. Items are
// placed in the menu's space; the menu itself lies at its position like a layer.
class Menu : public Layer {
public:
    static RefPtr<Menu> create();
    static RefPtr<Menu> createWithItems(std::initializer_list<RefPtr<MenuItem>> items);
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item a finger is on now; null when none.
    MenuItem* getSelectedItem() const { return selectedItem_; }

    void onExit() override;

protected:
    Menu() = default;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    MenuItem* itemForTouch(const Touch* touch) const;
    bool isShownOnScreen() const;
    void selectItem(MenuItem* item);

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> selectedItem_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine
