#pragma once

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {
class Sprite;
}
struct ActionData;

// The sprite of one hamster action at a cage position: its frames looping, shifted from the
// position's anchor point, turned and mirrored as the action says, walking its steps once or
// forever, and drawn in the position's depth band before, between or after the item pictures.
class CageHamsterView {
public:
    // Tag: the action id. Null when the first frame cannot be read.
    static engine::RefPtr<engine::Sprite> create(const ActionData& action,
                                                 const engine::Vec2& anchorPoint);
    // The walk: per step, the mirror of that step, then the move over its time. Null when the
    // first step moves neither in x nor in y (the action stands still).
    static engine::RefPtr<engine::Action> createMovement(const ActionData& action);
    // positionId × 1000 + (100, 300 or 500 by depth class 0, 1, other) + z add.
    static int depthZ(int positionId, const ActionData& action);

    CageHamsterView() = delete;
};
