/*
 * Chains six scale-and-move steps around the sprite's centre into two hops that lean opposite
 * ways.
 */
#include "game/ui/Jump2Animation.h"

#include "game/ui/FureaiSteps.h"

using FureaiSteps::scaleMove;
using FureaiSteps::scaleMoveTurn;

engine::RefPtr<engine::Action> Jump2Animation::getAction() {
    // The moves must cancel out or the hamster drifts with each play: 20 - 20 - 20 + 20 across,
    // and -30 + 100 - 90 + 90 - 110 + 40 upward.
    return makeSequence(FureaiSteps::kCentreAnchor,
                        {scaleMove(0.13, 1.05f, 0.8f, engine::Vec2(0.0f, -30.0f)),
                         scaleMoveTurn(0.17, 1.0f, 1.0f, engine::Vec2(20.0f, 100.0f), 25.0f),
                         scaleMoveTurn(0.17, 1.05f, 0.9f, engine::Vec2(-20.0f, -90.0f), 0.0f),
                         scaleMoveTurn(0.21, 1.0f, 1.0f, engine::Vec2(-20.0f, 90.0f), -25.0f),
                         scaleMoveTurn(0.2, 1.05f, 0.85f, engine::Vec2(20.0f, -110.0f), 0.0f),
                         scaleMove(0.2, 1.0f, 1.0f, engine::Vec2(0.0f, 40.0f))});
}
