/*
 * Stretches a 30 x 30 picture whose nine parts can be told apart by colour, then checks where each
 * colour ends up in a drawn frame. The parameterized test measures the corners by box and pixel
 * count, and the edges and centre by count, for several sizes and insets. The last test makes the
 * whole picture the stretched part and samples single pixels instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "engine/render/Scale9Sprite.h"

namespace {

using namespace engine;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;
using enginetest::kWhite;
using enginetest::RenderFixture;

const Color4B kEdge(0, 255, 255, 255);
const Color4B kCentre(255, 0, 255, 255);

// 30 x 30: 10 x 10 corners red (top-left), green (top-right), blue (bottom-left), white
// (bottom-right); cyan edges; a magenta centre.
Color4B windowPixel(int x, int row) {
    // Integer division gives 0, 1 or 2 for each third: (25, 3) is column 2, band 0, so green. Past
    // the two checks for the middle, both are 0 or 2.
    const int column = x / 10;
    const int band = row / 10;
    if (column == 1 && band == 1) {
        return kCentre;
    }
    if (column == 1 || band == 1) {
        return kEdge;
    }
    if (band == 0) {
        return column == 0 ? kRed : kGreen;
    }
    return column == 0 ? kBlue : kWhite;
}

struct NineSliceCase {
    const char* name;
    Size content;
    Rect capInsets;
    // What each colour covers, with the sprite's bottom-left corner at (50, 50).
    Rect red, green, blue, white;
    int edgePixels;
    int centrePixels;
};

// For 100 x 60, the 10-unit corners leave two 80 x 10 and two 10 x 40 edges and an 80 x 40 centre;
// the right corners start at 50 + 100 - 10 = 140. Rect::ZERO is expected to give the same thirds
// as the explicit insets. At 10 x 10 two corners of 10 cannot fit side by side, so each shrinks to
// 5 and nothing is left between them.
const NineSliceCase kCases[] = {
    {"CornersKeepTheirSize", Size(100, 60), Rect::ZERO, Rect(50, 100, 10, 10),
     Rect(140, 100, 10, 10), Rect(50, 50, 10, 10), Rect(140, 50, 10, 10), 2 * 80 * 10 + 2 * 10 * 40,
     80 * 40},
    {"ExplicitInsets", Size(45, 200), Rect(10, 10, 10, 10), Rect(50, 240, 10, 10),
     Rect(85, 240, 10, 10), Rect(50, 50, 10, 10), Rect(85, 50, 10, 10), 2 * 25 * 10 + 2 * 10 * 180,
     25 * 180},
    {"SmallerThanTheCornersShrinksThem", Size(10, 10), Rect::ZERO, Rect(50, 55, 5, 5),
     Rect(55, 55, 5, 5), Rect(50, 50, 5, 5), Rect(55, 50, 5, 5), 0, 0},
};

using Scale9SpriteTest = RenderFixture;

class NineSliceTest : public RenderFixture, public ::testing::WithParamInterface<NineSliceCase> {};

TEST_P(NineSliceTest, StretchesEdgesAndCentreOnly) {
    const NineSliceCase& c = GetParam();
    const std::string file = picture("window.png", 30, 30, windowPixel);
    RefPtr<Scale9Sprite> body = Scale9Sprite::create(file, Rect(0, 0, 30, 30), c.capInsets);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getContentSize(), Size(30, 30));
    body->setContentSize(c.content);
    body->setAnchorPoint(Vec2::ZERO);
    body->setPosition(50, 50);
    scene()->addChild(body);

    const PixelBuffer frame = drawFrame();
    const Rect corners[4] = {c.red, c.green, c.blue, c.white};
    const Color4B colours[4] = {kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < 4; ++i) {
        // A stray pixel of this colour elsewhere would widen the box, and a hole in the corner
        // would lower the count.
        const Coverage corner = coverageOf(frame, colours[i]);
        EXPECT_EQ(corner.box, corners[i]) << "corner " << i;
        EXPECT_EQ(corner.count, static_cast<int>(corners[i].size.width * corners[i].size.height));
    }
    EXPECT_EQ(coverageOf(frame, kEdge).count, c.edgePixels);
    EXPECT_EQ(coverageOf(frame, kCentre).count, c.centrePixels);
    EXPECT_EQ(notBlack(frame).box, Rect(Vec2(50, 50), c.content));
}

// GoogleTest finds this through the argument's namespace, so it has to stay beside NineSliceCase.
void PrintTo(const NineSliceCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, NineSliceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The popup body's way: the picture's own rectangle as the insets stretches all of it.
TEST_F(Scale9SpriteTest, InsetsOfTheWholePictureStretchItAll) {
    const std::string file = picture("window.png", 30, 30, windowPixel);
    RefPtr<Scale9Sprite> body = Scale9Sprite::create(file, Rect(0, 0, 30, 30), Rect(0, 0, 30, 30));
    body->setContentSize(Size(90, 60));
    body->setAnchorPoint(Vec2::ZERO);
    scene()->addChild(body);
    const PixelBuffer frame = drawFrame();
    // Three times as wide and twice as high; the scaled edges may round either way.
    EXPECT_EQ(notBlack(frame).box, Rect(0, 0, 90, 60));
    // The samples keep clear of the scaled borders at x 30 and 60 and y 20 and 40. For (28, 42),
    // 28 / 3 is column 9 and row 59 - 42 = 17 halves to 8, still in the red corner, which now
    // measures 30 x 20.
    EXPECT_EQ(at(frame, 2, 57), kRed);
    EXPECT_EQ(at(frame, 28, 42), kRed);
    EXPECT_EQ(at(frame, 33, 23), kCentre);
    EXPECT_EQ(at(frame, 57, 37), kCentre);
    EXPECT_EQ(at(frame, 87, 2), kWhite);
    // Insets that leave no border must not be logged as a problem.
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
