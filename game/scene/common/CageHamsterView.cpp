/*
 * Builds the sprite for one hamster action and works out where it belongs in the cage's drawing
 * order. The sprite starts on the first frame, gets its frame loop and pose, and then runs a walk
 * if the action has one. The depth is computed separately, and the caller passes it when adding
 * the sprite to the cage.
 */
#include "game/scene/common/CageHamsterView.h"

#include <vector>

#include "engine/action/FlipX.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/render/Sprite.h"
#include "game/data/ActionData.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/common/FrameLoop.h"
#include "game/util/FilePath.h"

namespace {

using namespace CageConstants;

constexpr int kDepthBehindBack = 0;
constexpr int kDepthBehindItem = 1;

// Steps past the end of a shorter list stand still, unmirrored, for no time.
template <typename T>
T stepValue(const std::vector<T>& values, size_t step) {
    // Lets the per-step lists differ in length: a missing entry reads as 0 or false instead of
    // past the end.
    return step < values.size() ? values[step] : T();
}

}  // namespace

engine::RefPtr<engine::Sprite> CageHamsterView::create(const ActionData& action,
                                                       const engine::Vec2& anchorPoint) {
    if (action.frames.empty()) {
        return nullptr;
    }
    engine::RefPtr<engine::Sprite> sprite =
        engine::Sprite::create(getFilePath(kHamsterFolder + action.frames.front()));
    if (!sprite) {
        return nullptr;
    }
    FrameLoop::run(sprite.get(), kHamsterFolder, action.frames, action.frameDelay);
    // The shift is added before any walk starts, and the walk's moves are relative, so they begin
    // from the shifted point.
    sprite->setPosition(anchorPoint + engine::Vec2(action.shiftX, action.shiftY));
    sprite->setRotation(static_cast<float>(action.rotation));
    // This mirror lasts until a walk starts; its first FlipX then replaces it with the first
    // moveFlip value.
    sprite->setFlippedX(action.flip);
    sprite->setTag(action.actionId);
    if (engine::RefPtr<engine::Action> movement = createMovement(action)) {
        sprite->runAction(movement);
    }
    return sprite;
}

engine::RefPtr<engine::Action> CageHamsterView::createMovement(const ActionData& action) {
    if (stepValue(action.moveX, 0) == 0 && stepValue(action.moveY, 0) == 0) {
        return nullptr;
    }
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps;
    // moveX sets the number of steps, and extra entries in the other lists are ignored. With moveX
    // {40, -40} and moveTime {2}, the first step takes 2 seconds and the second jumps back in no
    // time.
    for (size_t i = 0; i < action.moveX.size(); ++i) {
        steps.push_back(engine::FlipX::create(stepValue(action.moveFlip, i)));
        steps.push_back(
            engine::MoveBy::create(stepValue(action.moveTime, i),
                                   engine::Vec2(static_cast<float>(action.moveX[i]),
                                                static_cast<float>(stepValue(action.moveY, i)))));
    }
    engine::RefPtr<engine::Sequence> walk = engine::Sequence::createWithVector(std::move(steps));
    if (!walk) {
        return nullptr;
    }
    if (action.repeatMove) {
        // MoveBy offsets add up over the rounds, so a repeated walk stays in place when its steps
        // sum to zero.
        return engine::RefPtr<engine::Action>(engine::RepeatForever::create(walk));
    }
    return engine::RefPtr<engine::Action>(walk);
}

int CageHamsterView::depthZ(int positionId, const ActionData& action) {
    int base = kHamsterZInFront;
    if (action.depthClass == kDepthBehindBack) {
        base = kHamsterZBehindBack;
    } else if (action.depthClass == kDepthBehindItem) {
        base = kHamsterZBehindItem;
    }
    // Position 3 with depth class 1 and zAdd 20 gives 3000 + 300 + 20 = 3320, between that
    // position's back picture at 3200 and its main picture at 3400. A large zAdd can carry the
    // hamster past these limits.
    return positionId * kPositionZBand + base + action.zAdd;
}
