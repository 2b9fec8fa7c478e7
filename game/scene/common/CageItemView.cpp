/*
 * Puts the pictures of one cage item into the cage node, with tags and z values derived from the
 * position id. Toys and bowls share one helper that creates, anchors, optionally animates and adds
 * a sprite; a toy may get two pictures, while a bowl gets one picked from its fill percentage.
 * Callers receive plain pointers to the added sprites so they can adjust them afterwards.
 */
#include "game/scene/common/CageItemView.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "game/data/ObjectData.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/common/FrameLoop.h"
#include "game/util/FilePath.h"

namespace {

using namespace CageConstants;

constexpr int kAnimateWithAction = 1;
constexpr int kAnimateAlways = 2;

// The first picture of `names`, standing on its bottom centre; animated when asked.
engine::Sprite* addPicture(engine::Node* cage, const std::vector<std::string>& names, size_t index,
                           const engine::Vec2& anchorPoint, int z, int tag, bool animate,
                           float delay) {
    // An empty list is normal for a toy without a back picture. For other lists the caller must
    // pass an index below the size, since it is not checked here.
    if (names.empty()) {
        return nullptr;
    }
    engine::RefPtr<engine::Sprite> sprite =
        engine::Sprite::create(getFilePath(kObjectFolder + names[index]));
    if (!sprite) {
        return nullptr;
    }
    sprite->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    sprite->setPosition(anchorPoint);
    if (animate) {
        // The loop is given the whole list, not the part from index on; the callers that animate
        // pass index 0.
        FrameLoop::run(sprite.get(), kObjectFolder, names, delay);
    }
    cage->addChild(sprite, z, tag);
    // The cage node holds the sprite from here on, so the plain pointer is good while the sprite
    // stays in the cage.
    return sprite.get();
}

}  // namespace

CageItemView::Sprites CageItemView::addToy(engine::Node* cage, int positionId,
                                           const ObjectData& object,
                                           const engine::Vec2& anchorPoint, bool animates) {
    Sprites sprites;
    sprites.main = addPicture(cage, object.images, 0, anchorPoint, mainImageZ(positionId),
                              mainImageTag(positionId), animates, object.frameDelay);
    sprites.back = addPicture(cage, object.backImages, 0, anchorPoint, backImageZ(positionId),
                              backImageTag(positionId), animates, object.frameDelay);
    return sprites;
}

CageItemView::Sprites CageItemView::addFoodBowl(engine::Node* cage, int positionId,
                                                const ObjectData& object,
                                                const engine::Vec2& anchorPoint, int percentage) {
    Sprites sprites;
    // Leaving here also keeps the size() - 1 below from wrapping around on an empty list.
    if (object.images.empty()) {
        return sprites;
    }
    size_t index = static_cast<size_t>(bowlImageIndex(object.fillThresholds, percentage));
    if (index >= object.images.size()) {
        // A row with fewer pictures than thresholds + 1 shows its emptiest picture.
        engine::log("CageItemView: item %d has no bowl picture %zu; showing its last one",
                    object.itemNo, index);
        // With two thresholds and two pictures, a nearly empty bowl asks for index 2 and gets
        // picture 1.
        index = object.images.size() - 1;
    }
    sprites.main = addPicture(cage, object.images, index, anchorPoint, mainImageZ(positionId),
                              mainImageTag(positionId), false, 0.0f);
    return sprites;
}

// Thresholds must run from high to low, as the first match wins. With {70, 30}, 70 gives 0, 50
// gives 1 and 10 gives 2, so a full set has one picture more than there are thresholds.
int CageItemView::bowlImageIndex(const std::vector<int>& thresholds, int percentage) {
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (percentage >= thresholds[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(thresholds.size());
}

bool CageItemView::isAnimating(int animationType, bool hasAction) {
    // Type 2 plays even with no hamster there; types other than 1 and 2 stand still.
    return (animationType == kAnimateWithAction && hasAction) || animationType == kAnimateAlways;
}

int CageItemView::mainImageTag(int positionId) { return positionId + kMainImageTagBase; }

// Back tags start 2000 below main tags, so the two ranges stay apart while position ids are under
// 2000.
int CageItemView::backImageTag(int positionId) { return positionId + kBackImageTagBase; }

int CageItemView::mainImageZ(int positionId) { return positionId * kPositionZBand + kMainImageZ; }

// Position 2 gives 2200 here and 2400 for the main picture, leaving room between them for a
// hamster at 2300.
int CageItemView::backImageZ(int positionId) { return positionId * kPositionZBand + kBackImageZ; }
