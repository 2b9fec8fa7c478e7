#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item drawn by pictures: the normal one, and optionally one shown while selected and
// one shown while disabled (the normal one stands in for a missing one). The item takes the
// normal picture's size.
class MenuItemSprite : public MenuItem {
public:
    static RefPtr<MenuItemSprite> create(RefPtr<Node> normal, RefPtr<Node> selected,
                                         RefPtr<Node> disabled, Callback callback);
    bool initWithNormalSprite(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled,
                              Callback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void showImage();
    Node* addImage(RefPtr<Node> image);

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
