/*
 * Adds up to three pictures as children and keeps one of them visible according to the item's
 * state. The children own the pictures; the members are plain pointers for switching between them.
 * Each state change goes to MenuItem first and then to showImage, which reads the flags back.
 */
#include "engine/ui/MenuItemSprite.h"

namespace engine {
namespace {

// The pictures lie behind anything a game adds to the item (overlays, labels).
constexpr int kImageZOrder = -1;

}  // namespace

RefPtr<MenuItemSprite> MenuItemSprite::create(RefPtr<Node> normal, RefPtr<Node> selected,
                                              RefPtr<Node> disabled, Callback callback) {
    RefPtr<MenuItemSprite> item(new MenuItemSprite());
    return item->initWithNormalSprite(std::move(normal), std::move(selected), std::move(disabled),
                                      std::move(callback))
               ? item
               : nullptr;
}

bool MenuItemSprite::initWithNormalSprite(RefPtr<Node> normal, RefPtr<Node> selected,
                                          RefPtr<Node> disabled, Callback callback) {
    // The normal picture is required, as it gives the size and stands in for the others; those may
    // be null.
    if (!normal || !initWithCallback(std::move(callback))) {
        return false;
    }
    setContentSize(normal->getContentSize());
    normal_ = addImage(std::move(normal));
    selected_ = addImage(std::move(selected));
    disabled_ = addImage(std::move(disabled));
    showImage();
    return true;
}

Node* MenuItemSprite::addImage(RefPtr<Node> image) {
    if (!image) {
        return nullptr;
    }
    Node* raw = image.get();
    // Lines the picture's lower left corner up with the item's, whatever anchor it came with.
    raw->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    raw->setPosition(Vec2::ZERO);
    addChild(std::move(image), kImageZOrder);
    return raw;
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImage();
}

// A disabled item without a disabled picture shows the normal one, even while selected. Pictures
// not chosen are hidden, so two never show together.
void MenuItemSprite::showImage() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

}  // namespace engine
