/*
 * Shows a percentage by having a WidgetImage draw a fraction of its picture. The bar keeps the
 * percentage and the direction, and showPercent passes both to the image whenever one of them
 * changes or a picture is loaded. Size and displayed colour are forwarded to the image in the same
 * way, from the change hooks.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine {
namespace ui {

RefPtr<LoadingBar> LoadingBar::create() {
    RefPtr<LoadingBar> bar(new LoadingBar());
    return bar->init() ? bar : nullptr;
}

RefPtr<LoadingBar> LoadingBar::create(const std::string& file, float percent) {
    return create(file, TextureResType::LOCAL, percent);
}

RefPtr<LoadingBar> LoadingBar::create(const std::string& file, TextureResType type, float percent) {
    RefPtr<LoadingBar> bar = create();
    if (bar) {
        // The result is not checked: a picture that fails to load still yields a bar, with its
        // percentage set.
        bar->loadTexture(file, type);
        bar->setPercent(percent);
    }
    return bar;
}

LoadingBar::LoadingBar() { ignoreContentAdaptWithSize(true); }

bool LoadingBar::loadTexture(const std::string& file, TextureResType type) {
    // On failure the bar's colour, size and shown part are not updated.
    if (!image_.load(file, type)) {
        return false;
    }
    onDisplayedColorChanged();
    updateContentSizeWithTextureSize(image_.getOriginalSize());
    showPercent();
    return true;
}

void LoadingBar::setPercent(float percent) {
    // 130 becomes 100 and -5 becomes 0, so the fraction handed to the image stays within 0 to 1.
    percent_ = std::min(100.0f, std::max(0.0f, percent));
    showPercent();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    showPercent();
}

void LoadingBar::setScale9Enabled(bool enabled) { image_.setScale9Enabled(enabled); }

void LoadingBar::setCapInsets(const Rect& insets) { image_.setCapInsets(insets); }

void LoadingBar::showPercent() {
    image_.setShownFraction(percent_ / 100.0f, direction_ == Direction::RIGHT);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& transform) {
    image_.draw(renderer, transform);
}

void LoadingBar::onSizeChanged() { image_.setSize(getContentSize()); }

void LoadingBar::onDisplayedColorChanged() {
    image_.setDisplayedColor(getDisplayedOpacity(), getDisplayedColor());
}

RefPtr<Widget> LoadingBar::createCloneInstance() const { return create(); }

void LoadingBar::copySpecialProperties(const Widget* model) {
    if (const auto* bar = dynamic_cast<const LoadingBar*>(model)) {
        image_ = bar->image_;
        percent_ = bar->percent_;
        direction_ = bar->direction_;
        // The image was assigned whole from the model, so this bar's own displayed colour is
        // applied to it again.
        onDisplayedColorChanged();
    }
}

}  // namespace ui
}  // namespace engine
