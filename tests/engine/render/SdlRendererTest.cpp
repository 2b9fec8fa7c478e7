#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RenderFixture.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RotateBy.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/TransitionFade.h"

namespace {

using namespace engine;
using enginetest::kBlack;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;
using enginetest::kWhite;
using enginetest::near;
using enginetest::RenderFixture;

using SdlRendererTest = RenderFixture;

// A square frame shows the whole 640 x 1136 design area at its height, with black bars left
// and right; nothing is drawn into the bars.
TEST_F(SdlRendererTest, ShowAllLetterboxesTheDesignArea) {
    renderer_ = SdlRenderer::createHeadless(400, 400);
    Director::getInstance()->setRenderer(renderer_.get());
    Director::getInstance()->getOpenGLView()->setFrameSize(400, 400);
    scene()->addChild(LayerColor::create(kWhite));
    RefPtr<Sprite> outside = Sprite::create(solid("red.png", 100, 100, kRed));
    outside->setPosition(0, 568);  // half of it left of the design area
    scene()->addChild(outside);

    const PixelBuffer frame = drawFrame();
    ASSERT_EQ(frame.getWidth(), 400);
    const float scale = 400.0f / 1136.0f;
    const int left = static_cast<int>((400 - 640 * scale) / 2);
    // The area is 225 pixels wide from x 87; the bars are black and stay black.
    EXPECT_EQ(coverageOf(frame, kWhite).box.size.height, 400);
    EXPECT_NEAR(coverageOf(frame, kWhite).box.getMinX(), left, 1);
    EXPECT_NEAR(notBlack(frame).box.size.width, 640 * scale, 1);
    EXPECT_EQ(frame.at(10, 200), kBlack);
    EXPECT_EQ(frame.at(390, 200), kBlack);
    // The sprite's visible half lies at the area's left edge, scaled.
    EXPECT_EQ(frame.at(left + 2, 200), kRed);
    EXPECT_EQ(frame.at(left - 3, 200), kBlack);
    EXPECT_EQ(frame.at(left + 10, 150), kWhite);
}

// A frame's drawing wholly painted over by an opaque picture or colour is left out; anything
// that still shows through, or lies outside what the cover covers, is drawn as before.
TEST_F(SdlRendererTest, OnlyWhatAnOpaqueCoverHidesWhollyIsLeftOut) {
    constexpr int kHoleX = 320;
    constexpr int kHoleRow = 568;
    const struct Case {
        const char* what;
        int height;  // of the cover, from the bottom
        std::uint8_t opacity;
        bool hole;  // one transparent texel
        Color4B atHole;
        Color4B atTopRow;
    } cases[] = {
        {"opaque, whole frame", 1136, 255, false, kBlue, kBlue},
        {"a transparent texel", 1136, 255, true, kRed, kBlue},
        {"a row short", 1135, 255, false, kBlue, kRed},
        {"not quite opaque", 1136, 254, false, Color4B(1, 0, 254, 255), Color4B(1, 0, 254, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        TextureCache::getInstance()->removeAllTextures();
        scene()->addChild(LayerColor::create(kRed));
        const std::string name = std::string("cover") + std::to_string(&c - cases) + ".png";
        RefPtr<Sprite> cover = Sprite::create(picture(name, 640, c.height, [&](int x, int row) {
            const bool hole = c.hole && x == kHoleX && row == kHoleRow;
            return hole ? Color4B(0, 0, 0, 0) : kBlue;
        }));
        ASSERT_TRUE(cover);
        cover->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        cover->setOpacity(c.opacity);
        scene()->addChild(cover);
        // Drawn after the cover: always seen.
        RefPtr<Sprite> above = Sprite::create(solid("above.png", 10, 10, kGreen));
        above->setPosition(600, 600);
        scene()->addChild(above);

        const PixelBuffer frame = drawFrame();
        EXPECT_TRUE(near(frame.at(kHoleX, kHoleRow), c.atHole, 1));
        EXPECT_TRUE(near(frame.at(kHoleX, 0), c.atTopRow, 1));
        EXPECT_EQ(at(frame, 600, 600), kGreen);
    }
}

// Draws each frame twice: with a renderer that lives through the frames and with one made for
// that frame alone, which cannot draw from anything an earlier frame left.
class EveryFrameAfresh : public Renderer {
public:
    explicit EveryFrameAfresh(SdlRenderer* lasting) : lasting_(lasting) {}

    void beginFrame() override {
        fresh_ = SdlRenderer::createHeadless(lasting_->getFrameWidth(), lasting_->getFrameHeight());
        lasting_->beginFrame();
        fresh_->beginFrame();
    }
    void endFrame() override {
        lasting_->endFrame();
        fresh_->endFrame();
    }
    void drawTriangles(Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override {
        lasting_->drawTriangles(texture, vertices, vertexCount, indices, indexCount);
        fresh_->drawTriangles(texture, vertices, vertexCount, indices, indexCount);
    }
    void pushClipRect(const Rect& rect) override {
        lasting_->pushClipRect(rect);
        fresh_->pushClipRect(rect);
    }
    void popClipRect() override {
        lasting_->popClipRect();
        fresh_->popClipRect();
    }

    // The first pixel where the two frames differ, as x + width * row; -1 when none does.
    long firstDifference() {
        const PixelBuffer a = lasting_->readFrame();
        const PixelBuffer b = fresh_->readFrame();
        for (int row = 0; row < a.getHeight(); ++row) {
            for (int x = 0; x < a.getWidth(); ++x) {
                if (a.at(x, row) != b.at(x, row)) {
                    return x + static_cast<long>(a.getWidth()) * row;
                }
            }
        }
        return -1;
    }

private:
    SdlRenderer* lasting_;
    std::unique_ptr<SdlRenderer> fresh_;
};

// Frames drawn from what the frame before left are the frames drawn afresh: a still
// background with things moving and turning over it and under a translucent layer, through a
// fade to another scene, after the background goes, and when nothing moves any more.
TEST_F(SdlRendererTest, AFrameDrawnFromTheLastIsTheFrameDrawnAfresh) {
    EveryFrameAfresh both(renderer_.get());
    Director::getInstance()->setRenderer(&both);
    const auto still = [this](Node* parent, const std::string& name) {
        RefPtr<Sprite> background = Sprite::create(quadrants(name, 640, 1136));
        background->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        parent->addChild(background);
        RefPtr<Sprite> wide = Sprite::create(quadrants("wide-" + name, 1920, 1136));
        wide->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        wide->setOpacity(120);
        parent->addChild(wide);
    };
    const auto moving = [this](Node* parent) {
        RefPtr<Sprite> walker = Sprite::create(solid("walker.png", 40, 40, kGreen));
        walker->setPosition(100, 100);
        walker->runAction(MoveBy::create(2.0, Vec2(400, 700)));
        parent->addChild(walker);
        RefPtr<Sprite> turner = Sprite::create(quadrants("turner.png", 60, 60));
        turner->setPosition(320, 900);
        turner->runAction(RotateBy::create(2.0, 300.0f));
        parent->addChild(turner);
        parent->addChild(LayerColor::create(Color4B(0, 0, 80, 100), 640, 300));
    };
    still(scene(), "first.png");
    moving(scene());
    RefPtr<Scene> next = Scene::create();
    still(next.get(), "second.png");
    moving(next.get());

    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 10) {
            Director::getInstance()->replaceScene(TransitionFade::create(0.5, next));
        }
        if (frame == 45) {
            // From here on the frames start otherwise than those before.
            next->getChildren().front()->setVisible(false);
        }
        if (frame == 52) {
            // Still frames: each the same as the one before.
            for (const RefPtr<Node>& child : next->getChildren()) {
                child->stopAllActions();
            }
        }
        driver().step();
        ASSERT_EQ(both.firstDifference(), -1) << "frame " << frame;
    }
    Director::getInstance()->setRenderer(renderer_.get());
}

TEST_F(SdlRendererTest, AScreenshotIsTheLastFrame) {
    scene()->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 100, 50));
    driver().step();
    const std::string path = dir_.file("frame.png");
    ASSERT_TRUE(driver().saveScreenshot(path));
    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_TRUE(saved);
    const PixelBuffer pixels = PixelBuffer::fromSurface(saved);
    SDL_FreeSurface(saved);
    EXPECT_EQ(pixels.getWidth(), 640);
    EXPECT_EQ(pixels.getHeight(), 1136);
    EXPECT_EQ(pixels.at(50, 1136 - 25), kBlue);
    EXPECT_EQ(pixels.at(150, 1136 - 25), kBlack);

    EXPECT_FALSE(driver().saveScreenshot(dir_.file("no/such/dir/frame.png")));
    Director::getInstance()->setRenderer(nullptr);
    logLines_.clear();
    EXPECT_FALSE(driver().saveScreenshot(path));
    EXPECT_EQ(logLines().size(), 1u);
}

// A small scene of every kind of node, saved under the build tree to be looked at.
TEST_F(SdlRendererTest, TestSceneScreenshot) {
    scene()->addChild(LayerColor::create(Color4B(40, 90, 60, 255)), -10);
    const std::string tile = quadrants("tile.png", 32, 32);
    RefPtr<SpriteBatchNode> batch = SpriteBatchNode::create(tile);
    for (int i = 0; i < 12; ++i) {
        RefPtr<Sprite> sprite = Sprite::create(tile);
        sprite->setPosition(60.0f + i * 45.0f, 1050.0f);
        sprite->setRotation(i * 30.0f);
        sprite->setScale(0.75f + (i % 3) * 0.25f);
        sprite->setOpacity(static_cast<std::uint8_t>(255 - i * 15));
        sprite->setFlippedX(i % 2 == 1);
        batch->addChild(sprite);
    }
    scene()->addChild(batch);

    const std::string window = picture("window.png", 30, 30, [](int x, int row) {
        const bool border = x < 4 || x >= 26 || row < 4 || row >= 26;
        return border ? Color4B(120, 70, 30, 255) : Color4B(250, 240, 220, 255);
    });
    RefPtr<Scale9Sprite> body =
        Scale9Sprite::create(window, Rect(0, 0, 30, 30), Rect(8, 8, 14, 14));
    body->setContentSize(Size(520, 300));
    body->setPosition(320, 700);
    scene()->addChild(body);

    RefPtr<Label> title = Label::createWithSystemFont("ハムスターのおうち", 36);
    ASSERT_TRUE(title);
    title->setTextColor(Color4B(255, 40, 40, 255));
    title->enableOutline(Color4B::WHITE, 2);
    title->setPosition(320, 780);
    scene()->addChild(title);
    RefPtr<Label> body2 = Label::createWithSystemFont(
        "アプリを終了しないでください！データが破損する可能性があります", 24, Size(460, 0),
        TextHAlignment::CENTER);
    body2->setTextColor(Color4B(38, 6, 6, 255));
    body2->setPosition(320, 670);
    scene()->addChild(body2);

    solid("meter_base.png", 404, 28, Color4B(60, 40, 20, 255));
    RefPtr<Sprite> base = Sprite::create("meter_base.png");
    base->setPosition(320, 300);
    scene()->addChild(base);
    RefPtr<ProgressTimer> meter = ProgressTimer::create(Sprite::create(
        picture("meter.png", 400, 24, [](int x, int) { return Color4B(255, 200, 0, 255); })));
    meter->setMidpoint(Vec2(0, 0));
    meter->setBarChangeRate(Vec2(1, 0));
    meter->setPercentage(30);
    meter->setPosition(202, 14);
    base->addChild(meter);

    RefPtr<Sprite> fading = Sprite::create(solid("white.png", 120, 120, kWhite));
    fading->setPosition(320, 450);
    fading->setOpacity(128);
    fading->setColor(Color3B(100, 160, 255));
    scene()->addChild(fading);

    driver().step();
    std::filesystem::create_directories(HAMCAGE_SCREENSHOT_DIR);
    const std::string path = std::string(HAMCAGE_SCREENSHOT_DIR) + "/render_test_scene.png";
    ASSERT_TRUE(driver().saveScreenshot(path));

    const PixelBuffer frame = renderer_->readFrame();
    EXPECT_EQ(at(frame, 120, 300), Color4B(255, 200, 0, 255));  // the filled 30 %
    EXPECT_EQ(at(frame, 400, 300), Color4B(60, 40, 20, 255));   // the empty rest
    EXPECT_EQ(at(frame, 320, 600), Color4B(250, 240, 220, 255));
    EXPECT_TRUE(near(at(frame, 320, 450), Color4B(70, 125, 157, 255)));
}

}  // namespace
