/*
 * Turns button presses and frame times into a count that wraps between 1 and the maximum. press()
 * only arms a step; the next update() or, if no frame came between, release() carries it out
 * through step(), and steppedThisPress_ keeps the two from both doing so.
 */
#include "game/popup/QuantitySelector.h"

#include "game/popup/ShopConstants.h"

namespace {

// Frame times add up in steps of 1/60 s; the hold thresholds are met within this margin.
constexpr double kTimeEpsilon = 1e-4;

}  // namespace

QuantitySelector::QuantitySelector(int maxCount)
    : maxCount_(maxCount < 1 ? 0 : maxCount), count_(maxCount < 1 ? 0 : 1) {}

bool QuantitySelector::takeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

void QuantitySelector::press(Button button) {
    (button == Button::MINUS ? minusHeld_ : plusHeld_) = true;
    steppedThisPress_ = false;
    heldSeconds_ = 0.0;
    sinceStepSeconds_ = 0.0;
}

void QuantitySelector::release(Button button) {
    bool& held = button == Button::MINUS ? minusHeld_ : plusHeld_;
    if (!held) {
        return;
    }
    if (!steppedThisPress_) {
        step(button == Button::MINUS);
    }
    held = false;
}

bool QuantitySelector::update(float delta) {
    if (!isHeld()) {
        heldSeconds_ = 0.0;
        return false;
    }
    const bool firstFrame = !steppedThisPress_;
    // At 1/60 s a frame, a held button steps on frame 1, again on frame 61 (1.0 s held) and then
    // on every sixth frame.
    const bool repeating = heldSeconds_ + kTimeEpsilon >= ShopConstants::kRepeatAfterSeconds &&
                           sinceStepSeconds_ + kTimeEpsilon >= ShopConstants::kRepeatEverySeconds;
    if (firstFrame || repeating) {
        // Minus wins while both buttons are held.
        step(minusHeld_);
    }
    heldSeconds_ += delta;
    sinceStepSeconds_ += delta;
    return true;
}

void QuantitySelector::step(bool minus) {
    steppedThisPress_ = true;
    sinceStepSeconds_ = 0.0;
    if (maxCount_ < 1) {
        return;
    }
    // With a maximum of 5, plus at 5 gives 6 and wraps to 1, and minus at 1 gives 0 and wraps to
    // 5. With a maximum of 1 the count stays put and no change is flagged.
    int next = count_ + (minus ? -1 : 1);
    if (next <= 0) {
        next = maxCount_;
    } else if (next > maxCount_) {
        next = 1;
    }
    changed_ = changed_ || next != count_;
    count_ = next;
}
