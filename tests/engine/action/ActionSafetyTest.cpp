/*
 * Runs actions on nodes of a scene while callbacks, or the actions themselves, remove nodes and
 * stop what is running. Each test starts its actions with runAction, steps the driver a fixed
 * number of frames and then checks the outcome. A frame is 1/60 s, so an action of 0.1 s takes 6
 * frames. The remaining RefPtr holders decide when a node dies, and a Probe reports its death
 * through the bool handed to it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FlipX.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ProgressTarget.h"
#include "engine/action/ProgressTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;
using ActionSafetyTest = EngineFixture;

// A callback that removes its own node: the node survives the call, the rest of the
// sequence never runs, and the node goes at the end of the frame.
TEST_F(ActionSafetyTest, CallbackMayRemoveItsOwnNode) {
    bool destroyed = false;
    bool aliveInCallback = false;
    Probe* raw = nullptr;
    {
        // The inner scope drops the test's own reference, so the node's life depends on the scene
        // and the engine. Holding it longer would keep `destroyed` false.
        RefPtr<Probe> node = Probe::create(&destroyed);
        raw = node.get();
        scene()->addChild(node);
    }
    raw->runAction(Sequence::create(DelayTime::create(0.1), CallFuncN::create([&](Node* self) {
                                        self->removeFromParent();
                                        aliveInCallback = !destroyed;
                                        self->setPositionX(5);  // still a valid node
                                    }),
                                    MoveBy::create(0.1, Vec2(100, 0))));
    driver().runFrames(6);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_TRUE(destroyed);
    // `raw` dangles by now. These frames check that stepping goes on without the destroyed node
    // and its unfinished sequence.
    driver().runFrames(10);
}

TEST_F(ActionSafetyTest, CallbackMayStopEveryActionOfItsNode) {
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    int calls = 0;
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         ++calls;
                                         node->stopAllActions();
                                     }),
                                     MoveBy::create(0.1, Vec2(10, 0))));
    // Added second, so the callback stops it before its first step; that is why the position stays
    // exactly zero.
    node->runAction(MoveBy::create(0.1, Vec2(0, 10)));
    driver().runFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionSafetyTest, InstantActionsInASequence) {
    bool destroyed = false;
    RefPtr<Probe> node = Probe::create(&destroyed);
    scene()->addChild(node);
    node->runAction(Sequence::create(FlipX::create(true), Hide::create(), DelayTime::create(0.1),
                                     Show::create(), DelayTime::create(0.1), RemoveSelf::create()));
    // One step runs both instant actions and begins the delay, since instant actions use up no
    // time. Show follows at frame 6 (0.1 s) and RemoveSelf at frame 12 (0.2 s).
    driver().step();
    EXPECT_TRUE(node->isFlippedX());
    EXPECT_FALSE(node->isVisible());
    driver().runFrames(5);
    EXPECT_TRUE(node->isVisible());
    driver().runFrames(6);
    EXPECT_EQ(node->getParent(), nullptr);
    // The test held the last reference; had the engine kept one after the removal, `destroyed`
    // would stay false.
    node = nullptr;
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionSafetyTest, AnActionOnANodeWithoutParentWaitsAndLogsNothing) {
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(0.1, Vec2(10, 0)));
    driver().runFrames(20);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(logLines().empty());
    node = nullptr;  // destroyed with its pending action
    driver().runFrames(2);
}

TEST_F(ActionSafetyTest, RunningOneActionTwiceOrNothingIsRefused) {
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    scene()->addChild(a);
    scene()->addChild(b);
    RefPtr<Action> move = MoveBy::create(0.1, Vec2(10, 0));
    EXPECT_EQ(a->runAction(move), move.get());
    EXPECT_EQ(b->runAction(move), nullptr);
    EXPECT_EQ(a->runAction(nullptr), nullptr);
    // One line for the action already running on `a`, one for the null action. The refusal must
    // leave the move on `a` undisturbed.
    EXPECT_EQ(logLines().size(), 2u);
    driver().runFrames(6);
    EXPECT_EQ(a->getPositionX(), 10);
    EXPECT_EQ(b->getPositionX(), 0);
}

class Bar : public Node, public ProgressTarget {
public:
    static RefPtr<Bar> create() { return RefPtr<Bar>(new Bar()); }
    float getPercentage() const override { return percentage_; }
    void setPercentage(float p) override { percentage_ = p; }

private:
    // Starts above zero so that a ProgressTo which ignored the current value would be noticed.
    float percentage_ = 20;
};

TEST_F(ActionSafetyTest, ProgressMovesFromWhereTheBarIs) {
    RefPtr<Bar> bar = Bar::create();
    scene()->addChild(bar);
    bar->runAction(ProgressTo::create(0.5, 100));
    driver().runFrames(15);
    // Halfway through 30 frames: 20 + (100 - 20) / 2 = 60. Starting from 0 would give 50.
    EXPECT_NEAR(bar->getPercentage(), 60, 1e-3);
    driver().runFrames(15);
    EXPECT_EQ(bar->getPercentage(), 100);
}

}  // namespace
