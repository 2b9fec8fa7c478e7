/*
 * Draws the part of a sprite's picture that a percentage uncovers. The setters clamp and store
 * their values, and draw alone turns them into a rectangle of fractions, cuts the sprite's quad to
 * it and hands the four corners to the renderer. Colour and opacity are the sprite's times the
 * timer's own.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/scene/Renderer.h"

namespace engine {
namespace {

float clamp01(float value) { return std::min(1.0f, std::max(0.0f, value)); }

// The shown span [start, start + length] of one axis.
struct Span {
    float start;
    float length;
};

// A rate of 0 shows the whole axis; 1 shows `shown` of it, placed so that the midpoint keeps
// its share on either side.
Span spanOf(float midpoint, float rate, float shown) {
    // At midpoint 0.5, rate 1 and shown 0.4 the length is 0.4 and the start 0.3, leaving 0.3
    // hidden on either side; midpoint 1 would start at 0.6, flush with the far end.
    const float length = 1.0f - rate * (1.0f - shown);
    return Span{midpoint * (1.0f - length), length};
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace

RefPtr<ProgressTimer> ProgressTimer::create(RefPtr<Sprite> sprite) {
    RefPtr<ProgressTimer> timer(new ProgressTimer());
    return timer->initWithSprite(std::move(sprite)) ? timer : nullptr;
}

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

bool ProgressTimer::initWithSprite(RefPtr<Sprite> sprite) {
    if (!sprite || !Node::init()) {
        return false;
    }
    setSprite(std::move(sprite));
    return true;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(clamp01(rate.x), clamp01(rate.y));
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN ends up as 0, because std::max returns its first argument when the comparison fails.
    percentage_ = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressTimer::setSprite(RefPtr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    // Without a sprite the old content size stays, and draw does nothing.
    if (sprite_) {
        setContentSize(sprite_->getContentSize());
    }
}

Rect ProgressTimer::shownFraction() const {
    const float shown = percentage_ / 100.0f;
    const Span x = spanOf(midpoint_.x, barChangeRate_.x, shown);
    const Span y = spanOf(midpoint_.y, barChangeRate_.y, shown);
    return Rect(x.start, y.start, x.length, y.length);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!sprite_ || !sprite_->getTexture()) {
        return;
    }
    const Rect fraction = shownFraction();
    // At 0 percent an axis with rate 1 has no length, while one with rate 0 keeps its full length.
    if (!(fraction.size.width > 0.0f) || !(fraction.size.height > 0.0f)) {
        return;
    }
    const Color4B spriteColor = sprite_->getDrawColor();
    const Color3B& own = getDisplayedColor();
    const Color4B color(multiply(spriteColor.r, own.r), multiply(spriteColor.g, own.g),
                        multiply(spriteColor.b, own.b),
                        multiply(spriteColor.a, getDisplayedOpacity()));
    if (color.a == 0) {
        return;
    }
    RenderVertex vertices[4];
    sprite_->getQuad().part(fraction).toVertices(vertices, transform, color);
    renderer.drawTriangles(sprite_->getTexture(), vertices, 4, Quad::kIndices, 6);
}

}  // namespace engine
