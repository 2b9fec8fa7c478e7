#pragma once

#include <functional>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}
class ObjectMappingData;

// The editor's drawing of the stored placements in the cage picture: the pictures of the cage
// screen without the hamsters, so a toy plays its frames only when it always does, and a remove
// button below every toy. Drawing a position again replaces what stood there.
class LayoutObjectView {
public:
    // A press of a remove button ended on it: where it began and where it ended (world
    // points).
    using RemoveTouched =
        std::function<void(int positionId, const engine::Vec2& began, const engine::Vec2& ended)>;

    LayoutObjectView(engine::Node* cage, RemoveTouched removeTouched);

    // `loadObject`: every placement in ascending position id.
    void loadAll();
    void load(const ObjectMappingData& mapping);

    static int removeButtonTag(int positionId);
    // The position a remove button belongs to (its tag − 9000).
    static int positionOfRemoveButton(int tag);

private:
    void clear(int positionId);
    void addRemoveButton(int positionId, const engine::Vec2& imagePoint, bool smallToy);

    engine::Node* cage_;
    RemoveTouched removeTouched_;
};
