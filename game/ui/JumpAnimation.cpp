/*
 * Plays a single upright hop around the sprite's centre.
 */
#include "game/ui/JumpAnimation.h"

#include "engine/action/ScaleTo.h"
#include "game/ui/FureaiSteps.h"

using FureaiSteps::scaleMove;

engine::RefPtr<engine::Action> JumpAnimation::getAction() {
    // The moves cancel out, -30 + 70 - 70 + 30. The third step only scales, so the sprite hangs 40
    // above its start for 0.14 s.
    return makeSequence(FureaiSteps::kCentreAnchor,
                        {scaleMove(0.13, 1.05f, 0.9f, engine::Vec2(0.0f, -30.0f)),
                         scaleMove(0.17, 1.0f, 1.0f, engine::Vec2(0.0f, 70.0f)),
                         engine::ScaleTo::create(0.14, 1.03f, 0.95f),
                         scaleMove(0.29, 1.03f, 0.85f, engine::Vec2(0.0f, -70.0f)),
                         scaleMove(0.12, 1.0f, 1.0f, engine::Vec2(0.0f, 30.0f))});
}
