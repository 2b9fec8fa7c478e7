/*
 * Checks a background made of 128 x 128 tiles that drift across the window, with new tiles laid
 * where gaps would open and distant ones removed. Tests find a tile by its tag, which is 1000000
 * plus 1000 times its row plus its column, and move it by stepping the driver or by setting its
 * position. Coverage is judged by sampling points of the window against the tiles' bounding boxes,
 * so the tests do not depend on which tiles fill it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Sprite.h"
#include "game/ui/MoveTiledSprite.h"
#include "game/ui/UiConstants.h"
#include "support/ShellFixture.h"

namespace {

constexpr const char* kTile = "ja/res/Library/zukan_bg.png";  // 128 x 128

class MoveTiledSpriteTest : public ShellFixture {
protected:
    // Each call starts a fresh empty scene. That scene keeps the background alive after the local
    // reference ends, so the returned pointer is good only while the scene is.
    MoveTiledSprite* make(float speed, float direction) {
        engine::RefPtr<MoveTiledSprite> background =
            MoveTiledSprite::createWithSprite(kTile, speed, direction);
        EXPECT_TRUE(background);
        runEmptyScene()->addChild(background);
        return background.get();
    }
    static std::vector<engine::Sprite*> tiles(MoveTiledSprite* background) {
        std::vector<engine::Sprite*> found;
        for (const auto& child : background->getChildren()) {
            if (auto* tile = dynamic_cast<engine::Sprite*>(child.get())) {
                found.push_back(tile);
            }
        }
        return found;
    }
    // A point of the window no tile covers, as text; empty when the window is covered.
    static std::string uncovered(MoveTiledSprite* background) {
        const engine::Size window = background->getVisibleSize();
        const std::vector<engine::Sprite*> all = tiles(background);
        // Samples lie 16 apart, an eighth of a tile, so a missing tile cannot fall between them.
        // The half-unit offset keeps the points off tile edges that lie on whole coordinates.
        for (float y = 0.5f; y < window.height; y += 16.0f) {
            for (float x = 0.5f; x < window.width; x += 16.0f) {
                bool covered = false;
                for (engine::Sprite* tile : all) {
                    if (tile->getBoundingBox().containsPoint(engine::Vec2(x, y))) {
                        covered = true;
                        break;
                    }
                }
                if (!covered) {
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        return "";
    }
};

TEST_F(MoveTiledSpriteTest, FirstGridCoversTheWindowWithAMargin) {
    MoveTiledSprite* background = make(1.0f, 45.0f);
    EXPECT_EQ(background->getTileSize(), engine::Size(128, 128));
    engine::Node* origin = background->getChildByTag(1000000);
    ASSERT_NE(origin, nullptr);
    // Tiles are placed by their centre, so row 0, column 0 spans -128 to 0 on both axes: a full
    // tile of margin outside the bottom-left corner.
    EXPECT_EQ(origin->getPosition(), engine::Vec2(-64, -64));
    EXPECT_EQ(uncovered(background), "");
}

TEST_F(MoveTiledSpriteTest, FortyFiveDegreesMovesEveryTileDiagonally) {
    MoveTiledSprite* background = make(1.0f, 45.0f);
    engine::Node* tile = background->getChildByTag(1000000 + 1000 * 3 + 2);
    ASSERT_NE(tile, nullptr);
    const engine::Vec2 before = tile->getPosition();
    driver().step();
    // Speed is the distance per step, split by direction: cos 45 and sin 45 degrees are both
    // 0.7071.
    EXPECT_NEAR(tile->getPositionX() - before.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(tile->getPositionY() - before.y, 0.7071f, 1e-4f);
}

struct DriftCase {
    const char* name;
    float direction;
};

class DriftTest : public MoveTiledSpriteTest, public ::testing::WithParamInterface<DriftCase> {};

// Drifting by many tiles (over 20), the window stays covered, and the tile count levels off:
// the second half of the run never needs more tiles than the first.
TEST_P(DriftTest, WindowStaysCoveredAfterDriftingSeveralTiles) {
    MoveTiledSprite* background = make(1.0f, GetParam().direction);
    // The largest tile count seen in each half of the run. Tiles that were laid but not removed
    // would make the second exceed the first.
    size_t most[2] = {0, 0};
    // At one unit per frame this is 4000 units, about 31 tiles along an axis. On a diagonal it is
    // 2828 units per axis, about 22 tiles.
    constexpr int kFrames = 4000;
    for (int frame = 1; frame <= kFrames; ++frame) {
        driver().step();
        size_t& half = most[frame <= kFrames / 2 ? 0 : 1];
        half = std::max(half, tiles(background).size());
        // Between checks the tiles move 25 units, under a fifth of a tile, so a gap that opens
        // cannot cross the window unseen.
        if (frame % 25 == 0) {
            ASSERT_EQ(uncovered(background), "") << "after " << frame << " frames";
        }
    }
    EXPECT_LE(most[1], most[0]);
}

INSTANTIATE_TEST_SUITE_P(Directions, DriftTest,
                         ::testing::Values(DriftCase{"UpRight", 45.0f}, DriftCase{"Left", 180.0f},
                                           DriftCase{"Right", 0.0f}, DriftCase{"Down", 270.0f},
                                           DriftCase{"DownLeft", 225.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveTiledSpriteTest, ATileJustPastTheLeftEdgeGetsOneLeftNeighbour) {
    MoveTiledSprite* background = make(1.0f, 0.0f);
    auto* tile = background->getChildByTag<engine::Sprite*>(1000000 + 1000 * 2 + 1);
    ASSERT_NE(tile, nullptr);
    // The left neighbour is taken away first so that there is a gap for makeAroundTile to fill.
    background->removeChildByTag(1000000 + 1000 * 2 + 0);
    // The centre at -63 makes the tile span -127 to 1, so a sliver is still visible and the next
    // column is due. The new tile belongs at -191, exactly one width further left.
    tile->setPosition(1.0f - 64.0f, tile->getPositionY());  // right edge at x = 1
    background->makeAroundTile(tile);
    engine::Node* left = background->getChildByTag(1000000 + 1000 * 2 + 0);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getPosition(), tile->getPosition() - engine::Vec2(128, 0));

    const size_t count = tiles(background).size();
    // With the neighbour in place, a second call must not lay another on top of it.
    background->makeAroundTile(tile);
    EXPECT_EQ(tiles(background).size(), count);
}

TEST_F(MoveTiledSpriteTest, ATileFarBeyondTheRightEdgeIsRemovedAtOnce) {
    MoveTiledSprite* background = make(1.0f, 45.0f);
    // Holding a reference keeps the tile alive after the background drops it, so its parent can
    // still be read.
    engine::RefPtr<engine::Node> tile = background->getChildByTag(1000000 + 1000 * 4 + 4);
    ASSERT_TRUE(tile);
    // The centre at 1345 puts the left edge at 1281, one unit past twice the window width of 640.
    tile->setPosition(2.0f * 640.0f + 64.0f + 1.0f, 500.0f);  // left edge past 2 W
    EXPECT_EQ(background->typeOfSprite(tile), 1);
    driver().step();
    EXPECT_EQ(tile->getParent(), nullptr);
}

TEST_F(MoveTiledSpriteTest, SpeedZeroOnlyFillsInMissingNeighbours) {
    MoveTiledSprite* background = make(0.0f, 45.0f);
    engine::Node* tile = background->getChildByTag(1000000 + 1000 * 3 + 3);
    const engine::Vec2 before = tile->getPosition();
    const size_t laid = tiles(background).size();
    // Even without movement the first frames add tiles around the initial grid. The count must
    // then stay the same for twenty more frames, or a still background would grow without end.
    driver().runFrames(5);
    const size_t filled = tiles(background).size();
    driver().runFrames(20);
    EXPECT_EQ(tile->getPosition(), before);
    EXPECT_GT(filled, laid);
    EXPECT_EQ(tiles(background).size(), filled);
    EXPECT_EQ(uncovered(background), "");
}

TEST_F(MoveTiledSpriteTest, OneEightyDegreesLaysNewTilesAtTheRightEdge) {
    // At 180 degrees the tiles move left, so the gap opens on the right and has to be filled by
    // columns with higher numbers.
    MoveTiledSprite* background = make(1.0f, 180.0f);
    int rightmostBefore = 0;
    for (engine::Sprite* tile : tiles(background)) {
        // The remainder by 1000 drops the row: tag 1003002 gives column 2.
        rightmostBefore = std::max(rightmostBefore, (tile->getTag() - 1000000) % 1000);
    }
    // 300 units is more than two tile widths, enough to need new columns on the right.
    driver().runFrames(300);
    int rightmostAfter = 0;
    for (engine::Sprite* tile : tiles(background)) {
        // New tiles must stay near the window: no centre may reach 896, two tiles past the right
        // edge.
        EXPECT_LT(tile->getPositionX(), 640.0f + 128.0f * 2);
        rightmostAfter = std::max(rightmostAfter, (tile->getTag() - 1000000) % 1000);
    }
    EXPECT_GT(rightmostAfter, rightmostBefore);
    EXPECT_EQ(uncovered(background), "");
}

TEST_F(MoveTiledSpriteTest, AnUnreadablePictureMakesNoBackground) {
    EXPECT_EQ(MoveTiledSprite::createWithSprite("ja/res/Library/missing.png", 1.0f, 45.0f).get(),
              nullptr);
    // Here the picture exists but the named frame does not, and creation must fail in the same
    // way, with null.
    EXPECT_EQ(MoveTiledSprite::createWithSpriteFrame(kTile, "no such frame", 1.0f, 45.0f).get(),
              nullptr);
}

}  // namespace
