#include "engine/render/PixelRegion.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

bool overlap(const PixelRect& a, const PixelRect& b) { return !a.within(b).isEmpty(); }

bool holds(const PixelRegion& region, int x, int y) {
    for (const PixelRect& box : region.boxes()) {
        if (box.contains(PixelRect{x, y, x + 1, y + 1})) {
            return true;
        }
    }
    return false;
}

TEST(PixelRegionTest, BoxesApartStayApartAndOverlappingOnesJoin) {
    PixelRegion region;
    region.add(PixelRect{0, 0, 10, 10});
    region.add(PixelRect{500, 900, 540, 940});
    region.add(PixelRect{});  // nothing
    ASSERT_EQ(region.boxes().size(), 2u);
    EXPECT_EQ(region.area(), 100.0 + 1600.0);

    // Touching is not overlapping.
    region.add(PixelRect{10, 0, 20, 10});
    EXPECT_EQ(region.boxes().size(), 3u);

    // One over the first and the third: the three become the box around them.
    region.add(PixelRect{5, 5, 15, 30});
    ASSERT_EQ(region.boxes().size(), 2u);
    EXPECT_EQ(region.boxes().back(), (PixelRect{0, 0, 20, 30}));
}

// A box joined with one it overlaps can reach one it did not overlap alone.
TEST(PixelRegionTest, AJoinedBoxTakesInWhatItNowOverlaps) {
    PixelRegion region;
    region.add(PixelRect{0, 12, 5, 20});
    region.add(PixelRect{0, 0, 10, 10});
    region.add(PixelRect{8, 8, 20, 13});
    ASSERT_EQ(region.boxes().size(), 1u);
    EXPECT_EQ(region.boxes().front(), (PixelRect{0, 0, 20, 20}));
}

// Whatever is added, every pixel of it is in a box, no two boxes overlap, and there are never
// more than a few boxes.
TEST(PixelRegionTest, EveryPixelAddedIsHeldByBoxesThatNeverOverlap) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> at(0, 63);
    std::uniform_int_distribution<int> side(0, 6);
    for (int trial = 0; trial < 200; ++trial) {
        PixelRegion region;
        bool added[64][64] = {};
        const int count = 1 + trial % 40;
        for (int i = 0; i < count; ++i) {
            const int x = at(random);
            const int y = at(random);
            const PixelRect box{x, y, std::min(64, x + side(random)), std::min(64, y + side(random))};
            region.add(box);
            for (int row = box.top; row < box.bottom; ++row) {
                for (int column = box.left; column < box.right; ++column) {
                    added[row][column] = true;
                }
            }
        }
        const auto& boxes = region.boxes();
        ASSERT_LE(boxes.size(), PixelRegion::kMostBoxes);
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            EXPECT_FALSE(boxes[a].isEmpty());
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                ASSERT_FALSE(overlap(boxes[a], boxes[b])) << "trial " << trial;
            }
        }
        for (int row = 0; row < 64; ++row) {
            for (int column = 0; column < 64; ++column) {
                if (added[row][column]) {
                    ASSERT_TRUE(holds(region, column, row)) << "trial " << trial;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
