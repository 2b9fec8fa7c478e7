#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

namespace engine {

// A picture cut from a texture: the texture's name and the rectangle within it (in points).
class SpriteFrame : public Ref {
public:
    static RefPtr<SpriteFrame> create(const std::string& textureName, const Rect& rect);
    // `originalSize` is the untrimmed size when the packer cut transparent borders away.
    static RefPtr<SpriteFrame> create(const std::string& textureName, const Rect& rect,
                                      bool rotated, const Vec2& offset, const Size& originalSize);

    const std::string& getTextureName() const { return textureName_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

protected:
    SpriteFrame(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize);

private:
    std::string textureName_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
