#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/SpriteBatchNode.h"

namespace engine {
class Sprite;
}

// The drifting patterned background of the list screens: one picture repeated as a grid of
// tiles in one batch, all moved by the same step every frame. Tiles that drift far out of the
// window are dropped and tiles are laid ahead of those about to uncover it, so a small,
// steady number of tiles covers the window for ever. Tile (i, j) has the tag
// 1000000 + 1000 j + i; column 0 and row 0 lie just left of and below the window.
class MoveTiledSprite : public engine::SpriteBatchNode {
public:
    // The direction is in degrees, counter-clockwise from the x axis (45: up and right). Null
    // when the picture cannot be read.
    static engine::RefPtr<MoveTiledSprite> createWithSprite(const std::string& pictureFile,
                                                            float speed, float direction);
    // Tiles made from the named sprite frame, drawn from the texture file.
    static engine::RefPtr<MoveTiledSprite> createWithSpriteFrame(const std::string& textureFile,
                                                                 const std::string& frameName,
                                                                 float speed, float direction);

    // The window area the tiles must cover, in the node's space from its origin.
    virtual engine::Size getVisibleSize() const { return visibleSize_; }
    virtual void setVisibleSize(const engine::Size& size) { visibleSize_ = size; }

    using engine::SpriteBatchNode::init;
    virtual bool init(const std::string& picture, float speed, float direction,
                      bool fromSpriteFrame);
    // Lays the first grid: the window with a tile's margin left and below, and above.
    virtual void setTile();
    virtual engine::RefPtr<engine::Sprite> makeSprite();
    virtual int getSpriteTag(int column, int row) const;
    // (column, row) of a tile tag.
    virtual engine::Vec2 getTilePos(int tag) const;
    virtual void makeAroundTile(engine::Sprite* tile);
    // A tile with this tag at this position, unless the tag exists already.
    virtual void makeTile(int tag, const engine::Vec2& position);
    virtual void moveSprite(engine::Sprite* tile);
    // 0: inside the window, 1: far away, 2: crossing an edge or near it.
    virtual int typeOfSprite(engine::Node* node) const;

    void update(float delta) override;

    const engine::Size& getTileSize() const { return tileSize_; }
    float getStepX() const { return stepX_; }
    float getStepY() const { return stepY_; }

protected:
    MoveTiledSprite() = default;

private:
    std::string picture_;
    float speed_ = 0.0f;
    float stepX_ = 0.0f;
    float stepY_ = 0.0f;
    bool fromSpriteFrame_ = false;
    engine::Size tileSize_;
    engine::Size visibleSize_;
};
