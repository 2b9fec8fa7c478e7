/*
 * Draws the markers on the cage's positions and finds the placement that is touched through them.
 * markerPicture alone decides what a position shows, from its own placement kind, that of the
 * picked item and its related positions. createAll, updateAll and keepOnly walk the position table
 * and add or remove children of the cage by tags computed from the position id, so the node tree
 * is the only state kept. hitTest reads the same nodes, which means a position whose marker was
 * left out or removed cannot be hit.
 */
#include "game/scene/layout/LayoutMarkers.h"

#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"
#include "game/data/DataTable.h"
#include "game/rules/LayoutPlacement.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"

namespace {

using namespace LayoutConstants;
using Placement = LayoutPlacement::Placement;

// Drops the child `tag` of `node` when it has one (the engine logs a removal of nothing).
void removeIfPresent(engine::Node* node, int tag) {
    if (engine::Node* child = node->getChildByTag(tag)) {
        node->removeChild(child);
    }
}

// Whether one of the position's related positions is (or is not) a large one.
bool anyRelated(const ObjectPositionData& position, bool large) {
    const DataTable* data = DataTable::getInstance();
    for (int positionId : LayoutPlacement::relatedPositions(position)) {
        const ObjectPositionData* related = data->getObjectPositionData(positionId);
        if (!related) {
            continue;
        }
        // One comparison answers both questions. With `large` false, a related position of any
        // kind other than LARGE counts, not just a small one.
        if ((LayoutPlacement::placementOfPosition(*related) == Placement::LARGE) == large) {
            return true;
        }
    }
    return false;
}

void addMarker(engine::Node* cage, const ObjectPositionData& position, float pageWidth,
               const std::string& picture) {
    if (picture.empty()) {
        return;
    }
    engine::RefPtr<engine::Sprite> marker = engine::Sprite::create(getFilePath(picture));
    if (!marker) {
        return;
    }
    // Pages lie side by side: x 100 on page 1 with a page width of 640 gives 740.
    marker->setPosition(position.x + position.page * pageWidth, position.y);
    cage->addChild(marker, LayoutMarkers::markerZ(position.positionId),
                   LayoutMarkers::markerTag(position.positionId));
}

// Position ids run from 1 to the number of rows in the position table.
template <typename Visit>
void forEachPosition(Visit visit) {
    const DataTable* data = DataTable::getInstance();
    const int count = data->getObjectPositionDataSize();
    for (int positionId = 1; positionId <= count; ++positionId) {
        // An id without a row is skipped and the walk goes on to the next.
        if (const ObjectPositionData* position = data->getObjectPositionData(positionId)) {
            visit(*position);
        }
    }
}

}  // namespace

std::string LayoutMarkers::markerPicture(const ObjectPositionData& position, int pickedItemNo) {
    const Placement place = LayoutPlacement::placementOfPosition(position);
    if (place == Placement::NONE) {
        return "";
    }
    // With no pick, food positions and small toy positions share the small marker.
    if (pickedItemNo == 0) {
        return place == Placement::LARGE ? kMarkerLarge : kMarkerSmall;
    }
    const Placement picked = LayoutPlacement::placementOfItem(pickedItemNo);
    switch (place) {
        case Placement::FOOD:
            return picked == Placement::FOOD ? kMarkerSmall : kMarkerSmallDisabled;
        case Placement::SMALL:
            if (picked == Placement::SMALL) {
                return kMarkerSmall;
            }
            // The large marker over this small position stands for it.
            if (picked == Placement::LARGE && anyRelated(position, true)) {
                // With a large toy picked, a small position related to a large one gets no marker,
                // while a small position without such a relation shows the disabled picture.
                return "";
            }
            return kMarkerSmallDisabled;
        case Placement::LARGE:
            if (picked == Placement::LARGE) {
                return kMarkerLarge;
            }
            // The small markers under this large position stand for it.
            if (anyRelated(position, false)) {
                // This also holds for a picked food: the small markers are then drawn disabled,
                // and the large one is still left out.
                return "";
            }
            return kMarkerLargeDisabled;
        case Placement::NONE:
            break;
    }
    return "";
}

void LayoutMarkers::createAll(engine::Node* cage, float pageWidth) {
    if (!cage) {
        return;
    }
    forEachPosition([&](const ObjectPositionData& position) {
        // A marker that is already there keeps its picture, even one made for a pick. Going back
        // to the plain markers takes updateAll with item 0.
        if (!cage->getChildByTag(markerTag(position.positionId))) {
            addMarker(cage, position, pageWidth, markerPicture(position, 0));
        }
    });
}

void LayoutMarkers::updateAll(engine::Node* cage, float pageWidth, int pickedItemNo) {
    if (!cage) {
        return;
    }
    forEachPosition([&](const ObjectPositionData& position) {
        // The old marker goes first, since two children would otherwise share one tag. Where the
        // new picture is empty, the position simply ends up without a marker.
        removeIfPresent(cage, markerTag(position.positionId));
        addMarker(cage, position, pageWidth, markerPicture(position, pickedItemNo));
    });
}

void LayoutMarkers::keepOnly(engine::Node* cage, int positionId) {
    if (!cage) {
        return;
    }
    forEachPosition([&](const ObjectPositionData& position) {
        // Nothing is created here, so a position that had no marker stays without one. As ids
        // start at 1, passing 0 clears them all.
        if (position.positionId != positionId) {
            removeIfPresent(cage, markerTag(position.positionId));
        }
    });
}

ObjectMappingData* LayoutMarkers::hitTest(engine::Node* cage, const engine::Vec2& worldPoint) {
    if (!cage) {
        return nullptr;
    }
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        engine::Node* marker = cage->getChildByTag(markerTag(positionId));
        // A placement counts only while its marker is in the cage and visible, so after keepOnly
        // just the one position can still be found.
        if (!mapping || !marker || !marker->isVisible()) {
            continue;
        }
        const engine::Rect box = marker->getBoundingBox();
        // Only the corner is converted to world space and the size is taken over as it is, so the
        // area matches the marker as long as the cage is neither scaled nor rotated.
        const engine::Rect area(cage->convertToWorldSpace(box.origin), box.size);
        if (area.containsPoint(worldPoint)) {
            return mapping;
        }
    }
    return nullptr;
}

// Position 12 has tag 3012 and z 80012. Remove buttons in the same cage start at tag 9000, so
// position ids must stay below 6000 for the two ranges not to meet.
int LayoutMarkers::markerTag(int positionId) { return positionId + kMarkerTagBase; }

int LayoutMarkers::markerZ(int positionId) { return positionId + kMarkerZBase; }
