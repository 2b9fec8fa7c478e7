/*
 * Shows one picture by handing the work to a WidgetImage. Loading gives the image the widget's
 * tint and offers the picture's original size to the widget; later size and tint changes reach the
 * image through the two hooks.
 */
#include "engine/ui/ImageView.h"

namespace engine {
namespace ui {

RefPtr<ImageView> ImageView::create() {
    RefPtr<ImageView> view(new ImageView());
    return view->init() ? view : nullptr;
}

RefPtr<ImageView> ImageView::create(const std::string& file, TextureResType type) {
    RefPtr<ImageView> view = create();
    return view && view->loadTexture(file, type) ? view : nullptr;
}

ImageView::ImageView() { ignoreContentAdaptWithSize(true); }

bool ImageView::loadTexture(const std::string& file, TextureResType type) {
    if (!image_.load(file, type)) {
        return false;
    }
    // Loading is not a colour change, so the hook is called by hand to give the image the current
    // tint.
    onDisplayedColorChanged();
    updateContentSizeWithTextureSize(image_.getOriginalSize());
    return true;
}

void ImageView::setScale9Enabled(bool enabled) { image_.setScale9Enabled(enabled); }

void ImageView::setCapInsets(const Rect& insets) { image_.setCapInsets(insets); }

void ImageView::draw(Renderer& renderer, const AffineTransform& transform) {
    image_.draw(renderer, transform);
}

RefPtr<Widget> ImageView::createCloneInstance() const { return create(); }

void ImageView::copySpecialProperties(const Widget* model) {
    // A model of another type leaves the image as it is.
    if (const auto* view = dynamic_cast<const ImageView*>(model)) {
        image_ = view->image_;
    }
}

void ImageView::onSizeChanged() { image_.setSize(getContentSize()); }

void ImageView::onDisplayedColorChanged() {
    image_.setDisplayedColor(getDisplayedOpacity(), getDisplayedColor());
}

}  // namespace ui
}  // namespace engine
