/*
 * Encloses the steps of a reaction between two instant calls: one moves the anchor before the
 * first step, the other marks the reaction finished after the last. An action stopped before its
 * end leaves the flag false until a later one runs through.
 */
#include "game/ui/FureaiAnimation.h"

#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/Sequence.h"
#include "game/util/NodeGeometry.h"

engine::RefPtr<engine::Action> FureaiAnimation::makeSequence(
    const engine::Vec2& anchor, std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps) {
    finished_ = false;
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> all;
    all.reserve(steps.size() + 2);
    // The anchor is captured by value because the call runs only once the action has started on
    // its node, long after this method returned.
    all.push_back(engine::CallFuncN::create(
        [anchor](engine::Node* node) { setAnchorPointKeepPosition(node, anchor); }));
    for (auto& step : steps) {
        all.push_back(std::move(step));
    }
    // The manager outlives every view, so the flag may be set from the action.
    all.push_back(engine::CallFunc::create([this]() { finished_ = true; }));
    engine::RefPtr<engine::Action> sequence = engine::Sequence::createWithVector(std::move(all));
    sequence->setTag(animTag());
    return sequence;
}
