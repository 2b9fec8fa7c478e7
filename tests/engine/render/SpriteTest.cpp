/*
 * Draws sprites into a frame and reads pixels back, to check where a picture lands, how it blends,
 * what covers what and which part or moment of a picture file is shown. Placement and blending run
 * from tables of cases, one test for each row. The tests on loading write a picture in one colour
 * and overwrite the file in another, so the colour drawn tells when the file was read. Small
 * generated pictures with a known colour in each part stand in for artwork, and coordinates count
 * from the bottom-left of the frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"

namespace {

using namespace engine;
using enginetest::kBlack;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;
using enginetest::kWhite;
using enginetest::near;
using enginetest::RenderFixture;
using enginetest::writeText;

using SpriteTest = RenderFixture;

// --- Where a sprite's pixels go -----------------------------------------------------------

struct Probe {
    int x, y;  // design unit, from the bottom-left
    Color4B color;
};

// One way to place the quadrant picture and what must come of it. The anchor is a fraction of the
// picture's size and is the point that lands on the sprite's position: (0.5, 0.5) of 20 x 20 at
// (100, 200) puts the bottom-left corner at (90, 190).
struct PlacementCase {
    const char* name;
    Vec2 anchor;
    float rotation;
    bool flipX;
    bool flipY;
    float scale;
    Rect covered;  // exactly the design units drawn
    // One point well inside each quadrant. A wrong flip or turn can cover the same square, and
    // only the colours tell them apart.
    std::vector<Probe> probes;
};

// A 20 x 20 quadrant picture at (100, 200).
const PlacementCase kPlacements[] = {
    {"BottomLeftAnchor",
     Vec2(0, 0),
     0,
     false,
     false,
     1,
     Rect(100, 200, 20, 20),
     {{105, 215, kRed}, {115, 215, kGreen}, {105, 205, kBlue}, {115, 205, kWhite}}},
    {"CentreAnchor",
     Vec2(0.5f, 0.5f),
     0,
     false,
     false,
     1,
     Rect(90, 190, 20, 20),
     {{95, 205, kRed}, {105, 205, kGreen}, {95, 195, kBlue}, {105, 195, kWhite}}},
    {"TopRightAnchor",
     Vec2(1, 1),
     0,
     false,
     false,
     1,
     Rect(80, 180, 20, 20),
     {{85, 195, kRed}, {95, 195, kGreen}, {85, 185, kBlue}, {95, 185, kWhite}}},
    {"FlippedX",
     Vec2(0, 0),
     0,
     true,
     false,
     1,
     Rect(100, 200, 20, 20),
     {{105, 215, kGreen}, {115, 215, kRed}, {105, 205, kWhite}, {115, 205, kBlue}}},
    {"FlippedY",
     Vec2(0, 0),
     0,
     false,
     true,
     1,
     Rect(100, 200, 20, 20),
     {{105, 215, kBlue}, {115, 215, kWhite}, {105, 205, kRed}, {115, 205, kGreen}}},
    // A quarter turn clockwise about the bottom-left corner: up becomes right.
    {"RotatedClockwise",
     Vec2(0, 0),
     90,
     false,
     false,
     1,
     Rect(100, 180, 20, 20),
     {{115, 195, kRed}, {115, 185, kGreen}, {105, 195, kBlue}, {105, 185, kWhite}}},
    {"RotatedAndFlipped",
     Vec2(0, 0),
     90,
     true,
     false,
     1,
     Rect(100, 180, 20, 20),
     {{115, 195, kGreen}, {115, 185, kRed}, {105, 195, kWhite}, {105, 185, kBlue}}},
    {"ScaledTwice",
     Vec2(0, 0),
     0,
     false,
     false,
     2,
     Rect(100, 200, 40, 40),
     {{110, 230, kRed}, {130, 230, kGreen}, {110, 210, kBlue}, {130, 210, kWhite}}},
};

class SpritePlacementTest : public RenderFixture,
                            public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacementTest, ColoursExactlyItsPixels) {
    const PlacementCase& c = GetParam();
    RefPtr<Sprite> sprite = Sprite::create(quadrants("quadrants.png", 20, 20));
    ASSERT_TRUE(sprite);
    sprite->setPosition(100, 200);
    sprite->setAnchorPoint(c.anchor);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setScale(c.scale);
    scene()->addChild(sprite);

    const PixelBuffer frame = drawFrame();
    const Coverage drawn = notBlack(frame);
    // Count and box are needed together: a box alone would accept holes, a count alone a shifted
    // picture. Unscaled cases need 400 pixels, the one scaled by 2 needs 1600.
    EXPECT_EQ(drawn.count, static_cast<int>(c.covered.size.width * c.covered.size.height));
    EXPECT_EQ(drawn.box, c.covered);
    for (const Probe& probe : c.probes) {
        EXPECT_EQ(at(frame, probe.x, probe.y), probe.color) << "at " << probe.x << ", " << probe.y;
    }
}

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct; without it a failure would print the case as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

// The case names become part of the test names, so they must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Cases, SpritePlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Colour and opacity -------------------------------------------------------------------

struct BlendCase {
    const char* name;
    std::uint8_t parentOpacity;
    // Whether the parent's opacity reaches the sprite: with it a parent at 128 and a sprite at 255
    // draw at 128, without it the sprite stays opaque.
    bool cascade;
    std::uint8_t opacity;
    Color3B color;
    // Half-transparent green shows the sum: 128 of 255 gives green 255 * 128 / 255 = 128 and
    // leaves red 255 * 127 / 255 = 127.
    Color4B expected;  // over a red layer
};

const BlendCase kBlends[] = {
    {"Opaque", 255, false, 255, Color3B::WHITE, kWhite},
    {"HalfOpacityBlends", 255, false, 128, Color3B::WHITE, Color4B(255, 128, 128, 255)},
    {"InvisibleAtZero", 255, false, 0, Color3B::WHITE, kRed},
    {"ColourMultiplies", 255, false, 255, Color3B(0, 0, 255), kBlue},
    {"ColourAndOpacity", 255, false, 128, Color3B(0, 255, 0), Color4B(127, 128, 0, 255)},
    {"CascadedParentOpacity", 128, true, 255, Color3B::WHITE, Color4B(255, 128, 128, 255)},
    {"ParentOpacityWithoutCascade", 128, false, 255, Color3B::WHITE, kWhite},
};

class SpriteBlendTest : public RenderFixture, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(SpriteBlendTest, BlendsOverWhatLiesBelow) {
    const BlendCase& c = GetParam();
    // At z -1 the layer is drawn before the parent, which is added at the default z, so every
    // sprite blends over red.
    scene()->addChild(LayerColor::create(kRed), -1);
    RefPtr<Node> parent = Node::create();
    parent->setOpacity(c.parentOpacity);
    parent->setCascadeOpacityEnabled(c.cascade);
    scene()->addChild(parent);
    // The picture is white so that multiplying by the sprite's colour gives that colour itself.
    RefPtr<Sprite> sprite = Sprite::create(solid("white.png", 20, 20, kWhite));
    sprite->setPosition(300, 300);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.color);
    parent->addChild(sprite);

    const PixelBuffer frame = drawFrame();
    EXPECT_TRUE(near(at(frame, 300, 300), c.expected));
    // The sprite ends at x 310, so this point must still show the bare layer.
    EXPECT_EQ(at(frame, 350, 300), kRed);
}

void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, SpriteBlendTest, ::testing::ValuesIn(kBlends),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Drawing order ------------------------------------------------------------------------

TEST_F(SpriteTest, ZOrderDecidesWhatIsInFront) {
    struct Case {
        int redZ;
        int blueZ;
        Color4B front;
    };
    // The last case is a tie, where the order of adding decides.
    for (const Case& c : {Case{1, 0, kRed}, Case{0, 1, kBlue}, Case{0, 0, kBlue}}) {
        scene()->removeAllChildren();
        RefPtr<Sprite> red = Sprite::create(solid("red.png", 20, 20, kRed));
        RefPtr<Sprite> blue = Sprite::create(solid("blue.png", 20, 20, kBlue));
        red->setPosition(100, 100);
        // Shifted by 5, the blue square spans 95 to 115 and the red one 90 to 110, so the probe at
        // x 102 lies in both.
        blue->setPosition(105, 100);
        scene()->addChild(red, c.redZ);
        scene()->addChild(blue, c.blueZ);  // added last: in front at equal z
        EXPECT_EQ(at(drawFrame(), 102, 100), c.front) << c.redZ << " vs " << c.blueZ;
    }

    // A child below z 0 is drawn before its parent, one above after it.
    scene()->removeAllChildren();
    // Uses the file the loop above has already written.
    RefPtr<Sprite> parent = Sprite::create("red.png");
    parent->setPosition(100, 100);
    scene()->addChild(parent);
    RefPtr<Sprite> below = Sprite::create("blue.png");
    below->setPosition(10, 10);  // the parent's centre, in its own space
    parent->addChild(below, -1);
    EXPECT_EQ(at(drawFrame(), 100, 100), kRed);
    // Both squares have the same size and centre, so moving the child from z -1 to 1 swaps which
    // one is seen whole.
    parent->reorderChild(below, 1);
    EXPECT_EQ(at(drawFrame(), 100, 100), kBlue);
}

// --- Pictures and frames ------------------------------------------------------------------

TEST_F(SpriteTest, APictureThatCannotBeReadMakesNoSpriteAndOneLogLine) {
    EXPECT_EQ(Sprite::create("missing.png").get(), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("missing.png"), std::string::npos) << logLines()[0];

    // This file exists but does not decode, a different way to fail from the one above. Log lines
    // add up over the test, hence the count of 2.
    ASSERT_TRUE(writeText(dir_.file("broken.png"), "not a picture"));
    EXPECT_EQ(Sprite::create("broken.png").get(), nullptr);
    ASSERT_EQ(logLines().size(), 2u);
    EXPECT_NE(logLines()[1].find("broken.png"), std::string::npos) << logLines()[1];
}

TEST_F(SpriteTest, SpritesOfOnePictureShareItsTexture) {
    const std::string file = solid("shared.png", 8, 8, kGreen);
    RefPtr<Sprite> first = Sprite::create(file);
    RefPtr<Sprite> second = Sprite::create(file, Rect(0, 0, 4, 4));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getTexture(), second->getTexture());
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1);
    // Sharing the texture must not make the second sprite as big as the picture: it takes the size
    // of its rectangle, 4 x 4 and not 8 x 8.
    EXPECT_EQ(second->getContentSize(), Size(4, 4));
}

// A picture decoded ahead on another thread is the one the cache hands out when it is first
// asked for (the file changed since, so a second read would show); one dropped is read anew.
TEST_F(SpriteTest, APictureDecodedAheadOnAnotherThreadIsTheOneFirstAskedFor) {
    TextureCache* cache = TextureCache::getInstance();
    const std::string file = solid("ahead.png", 8, 8, kGreen);
    const std::string dropped = solid("dropped.png", 8, 8, kGreen);
    FileUtils* files = FileUtils::getInstance();
    // The last path names no file. Decoding ahead has to pass over it silently, which the check
    // for an empty log at the end confirms.
    const std::vector<std::string> paths = {files->fullPathForFilename(file),
                                            files->fullPathForFilename(dropped),
                                            dir_.file("missing.png")};
    // Joined at once, so the decoding is over before the file is overwritten below; otherwise the
    // thread might read the red picture.
    std::thread([&] {
        cache->decodeAhead(paths);
        TextureCache::endDecodingThread();
    }).join();
    solid("ahead.png", 8, 8, kRed);

    const auto colourOf = [&](const std::string& name) {
        RefPtr<Sprite> sprite = Sprite::create(name);
        EXPECT_TRUE(sprite) << name;
        // ASSERT_TRUE returns nothing and so cannot be used in a lambda that returns a colour;
        // this leaves by hand before a null sprite is used.
        if (!sprite) {
            return Color4B();
        }
        sprite->setPosition(100, 100);
        scene()->addChild(sprite);
        const Color4B colour = at(drawFrame(), 100, 100);
        // Taken out again so that the next colour read at this point comes from the next sprite
        // alone.
        scene()->removeChild(sprite);
        return colour;
    };
    EXPECT_EQ(colourOf(file), kGreen);

    // The green copy of the second picture has not been asked for yet. Were it kept, the sprite
    // below would show green in place of the red now in the file.
    cache->dropDecodedAhead();
    solid("dropped.png", 8, 8, kRed);
    EXPECT_EQ(colourOf(dropped), kRed);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(SpriteTest, APictureReadWhenDrawnHasItsSizeAtOnceAndItsPixelsFromTheFirstDraw) {
    TextureCache* cache = TextureCache::getInstance();
    const std::string file = solid("later.png", 12, 6, kRed);
    RefPtr<Texture2D> texture = cache->addImageReadWhenDrawn(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), Size(12, 6));
    // Changed after the texture was made: what is drawn is what the file holds then.
    solid("later.png", 12, 6, kBlue);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(100, 100);
    scene()->addChild(sprite);
    EXPECT_EQ(at(drawFrame(), 100, 100), kBlue);
    // Asked for again, by either call, it is the same picture.
    EXPECT_EQ(cache->addImage(file), texture);
    EXPECT_EQ(cache->addImageReadWhenDrawn(file), texture);

    // While a ReadWhenDrawnScope lives, addImage (what sprites ask with) reads when drawn too;
    // after it, at once again.
    RefPtr<Sprite> builtAhead;
    {
        // Only the creation inside this block is put off. The scope object ends with the block,
        // before the second sprite is made.
        TextureCache::ReadWhenDrawnScope readWhenShown;
        builtAhead = Sprite::create(solid("ahead.png", 12, 6, kRed));
    }
    RefPtr<Sprite> builtNow = Sprite::create(solid("now.png", 12, 6, kRed));
    ASSERT_TRUE(builtAhead && builtNow);
    EXPECT_EQ(builtAhead->getContentSize(), Size(12, 6));
    // Both files turn blue after their sprites were made: the one read when drawn must show blue,
    // the one read at creation must still show red.
    solid("ahead.png", 12, 6, kBlue);
    solid("now.png", 12, 6, kBlue);
    builtAhead->setPosition(200, 200);
    builtNow->setPosition(300, 300);
    scene()->addChild(builtAhead);
    scene()->addChild(builtNow);
    const PixelBuffer shown = drawFrame();
    EXPECT_EQ(at(shown, 200, 200), kBlue);
    EXPECT_EQ(at(shown, 300, 300), kRed);

    // A picture of another kind is read at once.
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(bitmap, nullptr);
    SDL_FillRect(bitmap, nullptr, 0xFF00FF00u);
    ASSERT_EQ(SDL_SaveBMP(bitmap, dir_.file("green.bmp").c_str()), 0);
    SDL_FreeSurface(bitmap);
    RefPtr<Texture2D> other = cache->addImageReadWhenDrawn("green.bmp");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->getContentSize(), Size(4, 4));

    ASSERT_TRUE(writeText(dir_.file("words.png"), "not a picture"));
    // A file that is no picture is refused at the call itself, not at the first draw. The single
    // log line also shows that nothing earlier in the test logged a failure.
    EXPECT_EQ(cache->addImageReadWhenDrawn("words.png").get(), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("words.png"), std::string::npos) << logLines()[0];
}

TEST_F(SpriteTest, ARectangleOfThePictureCountsFromItsTopLeft) {
    RefPtr<Sprite> sprite =
        Sprite::create(quadrants("quadrants.png", 20, 20), Rect(10, 10, 10, 10));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(50, 50);
    scene()->addChild(sprite);
    const PixelBuffer frame = drawFrame();
    // Ten right and ten down from the top-left is the white quadrant. Counted from the
    // bottom-left, the same rectangle would give the green one.
    EXPECT_EQ(coverageOf(frame, kWhite).box, Rect(50, 50, 10, 10));
    EXPECT_EQ(notBlack(frame).count, 100);
}

// A packer's frame: trimmed to 10 x 10 of a 20 x 20 picture (offset to its bottom-right) and
// stored turned a quarter clockwise.
TEST_F(SpriteTest, TrimmedAndRotatedFramesShowUpright) {
    // The stored picture: what shows upright as red over blue (top over bottom) appears as
    // blue on the left, red on the right once turned.
    const std::string file =
        picture("packed.png", 10, 10, [](int x, int) { return x < 5 ? kBlue : kRed; });
    // The offset runs from the centre of the full picture to the centre of the trimmed part, with
    // y up: (10, 10) + (5, -5) = (15, 5). The part thus fills x 10 to 20 and y 0 to 10, which is
    // (110, 100) in the frame once the sprite's corner is at (100, 100).
    RefPtr<SpriteFrame> frame =
        SpriteFrame::create(file, Rect(0, 0, 10, 10), true, Vec2(5, -5), Size(20, 20));
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(100, 100);
    scene()->addChild(sprite);
    const PixelBuffer picture = drawFrame();
    EXPECT_EQ(notBlack(picture).box, Rect(110, 100, 10, 10));
    EXPECT_EQ(notBlack(picture).count, 100);
    // Colour must change with height only. Drawn without turning it back, the left points would be
    // blue and the right one red in both rows.
    for (int x : {111, 115, 118}) {
        EXPECT_EQ(at(picture, x, 108), kRed) << x;
        EXPECT_EQ(at(picture, x, 102), kBlue) << x;
    }
}

TEST_F(SpriteTest, AnimationFramesChangeThePixels) {
    const std::string file =
        picture("strip.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    RefPtr<Animation> animation =
        Animation::createWithSpriteFrames({SpriteFrame::create(file, Rect(0, 0, 10, 10)),
                                           SpriteFrame::create(file, Rect(10, 0, 10, 10))},
                                          0.1f);
    RefPtr<Sprite> sprite =
        Sprite::createWithSpriteFrame(animation->getFrames()[0]->getSpriteFrame());
    sprite->setPosition(200, 200);
    scene()->addChild(sprite);
    EXPECT_EQ(at(drawFrame(), 200, 200), kRed);
    sprite->runAction(Animate::create(animation));
    // The second picture is due 0.1 s into the animation, so these steps have to carry the clock
    // that far.
    driver().runFrames(6);
    EXPECT_EQ(at(drawFrame(), 200, 200), kGreen);
}

}  // namespace
