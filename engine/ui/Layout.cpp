/*
 * Draws a container's background and optionally clips what is drawn inside it. visit() puts a clip
 * rectangle around the normal node visit, while draw() paints the colour fill first and the
 * picture over it. Size and tint are pushed into the background image whenever they change, and
 * once more after a picture is loaded.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Renderer.h"

namespace engine {
namespace ui {

RefPtr<Layout> Layout::create() {
    RefPtr<Layout> layout(new Layout());
    return layout->init() ? layout : nullptr;
}

Layout::Layout() { setAnchorPoint(Vec2::ZERO); }

bool Layout::setBackGroundImage(const std::string& file, TextureResType type) {
    if (!background_.load(file, type)) {
        return false;
    }
    // The hooks report changes only, so the current size and tint are handed over here as well.
    background_.setSize(getContentSize());
    onDisplayedColorChanged();
    return true;
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    background_.setScale9Enabled(enabled);
}

void Layout::setBackGroundImageCapInsets(const Rect& insets) { background_.setCapInsets(insets); }

void Layout::removeBackGroundImage() { background_.clear(); }

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    if (!clippingEnabled_) {
        Node::visit(renderer, parentTransform);
        return;
    }
    // This transform serves the clip rectangle alone; Node::visit is still given the parent's
    // transform.
    const AffineTransform world = getNodeToParentTransform().concat(parentTransform);
    renderer.pushClipRect(world.apply(Rect(Vec2::ZERO, getContentSize())));
    Node::visit(renderer, parentTransform);
    // Each push needs its pop after the visit, or the clip would stay on for what is drawn next.
    renderer.popClipRect();
}

void Layout::draw(Renderer& renderer, const AffineTransform& transform) {
    const Size& size = getContentSize();
    if (colorType_ == BackGroundColorType::SOLID && size.width > 0.0f && size.height > 0.0f) {
        const Color3B shown = getDisplayedColor();
        // The fill is tinted by the displayed colour, channel by channel, rounding down: 200 under
        // a tint of 128 becomes 25600 / 255 = 100. Opacity is combined in the same way.
        const Color4B fill(
            static_cast<std::uint8_t>(backgroundColor_.r * shown.r / 255),
            static_cast<std::uint8_t>(backgroundColor_.g * shown.g / 255),
            static_cast<std::uint8_t>(backgroundColor_.b * shown.b / 255),
            static_cast<std::uint8_t>(backgroundOpacity_ * getDisplayedOpacity() / 255));
        if (fill.a > 0) {
            // Corners run from the origin around the rectangle, so the two triangles share the
            // diagonal from corner 0 to corner 2. No texture is passed.
            const RenderVertex vertices[4] = {
                {transform.apply(Vec2(0, 0)), fill, Vec2(0, 1)},
                {transform.apply(Vec2(size.width, 0)), fill, Vec2(1, 1)},
                {transform.apply(Vec2(size.width, size.height)), fill, Vec2(1, 0)},
                {transform.apply(Vec2(0, size.height)), fill, Vec2(0, 0)},
            };
            static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
            renderer.drawTriangles(nullptr, vertices, 4, kQuadIndices, 6);
        }
    }
    background_.draw(renderer, transform);
}

RefPtr<Widget> Layout::createCloneInstance() const { return create(); }

void Layout::copySpecialProperties(const Widget* model) {
    const auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) {
        return;
    }
    // Only the look special to a layout is copied here, the background image with its settings
    // included.
    clippingEnabled_ = layout->clippingEnabled_;
    colorType_ = layout->colorType_;
    backgroundColor_ = layout->backgroundColor_;
    backgroundOpacity_ = layout->backgroundOpacity_;
    background_ = layout->background_;
}

void Layout::onSizeChanged() { background_.setSize(getContentSize()); }

void Layout::onDisplayedColorChanged() {
    background_.setDisplayedColor(getDisplayedOpacity(), getDisplayedColor());
}

}  // namespace ui
}  // namespace engine
