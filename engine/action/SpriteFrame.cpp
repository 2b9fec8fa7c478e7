/*
 * Builds sprite frame descriptions that hold a texture by name, so creating one loads no texture.
 * Both create() forms end in the same constructor.
 */
#include "engine/action/SpriteFrame.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::create(const std::string& textureName, const Rect& rect) {
    // An untrimmed picture: it is not rotated, has no offset, and its original size equals the
    // rectangle's size.
    return create(textureName, rect, false, Vec2::ZERO, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::create(const std::string& textureName, const Rect& rect,
                                        bool rotated, const Vec2& offset,
                                        const Size& originalSize) {
    return RefPtr<SpriteFrame>(new SpriteFrame(textureName, rect, rotated, offset, originalSize));
}

SpriteFrame::SpriteFrame(const std::string& textureName, const Rect& rect, bool rotated,
                         const Vec2& offset, const Size& originalSize)
    : textureName_(textureName),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize) {}

}  // namespace engine
