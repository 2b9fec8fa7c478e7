/*
 * Draws a picture as up to nine quads in which the middle row and column take up the change in
 * size. The factories pass a texture to initWithTexture, which sets the picture's rectangle before
 * the insets because setCapInsets checks them against it. On drawing, spansOf splits each axis
 * into source and target lengths, and their pairings become one batch of triangles. vertices_ and
 * indices_ hold nothing between draws that matters: they are cleared before being filled.
 */
#include "engine/render/Scale9Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Quad.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The three spans of one axis: fixed start, stretched middle, fixed end.
struct Spans {
    // In the picture's pixels; the three add up to the whole length.
    float source[3];
    // In the node's units; for a size of zero or more the three add up to that size when there are
    // fixed ends.
    float target[3];
};

// `capStart` and `capLength` are the stretchable part of `length` pixels, shown `size` long.
Spans spansOf(float length, float capStart, float capLength, float size) {
    Spans spans;
    const float start = capStart;
    const float end = length - capStart - capLength;
    spans.source[0] = start;
    spans.source[1] = capLength;
    spans.source[2] = end;
    const float fixed = start + end;
    // A length of 30 with a middle of 10 starting at 10 has ends of 10 and 10; shown 50 long it
    // becomes 10, 30, 10.
    if (size >= fixed) {
        spans.target[0] = start;
        spans.target[1] = size - fixed;
        spans.target[2] = end;
    } else {
        // Too short for both ends: the middle vanishes and the ends shrink in proportion. Ends of
        // 10 and 10 shown 15 long are scaled by 0.75 to 7.5 each. The test for zero avoids a
        // division by zero when there are no fixed ends.
        const float shrink = fixed > 0.0f ? size / fixed : 0.0f;
        spans.target[0] = start * shrink;
        spans.target[1] = 0.0f;
        spans.target[2] = end * shrink;
    }
    return spans;
}

Rect middleThird(const Size& size) {
    return Rect(size.width / 3.0f, size.height / 3.0f, size.width / 3.0f, size.height / 3.0f);
}

}  // namespace

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& file) {
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return nullptr;
    }
    // Read before the call below, which moves `texture` away.
    const Rect whole(Vec2::ZERO, texture->getContentSize());
    return createWithTexture(std::move(texture), whole, Rect::ZERO);
}

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& file, const Rect& rect,
                                          const Rect& capInsets) {
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(std::move(texture), rect, capInsets) : nullptr;
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithTexture(RefPtr<Texture2D> texture, const Rect& rect,
                                                     const Rect& capInsets) {
    RefPtr<Scale9Sprite> sprite(new Scale9Sprite());
    return sprite->initWithTexture(std::move(texture), rect, capInsets) ? sprite : nullptr;
}

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

bool Scale9Sprite::initWithTexture(RefPtr<Texture2D> texture, const Rect& rect,
                                   const Rect& capInsets) {
    if (!texture || !Node::init()) {
        return false;
    }
    texture_ = std::move(texture);
    rect_ = rect;
    setCapInsets(capInsets);
    setContentSize(rect.size);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    // Only a rectangle at the origin without a positive width or height counts as unset; an empty
    // one elsewhere goes on to the range check.
    if (capInsets.size.width <= 0.0f && capInsets.size.height <= 0.0f &&
        capInsets.origin == Vec2::ZERO) {
        capInsets_ = middleThird(rect_.size);
        return;
    }
    // Edges may touch: insets covering the full rectangle pass and leave no fixed ends. A NaN
    // fails, since comparisons with it are false.
    const bool inside = capInsets.getMinX() >= 0.0f && capInsets.getMinY() >= 0.0f &&
                        capInsets.size.width >= 0.0f && capInsets.size.height >= 0.0f &&
                        capInsets.getMaxX() <= rect_.size.width &&
                        capInsets.getMaxY() <= rect_.size.height;
    if (!inside) {
        log("Scale9Sprite: cap insets (%.0f, %.0f, %.0f, %.0f) lie outside the %.0f x %.0f "
            "picture; using its middle third",
            capInsets.origin.x, capInsets.origin.y, capInsets.size.width, capInsets.size.height,
            rect_.size.width, rect_.size.height);
        capInsets_ = middleThird(rect_.size);
        return;
    }
    capInsets_ = capInsets;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (!texture_ || color.a == 0) {
        return;
    }
    const Size& size = getContentSize();
    const Spans columns =
        spansOf(rect_.size.width, capInsets_.origin.x, capInsets_.size.width, size.width);
    // Rows run from the top in the picture and from the bottom on screen.
    const Spans rows =
        spansOf(rect_.size.height, capInsets_.origin.y, capInsets_.size.height, size.height);
    const Size textureSize = texture_->getContentSize();
    vertices_.clear();
    indices_.clear();
    float sourceY = rect_.origin.y;
    // Target rows are laid from the top edge downwards to match the picture's row order. Rows of
    // 10, 30 and 10 in a height of 50 have their lower edges at 40, 10 and 0.
    float targetTop = size.height;
    for (int row = 0; row < 3; ++row) {
        float sourceX = rect_.origin.x;
        float targetX = 0.0f;
        const float targetHeight = rows.target[row];
        for (int column = 0; column < 3; ++column) {
            const float targetWidth = columns.target[column];
            // A cell that is empty in the picture or on screen gives no quad, but the steps after
            // it still advance, so the later cells keep their places.
            if (targetWidth > 0.0f && targetHeight > 0.0f && columns.source[column] > 0.0f &&
                rows.source[row] > 0.0f) {
                const Rect local(targetX, targetTop - targetHeight, targetWidth, targetHeight);
                const Rect pixels(sourceX, sourceY, columns.source[column], rows.source[row]);
                Quad::ofRect(local, pixels, textureSize)
                    .appendTo(vertices_, indices_, transform, color);
            }
            sourceX += columns.source[column];
            targetX += targetWidth;
        }
        sourceY += rows.source[row];
        targetTop -= targetHeight;
    }
    // The quads share one texture, so a single call draws them all.
    if (!indices_.empty()) {
        renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
    }
}

}  // namespace engine
