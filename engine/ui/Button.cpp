/*
 * Draws one of three pictures with an optional title over it, and switches between them as the
 * press state changes. The widget's state hooks all end in showFace, which records the face and
 * sets zoom and grey on the pictures; shownImage then picks the picture to draw, falling back to
 * the normal one. Size and colour changes are passed on to the pictures and the title alike, so a
 * rebuilt title has to be given both again.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiConstants.h"

namespace engine {
namespace ui {

RefPtr<Button> Button::create() {
    RefPtr<Button> button(new Button());
    return button->init() ? button : nullptr;
}

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed,
                              const std::string& disabled, TextureResType type) {
    RefPtr<Button> button = create();
    if (button) {
        button->loadTextures(normal, pressed, disabled, type);
    }
    return button;
}

Button::Button() : zoomScale_(kPressedZoomScale) { ignoreContentAdaptWithSize(true); }

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

// --- Pictures ---------------------------------------------------------------------------------

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    // The normal picture goes first because it can change the content size, which the other two
    // take on as they load.
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

bool Button::loadTextureNormal(const std::string& file, TextureResType type) {
    if (!normal_.load(file, type)) {
        return false;
    }
    onDisplayedColorChanged();
    updateContentSizeWithTextureSize(normal_.getOriginalSize());
    applyBrightStyle();
    return true;
}

bool Button::loadTexturePressed(const std::string& file, TextureResType type) {
    if (!pressed_.load(file, type)) {
        return false;
    }
    pressed_.setSize(getContentSize());
    onDisplayedColorChanged();
    applyBrightStyle();
    return true;
}

bool Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    if (!disabled_.load(file, type)) {
        return false;
    }
    disabled_.setSize(getContentSize());
    onDisplayedColorChanged();
    applyBrightStyle();
    return true;
}

void Button::setScale9Enabled(bool enabled) {
    normal_.setScale9Enabled(enabled);
    pressed_.setScale9Enabled(enabled);
    disabled_.setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& insets) {
    normal_.setCapInsets(insets);
    pressed_.setCapInsets(insets);
    disabled_.setCapInsets(insets);
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedActionEnabled_ = enabled;
    applyBrightStyle();
}

// --- Title ------------------------------------------------------------------------------------

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    if (title_) {
        title_->setString(text);
        placeTitle();
    } else {
        makeTitle();
    }
}

void Button::setTitleFontName(const std::string& name) {
    titleFontName_ = name;
    // Builds a new label in place of the old one, so a pointer taken earlier from getTitleRenderer
    // is no longer the title.
    makeTitle();
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    makeTitle();
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    if (title_) {
        title_->setTextColor(Color4B(color, 255));
    }
}

void Button::makeTitle() {
    // With neither text nor a label, a font or size is only stored, to be used when the text
    // comes. Once a label exists it is rebuilt even for empty text.
    if (titleText_.empty() && !title_) {
        return;
    }
    title_ = Label::createWithTTF(titleText_, titleFontName_, titleFontSize_);
    if (!title_) {
        title_ = Label::createWithSystemFont(titleText_, titleFontSize_);
    }
    if (title_) {
        title_->setTextColor(Color4B(titleColor_, 255));
    }
    // The new label knows nothing yet of the button's opacity, colour, position or zoom.
    onDisplayedColorChanged();
    placeTitle();
}

void Button::placeTitle() {
    if (!title_) {
        return;
    }
    const Size& size = getContentSize();
    // The middle of the button: a size of 200 by 80 gives (100, 40). The scale follows the shown
    // picture, so both grow together when pressed.
    title_->setPosition(size.width / 2.0f, size.height / 2.0f);
    title_->setScale(shownImage().getZoom());
}

// --- States -----------------------------------------------------------------------------------

const WidgetImage& Button::shownImage() const {
    if (face_ == Face::PRESSED && pressed_.isLoaded()) {
        return pressed_;
    }
    if (face_ == Face::DISABLED && disabled_.isLoaded()) {
        return disabled_;
    }
    // Also the answer when no picture is loaded at all, so callers may get an empty image.
    return normal_;
}

WidgetImage& Button::shownImage() {
    return const_cast<WidgetImage&>(static_cast<const Button*>(this)->shownImage());
}

Node* Button::getShownRenderer() const { return shownImage().getRenderer(); }

void Button::showFace(Face face) {
    face_ = face;
    // A zoom scale of 0.1 gives 1.1 here. setZoomScale only stores its value, so a change shows
    // from the next call of this method.
    const float zoom = face == Face::PRESSED && pressedActionEnabled_ ? 1.0f + zoomScale_ : 1.0f;
    // The normal picture is zoomed too, since it is the one shown while pressed when there is no
    // pressed picture.
    normal_.setZoom(zoom);
    pressed_.setZoom(zoom);
    disabled_.setZoom(1.0f);
    // Without a disabled picture the normal one stands in, greyed.
    normal_.setGrey(face == Face::DISABLED && !disabled_.isLoaded());
    // Comes last: the title takes its scale from the shown picture, which depends on face_ and the
    // zooms set above.
    placeTitle();
}

void Button::onPressStateChangedToNormal() { showFace(Face::NORMAL); }

void Button::onPressStateChangedToPressed() { showFace(Face::PRESSED); }

void Button::onPressStateChangedToDisabled() { showFace(Face::DISABLED); }

Size Button::getVirtualRendererSize() const {
    // The picture's original size counts, not the stretched one. Without a picture the title's
    // size is used, and without a title the custom size.
    if (normal_.isLoaded()) {
        return normal_.getOriginalSize();
    }
    return title_ ? title_->getContentSize() : getCustomSize();
}

void Button::onSizeChanged() {
    const Size& size = getContentSize();
    normal_.setSize(size);
    pressed_.setSize(size);
    disabled_.setSize(size);
    placeTitle();
}

void Button::onDisplayedColorChanged() {
    const std::uint8_t opacity = getDisplayedOpacity();
    const Color3B& color = getDisplayedColor();
    normal_.setDisplayedColor(opacity, color);
    pressed_.setDisplayedColor(opacity, color);
    disabled_.setDisplayedColor(opacity, color);
    if (title_) {
        title_->setOpacity(opacity);
        title_->setColor(color);
    }
}

void Button::draw(Renderer& renderer, const AffineTransform& transform) {
    shownImage().draw(renderer, transform);
    if (title_) {
        title_->visit(renderer, transform);
    }
}

// --- Copies -----------------------------------------------------------------------------------

RefPtr<Widget> Button::createCloneInstance() const { return create(); }

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    if (!button) {
        return;
    }
    normal_ = button->normal_;
    pressed_ = button->pressed_;
    disabled_ = button->disabled_;
    pressedActionEnabled_ = button->pressedActionEnabled_;
    zoomScale_ = button->zoomScale_;
    titleText_ = button->titleText_;
    titleFontName_ = button->titleFontName_;
    titleFontSize_ = button->titleFontSize_;
    titleColor_ = button->titleColor_;
    title_ = button->title_ ? button->title_->copy() : nullptr;
    // The copied pictures and label get this button's own displayed opacity and colour.
    onDisplayedColorChanged();
    // Runs once the fields are in place, because zoom, grey and title scale are worked out from
    // them.
    showFace(button->face_);
}

}  // namespace ui
}  // namespace engine
