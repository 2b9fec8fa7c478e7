/*
 * Builds a sprite's picture state and turns it into a textured quad for the renderer. Texture,
 * rectangle, rotation, trim offset and frame have to agree, so the setters that take a picture or
 * a rectangle go through showRect and then store a matching frame, either the caller's or one made
 * here. The factories give null when their init step fails. Drawing changes none of this state:
 * getQuad works out the corners afresh at each call from the rectangle, offset, content size and
 * flips.
 */
#include "engine/render/Sprite.h"

#include "engine/action/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Renderer.h"

namespace engine {

// --- Making one -------------------------------------------------------------------------------

RefPtr<Sprite> Sprite::create() {
    RefPtr<Sprite> sprite(new Sprite());
    return sprite->init() ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
    RefPtr<Sprite> sprite(new Sprite());
    return sprite->initWithFile(file) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture2D> texture) {
    if (!texture) {
        return nullptr;
    }
    // Measured before the move below, which empties `texture`.
    const Rect whole(Vec2::ZERO, texture->getContentSize());
    return createWithTexture(std::move(texture), whole);
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture2D> texture, const Rect& rect) {
    RefPtr<Sprite> sprite(new Sprite());
    return sprite->initWithTexture(std::move(texture), rect) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    RefPtr<Sprite> sprite(new Sprite());
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

bool Sprite::initWithFile(const std::string& file) {
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return false;
    }
    const Rect whole(Vec2::ZERO, texture->getContentSize());
    return initWithTexture(std::move(texture), whole);
}

bool Sprite::initWithTexture(RefPtr<Texture2D> texture, const Rect& rect) {
    // The texture is tested first, so a null one fails before the node is initialised.
    if (!texture || !Node::init()) {
        return false;
    }
    texture_ = std::move(texture);
    showRect(rect, false, Vec2::ZERO, rect.size);
    makeOwnFrame();
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !Node::init()) {
        return false;
    }
    setSpriteFrame(frame);
    // setSpriteFrame reports nothing, so the texture it left behind tells whether the frame's
    // picture could be loaded.
    return texture_ != nullptr;
}

// --- Picture ----------------------------------------------------------------------------------

bool Sprite::setTexture(const std::string& file) {
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return false;
    }
    setTexture(std::move(texture));
    return true;
}

// Null is allowed: the rectangle and content size become zero and there is no frame.
void Sprite::setTexture(RefPtr<Texture2D> texture) {
    texture_ = std::move(texture);
    const Rect whole(Vec2::ZERO, texture_ ? texture_->getContentSize() : Size::ZERO);
    showRect(whole, false, Vec2::ZERO, whole.size);
    makeOwnFrame();
}

void Sprite::setTextureRect(const Rect& rect) {
    showRect(rect, false, Vec2::ZERO, rect.size);
    makeOwnFrame();
}

// The content size is the untrimmed size, not that of `rect`, so trimmed frames of one animation
// keep the same node size and anchor point.
void Sprite::showRect(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmed) {
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    setContentSize(untrimmed);
}

// Reads texture_ and rect_, so call it only after both are set.
void Sprite::makeOwnFrame() {
    frame_ = texture_ ? SpriteFrame::create(texture_->getPath(), rect_) : nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Clearing leaves the rectangle and content size as they were; draw stops at the null texture.
    if (!frame) {
        frame_ = nullptr;
        texture_ = nullptr;
        return;
    }
    // Keeps the frame alive to the end even if frame_ held the last reference to it, as replacing
    // frame_ would otherwise release it.
    RefPtr<SpriteFrame> hold(frame);
    const std::string& name = frame->getTextureName();
    // Frames of the picture already shown (or of a picture without a file) need no lookup.
    if (!texture_ || (!name.empty() && name != texture_->getPath())) {
        texture_ = TextureCache::getInstance()->addImage(name);
    }
    frame_ = hold;
    showRect(frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize());
}

// --- Drawing ----------------------------------------------------------------------------------

Quad Sprite::getQuad() const {
    const Size& content = getContentSize();
    const float width = rect_.size.width;
    const float height = rect_.size.height;
    const float offsetX = isFlippedX() ? -offset_.x : offset_.x;
    const float offsetY = isFlippedY() ? -offset_.y : offset_.y;
    // Centres the trimmed picture in the content box, then shifts it. Content 100 x 80, rectangle
    // 60 x 40 and offset (5, -3) give an origin of (25, 17). Flipped in x, the origin is (15, 17):
    // the span 25..85 mirrored within 100 is 15..75.
    const Rect local((content.width - width) / 2.0f + offsetX,
                     (content.height - height) / 2.0f + offsetY, width, height);
    const Size textureSize = texture_ ? texture_->getContentSize() : Size(1, 1);
    Quad quad;
    if (rotated_) {
        // Packed turned a quarter clockwise: the picture's left edge runs along the top.
        const Rect packed(rect_.origin, Size(height, width));
        const Quad upright = Quad::ofRect(local, packed, textureSize);
        quad = upright;
        // Positions stay put while each corner takes the texture coordinate of the one before it,
        // a quarter turn. rect_ holds the upright size, so a 60 x 40 picture covers 40 x 60 in the
        // texture.
        quad.texCoord[0] = upright.texCoord[3];
        quad.texCoord[1] = upright.texCoord[0];
        quad.texCoord[2] = upright.texCoord[1];
        quad.texCoord[3] = upright.texCoord[2];
    } else {
        quad = Quad::ofRect(local, rect_, textureSize);
    }
    // Flips come after the turn, so they act on the upright picture's sides.
    if (isFlippedX()) {
        quad.swapLeftRight();
    }
    if (isFlippedY()) {
        quad.swapTopBottom();
    }
    return quad;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    // Fully transparent sprites send nothing to the renderer.
    if (!texture_ || getDisplayedOpacity() == 0) {
        return;
    }
    RenderVertex vertices[4];
    getQuad().toVertices(vertices, transform, getDrawColor());
    renderer.drawTriangles(texture_.get(), vertices, 4, Quad::kIndices, 6);
}

}  // namespace engine
