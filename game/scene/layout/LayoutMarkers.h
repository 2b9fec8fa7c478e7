#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}
class ObjectMappingData;
struct ObjectPositionData;

// The marker on every cage position, in the cage picture (z position + 80000, tag position +
// 3000). With nothing picked, every position shows its plain marker; with an item picked, the
// positions of its placement kind show the plain marker and the others a disabled one, except
// where a related position's marker already stands for the place: a large toy hides the small
// markers inside a large position, a small toy or a food the large marker over small ones.
class LayoutMarkers {
public:
    // The picture of a position's marker for the picked item (0: none); empty for no marker.
    static std::string markerPicture(const ObjectPositionData& position, int pickedItemNo);

    // Adds the plain marker to every position that has none yet.
    static void createAll(engine::Node* cage, float pageWidth);
    // `updateEnabledObjectPositon`: every marker made anew for the picked item.
    static void updateAll(engine::Node* cage, float pageWidth, int pickedItemNo);
    // `enableOnlyTargetObjectPositon`: removes every marker but that of `positionId`.
    static void keepOnly(engine::Node* cage, int positionId);

    // The first placement, in ascending position id, whose marker is shown under `worldPoint`;
    // null when none is.
    static ObjectMappingData* hitTest(engine::Node* cage, const engine::Vec2& worldPoint);

    static int markerTag(int positionId);
    static int markerZ(int positionId);

    LayoutMarkers() = delete;
};
