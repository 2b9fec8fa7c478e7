/*
 * Draws nodes into off-screen textures and checks the pixels, either read back directly or saved
 * as a PNG and loaded again. Nodes are drawn by hand between begin and end, or a capture call
 * takes a region of the running scene or of one node. Node positions count y from the bottom while
 * PixelBuffer rows count from the top, so expected positions have to be flipped.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"

namespace {

using namespace engine;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;
using enginetest::kWhite;
using enginetest::near;
using enginetest::RenderFixture;

using RenderTextureTest = RenderFixture;

const Color4B kTransparent(0, 0, 0, 0);

PixelBuffer load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    // The pixels are taken while the surface still exists; it belongs to this function, which
    // frees it afterwards.
    PixelBuffer pixels = PixelBuffer::fromSurface(surface);
    if (surface) {
        SDL_FreeSurface(surface);
    }
    return pixels;
}

TEST_F(RenderTextureTest, SavesAPngWithAlphaThatReloads) {
    RefPtr<LayerColor> opaque = LayerColor::create(kRed, 20, 10);
    opaque->setPosition(5, 5);
    RefPtr<LayerColor> halfBlue = LayerColor::create(Color4B(0, 0, 255, 128), 10, 10);
    halfBlue->setPosition(40, 10);

    RefPtr<RenderTexture> texture = RenderTexture::create(64, 32.7f);
    ASSERT_TRUE(texture);
    // Neither layer is in the scene: visiting them between begin and end is what puts them in the
    // texture.
    texture->begin();
    texture->visit(opaque);
    texture->visit(halfBlue);
    texture->end();

    std::string saved;
    RenderTexture* reported = nullptr;
    EXPECT_TRUE(texture->saveToFile("shot.png", [&](RenderTexture* t, const std::string& path) {
        reported = t;
        saved = path;
    }));
    EXPECT_EQ(reported, texture.get());
    EXPECT_EQ(saved, FileUtils::getInstance()->getWritablePath() + "shot.png");

    const PixelBuffer pixels = load(saved);
    ASSERT_EQ(pixels.getWidth(), 64);
    ASSERT_EQ(pixels.getHeight(), 32);  // sizes are whole pixels
    // With 32 rows, y from the bottom is row 31 - y: (10, 8) reads row 23, inside the red layer,
    // which covers x 5 to 24 and y 5 to 14. (4, 8) is just left of it.
    auto pixel = [&](int x, int y) { return pixels.at(x, 31 - y); };
    EXPECT_EQ(pixel(10, 8), kRed);
    EXPECT_EQ(pixel(4, 8), kTransparent);
    // Blue stays at 255 beside an alpha of 128, so the file must hold colours not multiplied by
    // their alpha; near() allows for rounding.
    EXPECT_TRUE(near(pixel(45, 15), Color4B(0, 0, 255, 128)));
    EXPECT_EQ(pixel(60, 30), kTransparent);
}

TEST_F(RenderTextureTest, ARegionOfTheRunningSceneIsCaptured) {
    RefPtr<Sprite> sprite = Sprite::create(quadrants("quadrants.png", 20, 20));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(100, 200);
    scene()->addChild(sprite);

    // Also where no frame is ever drawn.
    for (bool withRenderer : {true, false}) {
        Director::getInstance()->setRenderer(withRenderer ? renderer_.get() : nullptr);
        // The crop is centred on the sprite's middle at (110, 210), so each quarter of the sprite
        // fills one 5 x 5 corner of it.
        RefPtr<RenderTexture> crop = RenderTexture::captureRunningScene(Rect(105, 205, 10, 10));
        ASSERT_TRUE(crop);
        const PixelBuffer pixels = crop->readPixels();
        ASSERT_EQ(pixels.getWidth(), 10);
        EXPECT_EQ(pixels.at(2, 2), kRed) << withRenderer;
        EXPECT_EQ(pixels.at(7, 2), kGreen) << withRenderer;
        EXPECT_EQ(pixels.at(2, 7), kBlue) << withRenderer;
        EXPECT_EQ(pixels.at(7, 7), kWhite) << withRenderer;

        // Beyond what is drawn the picture stays transparent.
        const PixelBuffer wide =
            RenderTexture::captureRunningScene(Rect(90, 190, 40, 40))->readPixels();
        // Row 2 of this 40-high region is y 190 + 39 - 2 = 227, above the sprite's top at 220. Row
        // 27 below is y 202 and column 12 is x 102, both within the sprite.
        EXPECT_EQ(wide.at(2, 2), kTransparent);
        EXPECT_EQ(wide.at(12, 27), kBlue);  // the sprite's bottom-left quarter
    }
}

// The whole cage is wider than the screen; the node is drawn with its own position.
TEST_F(RenderTextureTest, ANodeWiderThanTheFrameIsCapturedWhole) {
    RefPtr<LayerColor> cage = LayerColor::create(kGreen, 1920, 1136);
    RefPtr<LayerColor> farRight = LayerColor::create(kRed, 100, 100);
    farRight->setPosition(1800, 10);
    cage->addChild(farRight);
    cage->setPosition(-640, 0);
    scene()->addChild(cage);

    RefPtr<RenderTexture> page = RenderTexture::captureNode(cage, Rect(0, 0, 640, 1136));
    // With the cage at -640, column 600 shows the cage's own x 1240, well left of the red child at
    // 1800.
    EXPECT_EQ(page->readPixels().at(600, 1136 - 20), kGreen);  // scrolled: the right part shows

    // Left at -640, the red child would land at x 1160 to 1259 in the texture, and the check at
    // 1850 would miss it.
    cage->setPosition(0, 0);
    RefPtr<RenderTexture> whole = RenderTexture::create(1920, 1136);
    whole->beginWithClear(Color4B(0, 0, 0, 0));
    whole->visit(cage);
    whole->end();
    const PixelBuffer pixels = whole->readPixels();
    EXPECT_EQ(pixels.getWidth(), 1920);
    EXPECT_EQ(pixels.at(1850, 1136 - 50), kRed);
    EXPECT_EQ(pixels.at(1000, 500), kGreen);
}

TEST_F(RenderTextureTest, AFailedSaveIsReportedAsOne) {
    RefPtr<RenderTexture> texture = RenderTexture::create(8, 8);
    texture->clear(kRed);
    EXPECT_EQ(texture->readPixels().at(3, 3), kRed);
    bool called = false;
    // A value other than the empty string shows that the callback really passed an empty path.
    std::string reported = "unset";
    EXPECT_FALSE(texture->saveToFile(dir_.file("no/such/dir/x.png"),
                                     [&](RenderTexture*, const std::string& path) {
                                         called = true;
                                         reported = path;
                                     }));
    EXPECT_TRUE(called);
    EXPECT_EQ(reported, "");
    EXPECT_FALSE(logLines().empty());

    // A width of 0.5 holds no whole pixel, so there is no texture to create.
    EXPECT_EQ(RenderTexture::create(0.5f, 10).get(), nullptr);
    EXPECT_EQ(RenderTexture::captureNode(nullptr, Rect(0, 0, 10, 10)).get(), nullptr);
}

}  // namespace
