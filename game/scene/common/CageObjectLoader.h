#pragma once

#include <functional>

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class ObjectMappingData;

// Draws the stored cage state into the cage picture: for every placement in ascending position
// id, the item's pictures and the hamsters of the actions running there; shown actions mark
// their entries of the action collection as seen. The stored state is only read, never
// changed, apart from those marks.
class CageObjectLoader {
public:
    // Called for every hamster sprite once it is in the cage.
    using HamsterAdded = std::function<void(engine::Sprite* hamster)>;

    CageObjectLoader(engine::Node* cage, float pageWidth, HamsterAdded hamsterAdded);

    void loadAll();
    void load(const ObjectMappingData& mapping);

    // How full the bowl of `page` is for the food `itemNo`, in percent (0 for unknown food).
    static int foodPercentage(int itemNo, int page);

private:
    engine::Node* cage_;
    float pageWidth_;
    HamsterAdded hamsterAdded_;
};
