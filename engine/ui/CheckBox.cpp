/*
 * Draws a background and, while selected, a cross over it, and flips the selection on a click. Two
 * states run side by side: selected_ decides whether the cross is drawn, while face_, set by the
 * press-state hooks through showFace, decides which picture of each kind is used. The background's
 * original size can set the content size, and size and colour changes are passed on to all five
 * images, loaded or not.
 */
#include "engine/ui/CheckBox.h"

namespace engine {
namespace ui {

RefPtr<CheckBox> CheckBox::create() {
    RefPtr<CheckBox> box(new CheckBox());
    return box->init() ? box : nullptr;
}

RefPtr<CheckBox> CheckBox::create(const std::string& background, const std::string& cross,
                                  TextureResType type) {
    return create(background, "", cross, "", "", type);
}

RefPtr<CheckBox> CheckBox::create(const std::string& background,
                                  const std::string& backgroundSelected, const std::string& cross,
                                  const std::string& backgroundDisabled,
                                  const std::string& crossDisabled, TextureResType type) {
    RefPtr<CheckBox> box = create();
    if (box) {
        box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled,
                          type);
    }
    return box;
}

CheckBox::CheckBox() { ignoreContentAdaptWithSize(true); }

bool CheckBox::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    // The background goes first because its size can become the content size, which the later
    // loads pass on to the images.
    loadTextureBackGround(background, type);
    loadTextureBackGroundSelected(backgroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backgroundDisabled, type);
    loadTextureFrontCrossDisabled(crossDisabled, type);
}

bool CheckBox::loadTextureBackGround(const std::string& file, TextureResType type) {
    if (!background_.load(file, type)) {
        return false;
    }
    onDisplayedColorChanged();
    updateContentSizeWithTextureSize(background_.getOriginalSize());
    return true;
}

bool CheckBox::loadTextureBackGroundSelected(const std::string& file, TextureResType type) {
    const bool loaded = backgroundSelected_.load(file, type);
    // Runs after a failed load as well, and gives the size to all five images, not just this one.
    onSizeChanged();
    onDisplayedColorChanged();
    return loaded;
}

bool CheckBox::loadTextureFrontCross(const std::string& file, TextureResType type) {
    const bool loaded = cross_.load(file, type);
    onSizeChanged();
    onDisplayedColorChanged();
    return loaded;
}

bool CheckBox::loadTextureBackGroundDisabled(const std::string& file, TextureResType type) {
    const bool loaded = backgroundDisabled_.load(file, type);
    onSizeChanged();
    onDisplayedColorChanged();
    // Whether the normal background is greyed depends on this picture being loaded, so the current
    // face is applied again.
    showFace(face_);
    return loaded;
}

bool CheckBox::loadTextureFrontCrossDisabled(const std::string& file, TextureResType type) {
    const bool loaded = crossDisabled_.load(file, type);
    onSizeChanged();
    onDisplayedColorChanged();
    showFace(face_);
    return loaded;
}

void CheckBox::setSelected(bool selected) { selected_ = selected; }

void CheckBox::releaseUpEvent() {
    // Keeps the box alive to the end even if a listener drops the last other reference to it.
    RefPtr<CheckBox> hold(this);
    Widget::releaseUpEvent();
    selected_ = !selected_;
    if (callback_) {
        // Called through a copy, so the callback may replace itself with addEventListener while it
        // runs. The selection has already changed by now, so isSelected agrees with the event.
        ccCheckBoxCallback callback = callback_;
        callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

void CheckBox::showFace(Face face) {
    face_ = face;
    // Each kind is judged by itself: with a disabled background but no disabled cross, only the
    // cross is greyed. The other faces clear the grey.
    background_.setGrey(face == Face::DISABLED && !backgroundDisabled_.isLoaded());
    cross_.setGrey(face == Face::DISABLED && !crossDisabled_.isLoaded());
}

void CheckBox::onPressStateChangedToNormal() { showFace(Face::NORMAL); }

void CheckBox::onPressStateChangedToPressed() { showFace(Face::PRESSED); }

void CheckBox::onPressStateChangedToDisabled() { showFace(Face::DISABLED); }

void CheckBox::onSizeChanged() {
    const Size& size = getContentSize();
    for (WidgetImage* image :
         {&background_, &backgroundSelected_, &cross_, &backgroundDisabled_, &crossDisabled_}) {
        image->setSize(size);
    }
}

void CheckBox::onDisplayedColorChanged() {
    for (WidgetImage* image :
         {&background_, &backgroundSelected_, &cross_, &backgroundDisabled_, &crossDisabled_}) {
        image->setDisplayedColor(getDisplayedOpacity(), getDisplayedColor());
    }
}

void CheckBox::draw(Renderer& renderer, const AffineTransform& transform) {
    WidgetImage* back = &background_;
    // Despite its name, backgroundSelected_ belongs to the pressed face; a selected box at rest
    // still uses background_.
    if (face_ == Face::PRESSED && backgroundSelected_.isLoaded()) {
        back = &backgroundSelected_;
    } else if (face_ == Face::DISABLED && backgroundDisabled_.isLoaded()) {
        back = &backgroundDisabled_;
    }
    back->draw(renderer, transform);
    if (selected_) {
        // There is no cross for the pressed face, so cross_ serves it as well as the normal one.
        WidgetImage* front =
            face_ == Face::DISABLED && crossDisabled_.isLoaded() ? &crossDisabled_ : &cross_;
        front->draw(renderer, transform);
    }
}

RefPtr<Widget> CheckBox::createCloneInstance() const { return create(); }

void CheckBox::copySpecialProperties(const Widget* model) {
    const auto* box = dynamic_cast<const CheckBox*>(model);
    if (!box) {
        return;
    }
    background_ = box->background_;
    backgroundSelected_ = box->backgroundSelected_;
    cross_ = box->cross_;
    backgroundDisabled_ = box->backgroundDisabled_;
    crossDisabled_ = box->crossDisabled_;
    // Set directly, so nothing is reported. callback_ is not copied: a clone has none until
    // addEventListener is called on it.
    selected_ = box->selected_;
    onDisplayedColorChanged();
    // Needs the copied pictures, as the grey depends on which disabled ones are loaded.
    showFace(box->face_);
}

}  // namespace ui
}  // namespace engine
