#pragma once

namespace engine {

class SpriteFrame;

// What frame animations drive: a node that shows one sprite frame at a time, such as the
// drawing layer's Sprite.
class SpriteFrameTarget {
public:
    virtual ~SpriteFrameTarget() = default;
    virtual SpriteFrame* getSpriteFrame() const = 0;
    virtual void setSpriteFrame(SpriteFrame* frame) = 0;
};

}  // namespace engine
