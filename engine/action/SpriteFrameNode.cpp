/*
 * Creates nodes that hold a reference to their current sprite frame and take their size from it.
 * The factories build on create(), so a failed init() yields null from each of them.
 */
#include "engine/action/SpriteFrameNode.h"

#include "engine/action/SpriteFrameCache.h"

namespace engine {

RefPtr<SpriteFrameNode> SpriteFrameNode::create() {
    RefPtr<SpriteFrameNode> node(new SpriteFrameNode());
    return node->init() ? node : nullptr;
}

RefPtr<SpriteFrameNode> SpriteFrameNode::createWithSpriteFrame(SpriteFrame* frame) {
    RefPtr<SpriteFrameNode> node = create();
    if (node) {
        node->setSpriteFrame(frame);
    }
    return node;
}

RefPtr<SpriteFrameNode> SpriteFrameNode::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

SpriteFrameNode::SpriteFrameNode() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

void SpriteFrameNode::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) {
        // The untrimmed size keeps the node steady when frames are trimmed differently. A null
        // frame clears the picture but leaves the size as it was.
        setContentSize(frame->getOriginalSize());
    }
}

}  // namespace engine
