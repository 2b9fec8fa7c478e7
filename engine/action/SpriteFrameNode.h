#pragma once

#include "engine/action/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that shows one sprite frame at a time; what Animate changes. Its content size is the
// frame's size and its anchor the centre. The drawing layer's Sprite builds on it.
class SpriteFrameNode : public Node {
public:
    static RefPtr<SpriteFrameNode> create();
    static RefPtr<SpriteFrameNode> createWithSpriteFrame(SpriteFrame* frame);
    // Null (with a log line from the cache) when the cache has no such frame.
    static RefPtr<SpriteFrameNode> createWithSpriteFrameName(const std::string& name);

    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }

protected:
    SpriteFrameNode();

private:
    RefPtr<SpriteFrame> frame_;
};

}  // namespace engine
