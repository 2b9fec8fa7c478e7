#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"

namespace engine {

class Sprite;

// A parent whose sprites share one texture and are drawn together: each frame, every child
// sprite of that texture (and such sprites on them) goes into one list of triangles, drawn
// with one call. Other children are still drawn, in their place in the order, each on its own.
class SpriteBatchNode : public Node {
public:
    // How many sprites the first frames make room for.
    static constexpr int kDefaultCapacity = 29;

    // Null when the picture cannot be read (the texture cache logs the file).
    static RefPtr<SpriteBatchNode> create(const std::string& file, int capacity = kDefaultCapacity);
    static RefPtr<SpriteBatchNode> createWithTexture(RefPtr<Texture2D> texture,
                                                     int capacity = kDefaultCapacity);

    bool initWithFile(const std::string& file, int capacity);
    bool initWithTexture(RefPtr<Texture2D> texture, int capacity);

    Texture2D* getTexture() const { return texture_.get(); }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    SpriteBatchNode() = default;

private:
    void visitChild(Node* child, const AffineTransform& parentWorld, Renderer& renderer);
    void addSprite(Sprite* sprite, const AffineTransform& parentWorld, Renderer& renderer);
    void flush(Renderer& renderer);

    RefPtr<Texture2D> texture_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
