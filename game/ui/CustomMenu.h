#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/ui/Menu.h"
#include "game/ui/CustomMenuItem.h"

// Holds a menu of one CustomMenuItem: callers add getMenu() to their node and lay buttons out
// by the item's rectangle. Releasing the holder releases the menu (a parent keeps its own
// reference).
class CustomMenu : public engine::Ref {
public:
    using Callback = engine::MenuItem::Callback;

    // Scale feedback; null when the picture cannot be read.
    static engine::RefPtr<CustomMenu> create(const std::string& image, Callback callback,
                                             bool clickSound = true);
    // Colour-overlay feedback.
    static engine::RefPtr<CustomMenu> create(const std::string& image, Callback callback,
                                             const engine::Color4B& overlayColor,
                                             bool clickSound = true);

    engine::Menu* getMenu() const { return menu_.get(); }
    CustomMenuItem* getItem() const { return item_; }
    // The item's bounding rectangle when it was made.
    const engine::Rect& getRect() const { return rect_; }

    void setPosition(float x, float y);
    // The item's tag: callbacks read the sender's tag.
    void setIndexTag(int tag);

private:
    CustomMenu() = default;
    bool initWithItem(engine::RefPtr<CustomMenuItem> item);

    engine::RefPtr<engine::Menu> menu_;
    CustomMenuItem* item_ = nullptr;
    engine::Rect rect_;
};
