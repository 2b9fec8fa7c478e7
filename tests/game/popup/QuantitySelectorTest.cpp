/*
 * Tests the counter behind a plus and minus selector without any scene: a press picks the button,
 * each update passes one frame of hold time, and a release ends the hold. The hold() helper
 * records the count after every frame and steps() counts the changes, so the repeat timing can be
 * checked frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/popup/QuantitySelector.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Button = QuantitySelector::Button;

// Presses `button`, runs `frames` frames of the hold and lets go; the counts seen after each
// frame.
std::vector<int> hold(QuantitySelector& selector, Button button, int frames) {
    std::vector<int> counts;
    selector.press(button);
    for (int i = 0; i < frames; ++i) {
        selector.update(kFrame);
        counts.push_back(selector.getCount());
    }
    selector.release(button);
    return counts;
}

// Counts the changes from one frame to the next, starting from `before`, the count ahead of the
// first frame: 2, 2, 3 with `before` 1 gives 2. A wrap counts as one step.
int steps(const std::vector<int>& counts, int before) {
    int changes = 0;
    for (int count : counts) {
        changes += count != before;
        before = count;
    }
    return changes;
}

TEST(QuantitySelectorTest, OnePressStepsOnceAndTheCountWrapsBetweenOneAndTheMaximum) {
    QuantitySelector selector(6);
    EXPECT_EQ(selector.getCount(), 1);
    hold(selector, Button::MINUS, 3);
    EXPECT_EQ(selector.getCount(), 6) << "minus at 1 shows the maximum";
    hold(selector, Button::PLUS, 3);
    EXPECT_EQ(selector.getCount(), 1) << "plus at the maximum shows 1";
    // Thirty frames are half a second, too short for the repeat to begin.
    hold(selector, Button::PLUS, 30);
    EXPECT_EQ(selector.getCount(), 2);
}

TEST(QuantitySelectorTest, HoldingStepsAtThePressAfterOneSecondAndThenEveryTenth) {
    QuantitySelector selector(999);
    // Frame i sees the hold at i/60 s; frame 150 sees it reach 2.5 s.
    const std::vector<int> counts = hold(selector, Button::PLUS, 151);
    EXPECT_EQ(counts.front(), 2) << "the first frame of the press steps";
    // One step at the press, then one at 1.0, 1.1 and so on up to 2.5 s, which makes 16.
    EXPECT_EQ(steps(counts, 1), 1 + 16);
    // Nothing more during the first second.
    EXPECT_EQ(counts[59], 2);
    // Frame 60 is the 1.0 s step and frame 66 the one at 1.1 s.
    EXPECT_EQ(counts[60], 3);
    EXPECT_EQ(counts[66], 4);
}

TEST(QuantitySelectorTest, TheUpdateStopsOnceNothingIsHeld) {
    QuantitySelector selector(5);
    selector.press(Button::PLUS);
    EXPECT_TRUE(selector.update(kFrame));
    selector.release(Button::PLUS);
    EXPECT_FALSE(selector.update(kFrame));
    EXPECT_EQ(selector.getCount(), 2);
}

TEST(QuantitySelectorTest, APressReleasedBeforeAnyFrameStillStepsOnce) {
    QuantitySelector selector(5);
    selector.press(Button::PLUS);
    selector.release(Button::PLUS);
    // The step is already there without an update, and the update below must not add it again.
    EXPECT_EQ(selector.getCount(), 2);
    EXPECT_FALSE(selector.update(kFrame));
    EXPECT_EQ(selector.getCount(), 2);
}

TEST(QuantitySelectorTest, AMaximumOfOneKeepsOneAndAMaximumBelowOneChoosesNothing) {
    QuantitySelector one(1);
    // Two seconds reach well into the repeat, so each further step must wrap from 1 to 1.
    hold(one, Button::PLUS, 120);
    hold(one, Button::MINUS, 120);
    EXPECT_EQ(one.getCount(), 1);

    // A negative maximum is raised to 0, and the count starts at 0 in place of 1.
    for (int maximum : {0, -3}) {
        QuantitySelector none(maximum);
        EXPECT_EQ(none.getCount(), 0);
        hold(none, Button::PLUS, 90);
        hold(none, Button::MINUS, 90);
        EXPECT_EQ(none.getCount(), 0) << maximum;
        EXPECT_EQ(none.getMaxCount(), 0);
    }
}

TEST(QuantitySelectorTest, ANewPressStartsItsOwnHoldTime) {
    QuantitySelector selector(999);
    hold(selector, Button::PLUS, 50);  // not yet a second: one step
    const std::vector<int> counts = hold(selector, Button::PLUS, 50);
    // Carried over, the time would reach 100 frames, past the one second mark, and add repeat
    // steps.
    EXPECT_EQ(steps(counts, 2), 1) << "the second press does not inherit the first one's time";
    EXPECT_EQ(selector.getCount(), 3);
}

}  // namespace
