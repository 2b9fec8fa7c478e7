#pragma once

// The count of the buy confirmation: it starts at 1, steps by one on each press of plus or
// minus and wraps around between 1 and the maximum. Held down, a button steps again after one
// second and then every tenth of a second. With a maximum below 1 nothing can be chosen and
// the count is 0.
class QuantitySelector {
public:
    enum class Button { MINUS, PLUS };

    explicit QuantitySelector(int maxCount = 1);

    int getCount() const { return count_; }
    int getMaxCount() const { return maxCount_; }
    bool isHeld() const { return minusHeld_ || plusHeld_; }
    // The count changed since the last call (the popup then shows it).
    bool takeChanged();

    // A button went down: the next update() steps at once.
    void press(Button button);
    // A button came up (or its touch was cancelled). A press that ended before any frame
    // saw it still steps once, so a quick tap between two frames is not lost.
    void release(Button button);
    // One frame of the hold; false once nothing is held (the popup then stops its update).
    bool update(float delta);

private:
    void step(bool minus);

    int maxCount_;
    int count_;
    bool minusHeld_ = false;
    bool plusHeld_ = false;
    bool steppedThisPress_ = false;
    bool changed_ = false;
    double heldSeconds_ = 0.0;
    double sinceStepSeconds_ = 0.0;
};
