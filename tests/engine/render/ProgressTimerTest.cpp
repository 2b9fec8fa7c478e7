/*
 * Draws a solid white 100 x 10 meter into a headless frame and compares the white pixels with the
 * rectangle expected for its midpoint, change rate and percentage. The meter joins the scene
 * before a test configures it, and each measurement draws a new frame. Percentages are set
 * directly in one test and driven by actions in the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/action/ProgressTo.h"
#include "engine/render/ProgressTimer.h"

namespace {

using namespace engine;
using enginetest::kWhite;
using enginetest::RenderFixture;

struct BarCase {
    const char* name;
    Vec2 midpoint;
    Vec2 changeRate;
    float percentage;
    Rect shown;  // of a 100 x 10 meter with its bottom-left corner at (100, 100)
};

// The midpoint is the side that stays put, and the share is taken along the axis whose change rate
// is 1. FromTheRight keeps 30 units against the right edge at 200, so it starts at 200 - 30 = 170;
// FromTheMiddle spreads 50 around x 150.
const BarCase kBars[] = {
    {"FromTheLeft", Vec2(0, 0), Vec2(1, 0), 30, Rect(100, 100, 30, 10)},
    {"FromTheRight", Vec2(1, 0), Vec2(1, 0), 30, Rect(170, 100, 30, 10)},
    {"FromTheMiddle", Vec2(0.5f, 0), Vec2(1, 0), 50, Rect(125, 100, 50, 10)},
    {"Upwards", Vec2(0, 0), Vec2(0, 1), 50, Rect(100, 100, 100, 5)},
    {"Full", Vec2(0, 0), Vec2(1, 0), 100, Rect(100, 100, 100, 10)},
    {"ClampedAboveFull", Vec2(0, 0), Vec2(1, 0), 150, Rect(100, 100, 100, 10)},
};

class ProgressTimerTest : public RenderFixture {
protected:
    RefPtr<ProgressTimer> meter() {
        RefPtr<ProgressTimer> bar =
            ProgressTimer::create(Sprite::create(solid("meter.png", 100, 10, kWhite)));
        bar->setType(ProgressTimer::Type::BAR);
        bar->setAnchorPoint(Vec2::ZERO);
        bar->setPosition(100, 100);
        scene()->addChild(bar);
        return bar;
    }
};

class ProgressBarTest : public ProgressTimerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarTest, ShowsItsShareOfThePicture) {
    const BarCase& c = GetParam();
    RefPtr<ProgressTimer> bar = meter();
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.changeRate);
    bar->setPercentage(c.percentage);
    const Coverage shown = coverageOf(drawFrame(), kWhite);
    EXPECT_EQ(shown.box, c.shown);
    // A bar with gaps could have the same box; a count equal to the area shows it is filled.
    EXPECT_EQ(shown.count, static_cast<int>(c.shown.size.width * c.shown.size.height));
}

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, ProgressBarTest, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTimerTest, ProgressActionsDriveTheBar) {
    RefPtr<ProgressTimer> bar = meter();
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    EXPECT_EQ(bar->getContentSize(), Size(100, 10));
    EXPECT_EQ(notBlack(drawFrame()).count, 0);  // 0 % shows nothing

    bar->runAction(ProgressTo::create(0.5, 30));
    // Frame counts fit the durations at 60 frames a second: 0.5 * 60 = 30 here, 0.25 * 60 = 15
    // below.
    driver().runFrames(30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 30);
    EXPECT_EQ(coverageOf(drawFrame(), kWhite).box, Rect(100, 100, 30, 10));

    // Runs downwards from 80 although the bar stands at 30; only the end value is checked.
    bar->runAction(ProgressFromTo::create(0.25, 80, 60));
    driver().runFrames(15);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 60);
    EXPECT_EQ(coverageOf(drawFrame(), kWhite).box, Rect(100, 100, 60, 10));
}

}  // namespace
