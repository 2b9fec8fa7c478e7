/*
 * Keeps a window covered by a drifting pattern, growing the grid only on the sides the drift
 * uncovers. The create functions load the batch texture, then init works out the step, lays the
 * first grid and starts the per-frame update. From then on update passes each tile to moveSprite,
 * which moves it and, depending on its place, drops it or has makeAroundTile lay neighbours. A
 * tile's tag encodes its grid cell, which is how a neighbour already laid is recognised.
 */
#include "game/ui/MoveTiledSprite.h"

#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/ui/UiConstants.h"

namespace {

using namespace UiConstants;

constexpr double kPi = 3.14159265358979323846;

enum TilePlace { TILE_INSIDE = 0, TILE_FAR_AWAY = 1, TILE_AT_EDGE = 2 };

}  // namespace

engine::RefPtr<MoveTiledSprite> MoveTiledSprite::createWithSprite(const std::string& pictureFile,
                                                                  float speed, float direction) {
    engine::RefPtr<MoveTiledSprite> background(new MoveTiledSprite());
    // The batch needs its texture before init runs, because init already adds tiles to it; when
    // the texture fails, || skips init.
    if (!background->initWithFile(pictureFile, kTileBatchCapacity) ||
        !background->init(pictureFile, speed, direction, false)) {
        return nullptr;
    }
    return background;
}

engine::RefPtr<MoveTiledSprite> MoveTiledSprite::createWithSpriteFrame(
    const std::string& textureFile, const std::string& frameName, float speed, float direction) {
    engine::RefPtr<MoveTiledSprite> background(new MoveTiledSprite());
    if (!background->initWithFile(textureFile, kTileBatchCapacity) ||
        !background->init(frameName, speed, direction, true)) {
        return nullptr;
    }
    return background;
}

bool MoveTiledSprite::init(const std::string& picture, float speed, float direction,
                           bool fromSpriteFrame) {
    picture_ = picture;
    speed_ = speed;
    // The step is per frame and ignores the frame time: speed 2 at 45 degrees moves about 1.41 in
    // x and in y.
    const auto radians = static_cast<float>(direction * kPi / 180.0);
    stepX_ = std::cos(radians) * speed;
    stepY_ = std::sin(radians) * speed;
    fromSpriteFrame_ = fromSpriteFrame;
    tileSize_ = engine::Size::ZERO;
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    // A frame name the cache does not know fails like an unreadable picture.
    if (engine::RefPtr<engine::Sprite> probe = makeSprite(); !probe) {
        return false;
    }
    setTile();
    scheduleUpdate();
    return true;
}

engine::RefPtr<engine::Sprite> MoveTiledSprite::makeSprite() {
    engine::RefPtr<engine::Sprite> tile = fromSpriteFrame_
                                              ? engine::Sprite::createWithSpriteFrameName(picture_)
                                              : engine::Sprite::create(picture_);
    if (tile) {
        tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    }
    return tile;
}

int MoveTiledSprite::getSpriteTag(int column, int row) const {
    return kTileTagBase + kTileRowStride * row + column;
}

engine::Vec2 MoveTiledSprite::getTilePos(int tag) const {
    // Column -1 of row 1 shares tag 1000999 with column 999 of row 0 and decodes as the latter.
    // Neighbour tags still come out right, since they differ by 1 or 1000 either way, but the live
    // tiles must span fewer than 1000 columns.
    const int offset = tag - kTileTagBase;
    return engine::Vec2(static_cast<float>(offset % kTileRowStride),
                        static_cast<float>(offset / kTileRowStride));
}

void MoveTiledSprite::setTile() {
    int column = 0;
    int row = 0;
    // The bound ends the loop for a picture of zero width, whose columns would never pass the
    // window's edge.
    for (int laid = 0; laid < kMaxFirstGridTiles; ++laid) {
        engine::RefPtr<engine::Sprite> tile = makeSprite();
        if (!tile) {
            return;
        }
        if (tileSize_.width == 0.0f && tileSize_.height == 0.0f) {
            tileSize_ = tile->getContentSize();
        }
        const float w = tileSize_.width;
        const float h = tileSize_.height;
        tile->setPosition(w * (column - 1) + w / 2.0f, h * (row - 1) + h / 2.0f);
        addChild(tile, 0, getSpriteTag(column, row));
        // A row ends with the first tile whose right edge passes the window. With a 640 x 960
        // window and 200 x 200 tiles, that gives columns 0 to 4 (4 * 200 > 640) and rows 0 to 6 (5
        // * 200 > 960).
        if (column * w > visibleSize_.width) {
            if ((row - 1) * h > visibleSize_.height) {
                return;
            }
            column = 0;
            ++row;
        } else {
            ++column;
        }
    }
}

void MoveTiledSprite::update(float) {
    // Iterates over a copy because moveSprite adds and removes children; tiles laid during this
    // pass are not in it, so they are not moved twice.
    std::vector<engine::RefPtr<engine::Node>> tiles = getChildren();
    for (const engine::RefPtr<engine::Node>& child : tiles) {
        if (auto* tile = dynamic_cast<engine::Sprite*>(child.get())) {
            moveSprite(tile);
        }
    }
}

int MoveTiledSprite::typeOfSprite(engine::Node* node) const {
    const engine::Vec2& p = node->getPosition();
    const float left = p.x - tileSize_.width / 2.0f;
    const float right = p.x + tileSize_.width / 2.0f;
    const float bottom = p.y - tileSize_.height / 2.0f;
    const float top = p.y + tileSize_.height / 2.0f;
    const float W = visibleSize_.width;
    const float H = visibleSize_.height;
    if (left > 0.0f && right < W && bottom > 0.0f && top < H) {
        return TILE_INSIDE;
    }
    if (right < -W || left > 2.0f * W || top < -H || bottom > 2.0f * H) {
        return TILE_FAR_AWAY;
    }
    return TILE_AT_EDGE;
}

void MoveTiledSprite::moveSprite(engine::Sprite* tile) {
    // The place is judged before the step, but makeAroundTile reads the position after it, so new
    // tiles line up with the moved grid.
    const int place = typeOfSprite(tile);
    tile->setPosition(tile->getPosition() + engine::Vec2(stepX_, stepY_));
    if (place == TILE_FAR_AWAY) {
        removeChild(tile, true);
    } else if (place == TILE_AT_EDGE) {
        makeAroundTile(tile);
    }
}

void MoveTiledSprite::makeAroundTile(engine::Sprite* tile) {
    const engine::Vec2 cell = getTilePos(tile->getTag());
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    const float x = tile->getPositionX();
    const float y = tile->getPositionY();
    const float w = tileSize_.width;
    const float h = tileSize_.height;
    const float W = visibleSize_.width;
    const float H = visibleSize_.height;

    // Downward drift uncovers the top. With H 960 and h 200, a tile whose bottom edge is above 860
    // and at most 960 gets one above it, starting beyond 1060 and so still out of sight. A step
    // longer than this half-tile band could jump over it.
    if (stepY_ < 0.0f) {
        const float bottom = y - h / 2.0f;
        if (bottom <= H && bottom > H - h / 2.0f) {
            makeTile(getSpriteTag(column, row + 1), engine::Vec2(x, y + h));
        }
    } else {
        const float top = y + h / 2.0f;
        if (top >= 0.0f && top < h / 2.0f) {
            makeTile(getSpriteTag(column, row - 1), engine::Vec2(x, y - h));
        }
    }
    if (stepX_ >= 0.0f) {
        const float right = x + w / 2.0f;
        if (right >= 0.0f && right < w / 2.0f) {
            makeTile(getSpriteTag(column - 1, row), engine::Vec2(x - w, y));
        }
    } else {
        const float left = x - w / 2.0f;
        if (left <= W && left > W - w / 2.0f) {
            makeTile(getSpriteTag(column + 1, row), engine::Vec2(x + w, y));
        }
    }
}

void MoveTiledSprite::makeTile(int tag, const engine::Vec2& position) {
    // A tile stays in the band for several frames and asks again in each; the tag check keeps its
    // neighbour single.
    if (getChildByTag(tag)) {
        return;
    }
    engine::RefPtr<engine::Sprite> tile = makeSprite();
    if (!tile) {
        return;
    }
    tile->setPosition(position);
    addChild(tile, 0, tag);
}
