#pragma once

#include <string>

#include "engine/action/SpriteFrame.h"
#include "engine/action/SpriteFrameTarget.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture on screen: the whole of a texture or a rectangle of it, centred on its anchor
// (the middle unless set), drawn through the node's transform with its flips, its displayed
// colour (which multiplies the picture) and its displayed opacity. Frame animations (Animate)
// change its sprite frame. Texture rectangles count pixels from the picture's top-left.
class Sprite : public Node, public SpriteFrameTarget {
public:
    // --- Making one -----------------------------------------------------------------------
    // Shows nothing until it gets a picture.
    static RefPtr<Sprite> create();
    // These return null when the picture cannot be read (the texture cache logs the file).
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> create(const std::string& file, const Rect& rect);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture2D> texture);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture2D> texture, const Rect& rect);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // Null also when the sprite frame cache has no such frame.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

    bool initWithFile(const std::string& file);
    bool initWithTexture(RefPtr<Texture2D> texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // --- Picture --------------------------------------------------------------------------
    // The whole picture; false (the sprite unchanged) when the file cannot be read.
    bool setTexture(const std::string& file);
    void setTexture(RefPtr<Texture2D> texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // Shows `rect` of the texture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    // The frame shown: the one set, or one made from the texture and its rectangle. A frame
    // of a picture that cannot be read leaves the sprite showing nothing.
    SpriteFrame* getSpriteFrame() const override { return frame_.get(); }
    void setSpriteFrame(SpriteFrame* frame) override;
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }

    // --- Drawing --------------------------------------------------------------------------
    void draw(Renderer& renderer, const AffineTransform& transform) override;
    // The picture in node space with flips applied; what batches and progress bars draw.
    Quad getQuad() const;
    // Displayed colour and displayed opacity: what the picture is multiplied by.
    Color4B getDrawColor() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

protected:
    Sprite();

private:
    void showRect(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmed);
    void makeOwnFrame();

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    // Where a trimmed picture's centre lies from the centre of its untrimmed size.
    Vec2 offset_;
};

}  // namespace engine
