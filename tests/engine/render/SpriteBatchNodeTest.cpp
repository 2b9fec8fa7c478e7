/*
 * Checks that sprites of one picture reach the renderer as a single triangle call, and that
 * batching changes no pixel against the same sprites drawn loose. One filling routine builds the
 * same tree under a batch or a plain node, so the two can be compared. Calls are counted by a
 * renderer that only records and stands in for the fixture's in the Director.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/LayerColor.h"

namespace {

using namespace engine;
using enginetest::kBlue;
using enginetest::kRed;
using enginetest::RenderFixture;

// Counts what reaches the renderer.
class CountingRenderer : public Renderer {
public:
    void drawTriangles(Texture2D* texture, const RenderVertex*, int, const int*,
                       int indexCount) override {
        // Three indices make a triangle, so a lone quad of 6 indices is recorded as 2.
        calls.push_back({texture, indexCount / 3});
    }
    struct Call {
        Texture2D* texture;
        int triangles;
    };
    std::vector<Call> calls;
};

class SpriteBatchNodeTest : public RenderFixture {
protected:
    // 30 tiles of the quadrant picture in a row of rows, some turned and flipped, one with a
    // tile on it; a sprite of another picture between tiles 10 and 11.
    void fill(Node* parent, bool withStranger) {
        // The index is also the z order: a stranger at z 10, added last, ties with tile 10 and is
        // drawn between it and tile 11.
        for (int i = 0; i < 30; ++i) {
            RefPtr<Sprite> tile = Sprite::create("tile.png");
            tile->setPosition(20.0f + (i % 10) * 25.0f, 100.0f + (i / 10) * 30.0f);
            tile->setRotation(i % 3 == 0 ? 30.0f : 0.0f);
            tile->setFlippedX(i % 4 == 0);
            parent->addChild(tile, i);
            if (i == 5) {
                RefPtr<Sprite> onTile = Sprite::create("tile.png");
                onTile->setScale(0.5f);
                tile->addChild(onTile, 1);
            }
        }
        if (withStranger) {
            RefPtr<Sprite> stranger = Sprite::create(solid("stranger.png", 30, 30, kBlue));
            stranger->setPosition(270, 110);
            parent->addChild(stranger, 10);
        }
    }

    void SetUp() override {
        RenderFixture::SetUp();
        quadrants("tile.png", 20, 20);
    }
};

TEST_F(SpriteBatchNodeTest, DrawsItsSpritesInOneCall) {
    RefPtr<SpriteBatchNode> batch = SpriteBatchNode::create("tile.png");
    ASSERT_TRUE(batch);
    fill(batch, false);
    CountingRenderer counting;
    Director::getInstance()->setRenderer(&counting);
    driver().step();
    ASSERT_EQ(counting.calls.size(), 0u);  // not in the scene yet

    scene()->addChild(batch);
    driver().step();
    ASSERT_EQ(counting.calls.size(), 1u);
    EXPECT_EQ(counting.calls[0].texture, batch->getTexture());
    EXPECT_EQ(counting.calls[0].triangles, 31 * 2);

    // Another picture among the tiles splits the batch around it.
    RefPtr<Sprite> stranger = Sprite::create(solid("stranger.png", 30, 30, kBlue));
    // The tiles split into 0 to 10 with the small one on tile 5 (12 sprites, 24 triangles) and 11
    // to 29 (19 sprites, 38 triangles): 24 + 38 = 62.
    batch->addChild(stranger, 10);
    counting.calls.clear();
    driver().step();
    ASSERT_EQ(counting.calls.size(), 3u);
    EXPECT_EQ(counting.calls[1].texture, stranger->getTexture());
    EXPECT_EQ(counting.calls[0].triangles + counting.calls[2].triangles, 31 * 2);
    // The counting renderer is a local, so the Director must not keep pointing at it once the test
    // returns.
    Director::getInstance()->setRenderer(renderer_.get());
}

TEST_F(SpriteBatchNodeTest, DrawsTheSamePixelsAsLooseSprites) {
    RefPtr<Node> loose = Node::create();
    fill(loose, true);
    scene()->addChild(loose);
    const PixelBuffer expected = drawFrame();
    scene()->removeChild(loose);

    RefPtr<SpriteBatchNode> batch = SpriteBatchNode::create("tile.png", 40);
    fill(batch, true);
    scene()->addChild(batch);
    const PixelBuffer batched = drawFrame();
    ASSERT_EQ(batched.getWidth(), expected.getWidth());
    int differing = 0;
    for (int row = 0; row < batched.getHeight(); ++row) {
        for (int x = 0; x < batched.getWidth(); ++x) {
            differing += batched.at(x, row) != expected.at(x, row) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two empty frames would be equal too. A tile has about 100 red pixels, a quarter of 20 x 20,
    // and half of the 3000 in all proves that tiles were drawn.
    EXPECT_GT(coverageOf(batched, kRed).count, 30 * 100 / 2);
    EXPECT_EQ(at(batched, 270, 110), kBlue);
}

TEST_F(SpriteBatchNodeTest, APictureThatCannotBeReadMakesNoBatch) {
    EXPECT_EQ(SpriteBatchNode::create("missing.png").get(), nullptr);
    EXPECT_EQ(logLines().size(), 1u);
}

}  // namespace
