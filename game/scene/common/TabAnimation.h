#pragma once

#include <functional>

namespace engine {
class Node;
}

// The tab look the shop and the owned-items screen share: the chosen tab rises by a quarter of
// its height and its hamster hops out from behind it (up three quarters of its height, to the
// front, down a quarter); a tab given up sinks back and its hamster hops behind it again.
class TabAnimation {
public:
    // Shows (hides) `view` and moves the tab's button and decoration, over 0.1 s when
    // animated, else at the next frame. `onLanded` runs when a shown decoration has come to
    // the front, before it drops (the shop advances the tutorial there); it may be empty.
    static void actionTab(engine::Node* view, engine::Node* button, engine::Node* decoration,
                          bool show, bool animate, std::function<void()> onLanded);

    TabAnimation() = delete;
};
