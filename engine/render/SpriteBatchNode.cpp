/*
 * Collects the triangles of sprites that use one texture in shared vertex and index lists and
 * draws them with as few calls as the drawing order allows. visit sends each child through
 * visitChild, which either has addSprite append to the lists or flushes them and lets the child
 * draw itself. addSprite passes its own children back to visitChild, so nested sprites share the
 * same lists. visit ends with a flush, so nothing is carried over to the next frame.
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

RefPtr<SpriteBatchNode> SpriteBatchNode::create(const std::string& file, int capacity) {
    RefPtr<SpriteBatchNode> batch(new SpriteBatchNode());
    return batch->initWithFile(file, capacity) ? batch : nullptr;
}

RefPtr<SpriteBatchNode> SpriteBatchNode::createWithTexture(RefPtr<Texture2D> texture,
                                                           int capacity) {
    RefPtr<SpriteBatchNode> batch(new SpriteBatchNode());
    return batch->initWithTexture(std::move(texture), capacity) ? batch : nullptr;
}

bool SpriteBatchNode::initWithFile(const std::string& file, int capacity) {
    return initWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

bool SpriteBatchNode::initWithTexture(RefPtr<Texture2D> texture, int capacity) {
    if (!texture || !Node::init()) {
        return false;
    }
    texture_ = std::move(texture);
    // Room for four vertices and six indices a sprite: 29 sprites reserve 116 and 174. A negative
    // capacity counts as 0, since the cast would turn it into a huge size. The vectors grow if
    // more sprites come.
    const std::size_t sprites = capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
    vertices_.reserve(sprites * 4);
    indices_.reserve(sprites * 6);
    return true;
}

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    const AffineTransform world = getNodeToParentTransform().concat(parentTransform);
    // The batch paints nothing itself, so its children simply go in their order.
    for (const RefPtr<Node>& child : getChildren()) {
        visitChild(child.get(), world, renderer);
    }
    flush(renderer);
}

void SpriteBatchNode::visitChild(Node* child, const AffineTransform& parentWorld,
                                 Renderer& renderer) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (sprite && sprite->getTexture() == texture_.get()) {
        addSprite(sprite, parentWorld, renderer);
        return;
    }
    // Drawn on its own: what is batched so far lies below it.
    flush(renderer);
    child->visit(renderer, parentWorld);
}

void SpriteBatchNode::addSprite(Sprite* sprite, const AffineTransform& parentWorld,
                                Renderer& renderer) {
    if (!sprite->isVisible()) {
        return;
    }
    const AffineTransform world = sprite->getNodeToParentTransform().concat(parentWorld);
    const std::vector<RefPtr<Node>>& children = sprite->getChildren();
    std::size_t i = 0;
    // Stops at the first child whose z order is not negative, so the list must be sorted: of -2,
    // -1, 0 and 3, two go below the sprite's own quad and two above.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visitChild(children[i].get(), world, renderer);
    }
    // A fully transparent sprite adds no quad, yet its children are still visited.
    if (sprite->getDisplayedOpacity() > 0) {
        sprite->getQuad().appendTo(vertices_, indices_, world, sprite->getDrawColor());
    }
    for (; i < children.size(); ++i) {
        visitChild(children[i].get(), world, renderer);
    }
}

void SpriteBatchNode::flush(Renderer& renderer) {
    if (!indices_.empty()) {
        renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
