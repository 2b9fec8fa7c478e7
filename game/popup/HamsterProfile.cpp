/*
 * Writes one hamster's data into nodes that a layout already has. The texts and stars go through
 * fill, while showPicture works on a sprite the caller hands over, so a complete profile takes
 * both calls. Nothing is kept between calls.
 */
#include "game/popup/HamsterProfile.h"

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/RepeatForever.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/HamsterData.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/LotteryConstants.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

using namespace LotteryConstants;

void HamsterProfile::fill(engine::Node* layout, const HamsterData& hamster) {
    if (!layout) {
        return;
    }
    ItemViewHelper::setText(layout, kNodeName, hamster.name);
    ItemViewHelper::setText(layout, kNodeKind, hamster.kind);
    ItemViewHelper::setText(layout, kNodePersonality, hamster.personality);
    ItemViewHelper::setText(layout, kNodeLikes, hamster.likes);
    showRankStars(layout, hamster.gachaRank);
}

void HamsterProfile::showPicture(engine::Sprite* sprite, const HamsterData& hamster) {
    // Without frames the sprite keeps the texture it has, and frames[0] below is never read from
    // an empty list.
    if (!sprite || hamster.frames.empty()) {
        return;
    }
    sprite->setTexture(getFilePath(formatString(kHamsterPictureFormat, hamster.frames[0].c_str())));
    // A single picture stays still; from two on, the loop starts again at frames[0], the picture
    // just set.
    if (hamster.frames.size() < 2) {
        return;
    }
    engine::RefPtr<engine::Animation> animation = engine::Animation::create();
    for (const std::string& frame : hamster.frames) {
        animation->addSpriteFrame(engine::TextureCache::getInstance()->spriteFrameForImage(
            getFilePath(formatString(kHamsterPictureFormat, frame.c_str()))));
    }
    animation->setDelayPerUnit(hamster.frameDelay);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Sets every star both ways, so a layout filled again with a lower rank loses its extra stars.
// Rank 3 shows stars 1 to 3 and hides 4 and 5; rank 0 hides all five.
void HamsterProfile::showRankStars(engine::Node* layout, int rank) {
    for (int star = 1; star <= kRankStars; ++star) {
        if (engine::Node* node = engine::ui::NodeLookup::seekNodeByName(
                layout, formatString(kNodeRankFormat, star))) {
            node->setVisible(rank >= star);
        }
    }
}
