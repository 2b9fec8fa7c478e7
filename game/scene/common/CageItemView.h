#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
struct ObjectData;

// The pictures of what stands at a cage position: a toy's front picture and, when it has
// one, the back picture drawn behind the hamsters inside it; a food bowl's picture chosen by
// how full it is. All stand on their bottom centre at the position's anchor point.
class CageItemView {
public:
    // The pictures put in the cage, in the position's depth band; null where none was drawn.
    struct Sprites {
        engine::Sprite* main = nullptr;
        engine::Sprite* back = nullptr;
    };

    // A toy: front (z band + 400, tag position + 7000) and back (z band + 200, tag position +
    // 5000). With two or more pictures a side loops through them while `animates`.
    static Sprites addToy(engine::Node* cage, int positionId, const ObjectData& object,
                          const engine::Vec2& anchorPoint, bool animates);
    // A food bowl at `percentage` full; it never animates.
    static Sprites addFoodBowl(engine::Node* cage, int positionId, const ObjectData& object,
                               const engine::Vec2& anchorPoint, int percentage);

    // The first threshold (highest first) the percentage reaches; the number of thresholds
    // when it reaches none, which names the last picture.
    static int bowlImageIndex(const std::vector<int>& thresholds, int percentage);
    // Whether a toy of this animation type plays its frames (1: while a hamster uses it).
    static bool isAnimating(int animationType, bool hasAction);

    static int mainImageTag(int positionId);
    static int backImageTag(int positionId);
    static int mainImageZ(int positionId);
    static int backImageZ(int positionId);

    CageItemView() = delete;
};
