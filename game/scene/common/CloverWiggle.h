#pragma once

namespace engine {
class Node;
}

// The clover's wiggle that marks the way to the hamsters' action list while it holds
// something new (on the cage's list button and beside the menu's encyclopedia): two turns out
// and back, a rest of two seconds, forever.
class CloverWiggle {
public:
    static void start(engine::Node* clover);

    CloverWiggle() = delete;
};
