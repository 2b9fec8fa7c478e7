#pragma once

struct HamsterData;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Fills the profile of a hamster kind that the lottery's result and the hamster list show
// alike: its picture (played in a loop when the kind has several), name, kind, personality,
// likes, and as many rank stars as its rarity. A node the layout does not have is passed over.
class HamsterProfile {
public:
    static void fill(engine::Node* layout, const HamsterData& hamster);
    // The kind's first picture on `sprite`, then all of them in a loop at the kind's delay.
    static void showPicture(engine::Sprite* sprite, const HamsterData& hamster);
    // Stars "rank1" to "rank5": star n shows when the rank is at least n.
    static void showRankStars(engine::Node* layout, int rank);

    HamsterProfile() = delete;
};
