/*
 * Paints a rectangle in a single colour. Creation splits the given colour into the node's colour
 * and opacity, and drawing joins them again from the displayed values, so cascading parents tint
 * and fade the fill. The size changers touch only the content size, which the next draw reads.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    RefPtr<LayerColor> layer(new LayerColor());
    return layer->initWithColor(color, width, height) ? layer : nullptr;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color));
    setOpacity(color.a);
    // Has to follow Layer::init(), which sets the window size and would overwrite the requested
    // one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

Color4B LayerColor::getFillColor() const {
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    const Color4B fill = getFillColor();
    const Size& size = getContentSize();
    // Written as !(x > 0) so that a NaN size is rejected along with zero and negative ones.
    if (fill.a == 0 || !(size.width > 0.0f) || !(size.height > 0.0f)) {
        return;
    }
    const RenderVertex vertices[4] = {
        {transform.apply(Vec2(0, 0)), fill, Vec2(0, 1)},
        {transform.apply(Vec2(size.width, 0)), fill, Vec2(1, 1)},
        {transform.apply(Vec2(size.width, size.height)), fill, Vec2(1, 0)},
        {transform.apply(Vec2(0, size.height)), fill, Vec2(0, 0)},
    };
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from bottom-left to top-right.
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, vertices, 4, kQuadIndices, 6);
}

}  // namespace engine
