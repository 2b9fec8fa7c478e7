/*
 * Checks when actions end, where they leave the node and what they do in between, at 1/60 s per
 * frame. The table-driven part builds an action for each TimingCase, runs it from a start state
 * and compares the whole node state with the expected one on the exact frame where it should end.
 * The curve tests stop partway to look at easing, jumps, repeats, callbacks and tags. Durations in
 * the table add up to whole frames, which is what makes exact end checks possible.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CaseLabel.h"
#include "EngineFixture.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/JumpBy.h"
#include "engine/action/JumpTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintBy.h"
#include "engine/action/TintTo.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;

// The node properties the table compares. A case sets just the fields it cares about; the others
// keep these defaults and are compared too, so an action that disturbs an unrelated property fails
// its case.
struct NodeState {
    Vec2 position;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    std::uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
};

NodeState stateOf(const Node& node) {
    return {node.getPosition(), node.getScaleX(),  node.getScaleY(),
            node.getRotation(), node.getOpacity(), node.getColor()};
}

void apply(Node& node, const NodeState& s) {
    node.setPosition(s.position);
    node.setScale(s.scaleX, s.scaleY);
    node.setRotation(s.rotation);
    node.setOpacity(s.opacity);
    node.setColor(s.color);
}

// Nine significant digits tell any two different floats apart, so equal text means equal values,
// with no tolerance. It is stricter than == in one way: negative zero prints as -0 and differs
// from 0. A mismatch also shows all the properties in one readable line.
std::string describe(const NodeState& s) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "pos (%.9g, %.9g) scale (%.9g, %.9g) rot %.9g a %d rgb %d,%d,%d", s.position.x,
                  s.position.y, s.scaleX, s.scaleY, s.rotation, s.opacity, s.color.r, s.color.g,
                  s.color.b);
    return text;
}

// `make` is a factory because an action that is already running is refused by a second runAction;
// the test thus gets a fresh one, built after the fixture is ready. `frames` is the total duration
// times 60.
struct TimingCase {
    const char* label;
    std::function<RefPtr<Action>()> make;
    NodeState start;
    int frames;  // at 1/60 s per frame
    NodeState end;
};

class ActionTimingTest : public EngineFixture, public ::testing::WithParamInterface<TimingCase> {};

// An action of d seconds is still running after d seconds minus one frame and done after
// exactly d seconds of frames, its last step landing exactly on the end values.
TEST_P(ActionTimingTest, EndsOnTimeExactlyOnTheEndValues) {
    const TimingCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    apply(*node, c.start);
    scene()->addChild(node);
    node->runAction(c.make());

    // For a case of 0.5 s, 30 frames: still running after 29, gone after the 30th. The two counts
    // together pin the end to one frame.
    driver().runFrames(c.frames - 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1) << c.label << " ended early";
    driver().step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0) << c.label << " ended late";
    EXPECT_EQ(describe(stateOf(*node)), describe(c.end)) << c.label;
}

// This and the helpers below start from the default state and change one property, which keeps the
// table rows short.
NodeState at(float x, float y) {
    NodeState s;
    s.position = Vec2(x, y);
    return s;
}

NodeState scaled(float sx, float sy) {
    NodeState s;
    s.scaleX = sx;
    s.scaleY = sy;
    return s;
}

NodeState turned(float degrees) {
    NodeState s;
    s.rotation = degrees;
    return s;
}

NodeState faded(std::uint8_t opacity) {
    NodeState s;
    s.opacity = opacity;
    return s;
}

NodeState tinted(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    NodeState s;
    s.color = Color3B(r, g, b);
    return s;
}

NodeState movedTurned(float x, float y, float degrees) {
    NodeState s = at(x, y);
    s.rotation = degrees;
    return s;
}

// Some rows hold more than a plain end value. Turning from 370 to -25 must end at -25 itself, not
// at the equivalent 335, and a turn by -360 stays -360 instead of wrapping to 0. Scaling by (2, 3)
// multiplies: 0.5 becomes 1 and 1 becomes 3. Tinting clamps each channel: 100 - 55 = 45, 250 + 10
// stops at 255 and 100 - 300 stops at 0.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionTimingTest,
    ::testing::Values(
        TimingCase{"move to", [] { return MoveTo::create(0.5, Vec2(100.3f, 50.7f)); }, at(0, 0),
                   30, at(100.3f, 50.7f)},
        TimingCase{"move by", [] { return MoveBy::create(1.0, Vec2(60.1f, -30.2f)); },
                   at(10.5f, 10.25f), 60, at(10.5f + 60.1f, 10.25f - 30.2f)},
        TimingCase{"scale to", [] { return ScaleTo::create(0.2, 0.9f); }, scaled(1, 1), 12,
                   scaled(0.9f, 0.9f)},
        TimingCase{"scale by", [] { return ScaleBy::create(0.25, 2, 3); }, scaled(0.5f, 1), 15,
                   scaled(1, 3)},
        TimingCase{"rotate to", [] { return RotateTo::create(0.2, 10); }, turned(0), 12,
                   turned(10)},
        TimingCase{"rotate to the short way", [] { return RotateTo::create(0.2, -25); },
                   turned(370), 12, turned(-25)},
        TimingCase{"rotate by a turn", [] { return RotateBy::create(0.75, -360); }, turned(0), 45,
                   turned(-360)},
        TimingCase{"jump by in place", [] { return JumpBy::create(0.5, Vec2(0, 0), 100, 1); },
                   at(20, 30), 30, at(20, 30)},
        TimingCase{"jump to", [] { return JumpTo::create(1.0, Vec2(200.5f, 0), 50, 2); },
                   at(3, 7), 60, at(200.5f, 0)},
        TimingCase{"fade out", [] { return FadeOut::create(0.3); }, faded(255), 18, faded(0)},
        TimingCase{"fade in", [] { return FadeIn::create(0.3); }, faded(0), 18, faded(255)},
        TimingCase{"fade to", [] { return FadeTo::create(0.1, 128); }, faded(255), 6,
                   faded(128)},
        TimingCase{"tint to", [] { return TintTo::create(0.5, 10, 20, 30); }, NodeState{}, 30,
                   tinted(10, 20, 30)},
        TimingCase{"tint by", [] { return TintBy::create(0.5, -55, 10, -300); },
                   tinted(100, 250, 100), 30, tinted(45, 255, 0)},
        TimingCase{"delay", [] { return DelayTime::create(0.1); }, at(1, 2), 6, at(1, 2)},
        TimingCase{"sequence with a pause",
                   [] {
                       // The closing nullptr is accepted as an end mark and adds no step: 0.2 +
                       // 0.1 + 0.3 = 0.6 s, 36 frames.
                       return Sequence::create(MoveBy::create(0.2, Vec2(10, 0)),
                                               DelayTime::create(0.1),
                                               MoveBy::create(0.3, Vec2(0, 10)), nullptr);
                   },
                   at(0, 0), 36, at(10, 10)},
        TimingCase{"nested sequences and a spawn",
                   [] {
                       // A spawn lasts as long as its longest part. The inner sequence takes 0.2 s
                       // and the spawn another 0.2 s, 24 frames; the turn is done after 0.1 s and
                       // must hold 90 degrees while the move finishes.
                       return Sequence::create(
                           Sequence::create(MoveBy::create(0.1, Vec2(1, 0)),
                                            MoveBy::create(0.1, Vec2(1, 0))),
                           Spawn::create(MoveBy::create(0.2, Vec2(0, 5)),
                                         RotateBy::create(0.1, 90)));
                   },
                   at(0, 0), 24, movedTurned(2, 5, 90)},
        TimingCase{"repeated wobble",
                   [] {
                       // A round takes 0.4 s, 24 frames, and turns -4 + 8 - 4 = 0 degrees. After
                       // three rounds the angle must be exactly 0, so rounding errors may not pile
                       // up.
                       return Repeat::create(Sequence::create(RotateBy::create(0.1, -4),
                                                              RotateBy::create(0.2, 8),
                                                              RotateBy::create(0.1, -4)),
                                             3);
                   },
                   turned(0), 72, turned(0)},
        TimingCase{"ease out",
                   [] { return EaseOut::create(MoveTo::create(0.2, Vec2(100, 0)), 1.5f); },
                   at(0, 0), 12, at(100, 0)},
        TimingCase{"ease in inside a sequence",
                   [] {
                       // An ease changes the pace but not the length of what it wraps: 0.2 + 0.1 +
                       // 0.2 = 0.5 s, 30 frames.
                       return Sequence::create(
                           EaseOut::create(ScaleTo::create(0.2, 0.8f, 1.05f), 1.2f),
                           ScaleTo::create(0.1, 0.85f, 1.12f),
                           EaseIn::create(ScaleTo::create(0.2, 1, 1), 1.2f));
                   },
                   scaled(1, 1), 30, scaled(1, 1)},
        TimingCase{"ease over a whole sequence",
                   [] {
                       // The ease bends the time of the sequence as a whole, so both moves must
                       // still receive their full distance before the end.
                       return EaseInOut::create(
                           Sequence::create(MoveBy::create(0.5, Vec2(50, 0)),
                                            MoveBy::create(0.5, Vec2(0, 50))),
                           2);
                   },
                   at(0, 0), 60, at(50, 50)},
        TimingCase{"jump made of spawns",
                   [] {
                       // Stretches and moves over the same time, so both halves of the spawn end
                       // on one step.
                       auto together = [](double d, float sx, float sy, float dy) {
                           return Spawn::create(ScaleTo::create(d, sx, sy),
                                                MoveBy::create(d, Vec2(0, dy)));
                       };
                       // The steps are not whole frames: 0.13 s is 7.8 frames. Time left over in a
                       // frame must pass to the next step, giving 0.85 s or 51 frames in total;
                       // rounding each step up would take 54. The vertical moves -30 + 70 - 70 +
                       // 30 cancel out, so y returns to 200.
                       return Sequence::create(together(0.13, 1.05f, 0.9f, -30),
                                               together(0.17, 1, 1, 70),
                                               ScaleTo::create(0.14, 1.03f, 0.95f),
                                               together(0.29, 1.03f, 0.85f, -70),
                                               together(0.12, 1, 1, 30));
                   },
                   at(320, 200), 51, at(320, 200)}),
    [](const ::testing::TestParamInfo<TimingCase>& info) {
        // gtest allows just letters, digits and underscores in these names, while the labels
        // contain spaces. Labels must stay distinct, because duplicate test names are rejected.
        return enginetest::caseLabel(info.param.label);
    });

using ActionCurveTest = EngineFixture;

TEST_F(ActionCurveTest, EasingShapesTheProgressBetweenTheEnds) {
    struct Curve {
        const char* label;
        RefPtr<ActionInterval> action;
        double expectedAtHalf;
    };
    // With p the share of time passed, ease in gives p^rate and ease out p^(1/rate). At p = 0.5
    // that is 0.5^2 = 0.25, so 25, and 0.5^(1/1.5), about 0.63, so 63. Ease in-out is symmetric
    // and passes 50 like the linear move, which this check alone could not tell apart from it.
    const Curve curves[] = {
        {"linear", MoveTo::create(1.0, Vec2(100, 0)), 50.0},
        {"ease out 1.5", EaseOut::create(MoveTo::create(1.0, Vec2(100, 0)), 1.5f),
         100.0 * std::pow(0.5, 1.0 / 1.5)},
        {"ease in 2", EaseIn::create(MoveTo::create(1.0, Vec2(100, 0)), 2.0f), 25.0},
        {"ease in-out 2", EaseInOut::create(MoveTo::create(1.0, Vec2(100, 0)), 2.0f), 50.0},
    };
    for (const Curve& curve : curves) {
        // A new node for each curve, so that each move starts from x = 0.
        RefPtr<Node> node = Node::create();
        scene()->addChild(node);
        node->runAction(curve.action);
        driver().runFrames(30);
        EXPECT_NEAR(node->getPositionX(), curve.expectedAtHalf, 1e-3) << curve.label;
        driver().runFrames(30);
        EXPECT_EQ(node->getPositionX(), 100.0f) << curve.label;
    }
}

TEST_F(ActionCurveTest, JumpPeaksHalfwayAndMovesAlongTheWay) {
    RefPtr<Node> node = Node::create();
    node->setPosition(10, 0);
    scene()->addChild(node);
    node->runAction(JumpBy::create(1.0, Vec2(60, 0), 80, 1));
    driver().runFrames(30);
    // Half of 60 frames: x is 10 + 60 / 2 = 40, and a single jump is at its full height of 80.
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 80, 1e-3);
}

// Movement made by someone else during a MoveBy is kept (the cage scrolls under a walking
// hamster's parent; two moves on one node add up).
TEST_F(ActionCurveTest, MoveByKeepsMovementMadeMeanwhile) {
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    node->runAction(MoveBy::create(0.5, Vec2(30, 0)));
    node->runAction(MoveBy::create(0.5, Vec2(0, 20)));
    driver().runFrames(15);
    // Both moves are half done here, so x goes from 15 to 115 and the remaining 15 make 130. A
    // move that set start plus progress would throw the 100 away and end at 30.
    node->setPositionX(node->getPositionX() + 100);
    driver().runFrames(15);
    EXPECT_NEAR(node->getPositionX(), 130, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
}

TEST_F(ActionCurveTest, RepeatForeverKeepsExactRoundsAndCallsOncePerRound) {
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    int rounds = 0;
    node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.25, Vec2(10, 0)),
                                                           MoveBy::create(0.25, Vec2(-10, 0)),
                                                           CallFunc::create([&] { ++rounds; }))));
    // A round is 0.25 + 0.25 s, 30 frames, so 3000 frames hold exactly 100 rounds. If a round lost
    // even a little time at its end, the last callback would come too late to be counted.
    driver().runFrames(30 * 100);
    EXPECT_EQ(rounds, 100);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionCurveTest, CallbacksInASequenceFireOnTheirFrame) {
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    std::vector<long> firedAt;
    // The first callback runs in frame 1, before the delay has used any time. The 0.5 s delay ends
    // in frame 30, where two neighbouring callbacks fire together, and the 0.1 s delay ends six
    // frames later, in frame 36.
    node->runAction(Sequence::create(
        CallFunc::create([&] { firedAt.push_back(driver().getFrames()); }), DelayTime::create(0.5),
        CallFunc::create([&] { firedAt.push_back(driver().getFrames()); }),
        CallFunc::create([&] { firedAt.push_back(driver().getFrames()); }), DelayTime::create(0.1),
        CallFunc::create([&] { firedAt.push_back(driver().getFrames()); })));
    driver().runFrames(60);
    // getFrames() counts frames completed, so the callback of frame n reads n - 1.
    EXPECT_EQ(firedAt, (std::vector<long>{0, 29, 29, 35}));
}

// The press feedback of a button stops a running tagged scale action and starts another.
TEST_F(ActionCurveTest, TaggedActionsCanBeFoundAndStoppedMidway) {
    constexpr int kPressTag = 4321;
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    RefPtr<Action> press = ScaleTo::create(0.05, 0.9f);
    press->setTag(kPressTag);
    node->runAction(press);
    EXPECT_EQ(node->getActionByTag(kPressTag), press.get());
    driver().step();
    // One of three frames is done, so the scale is about 0.967.
    const float halfway = node->getScale();
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.9f);
    node->stopActionByTag(kPressTag);
    EXPECT_EQ(node->getActionByTag(kPressTag), nullptr);
    driver().runFrames(5);
    // Stopping leaves the scale where it was, neither finishing the action nor undoing it.
    EXPECT_EQ(node->getScale(), halfway);

    // Reuses the tag, which is free again after the stop, and scales from the halfway value, so
    // the button would not jump. 0.05 s is 3 frames.
    RefPtr<Action> release = ScaleTo::create(0.05, 1.0f);
    release->setTag(kPressTag);
    node->runAction(release);
    driver().runFrames(3);
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getActionByTag(kPressTag), nullptr);  // done actions are gone
}

// The petting wobble repeats 2^30 times, in effect until stopped.
TEST_F(ActionCurveTest, AHugeRepeatRunsUntilStopped) {
    constexpr int kWobbleTag = 3;
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    // The repeat would last 0.4 s times 2^30, about 4.3e8 s. Floats of that size lie 32 s apart,
    // so progress measured as a float over the whole length could not resolve a single frame.
    RefPtr<Action> wobble = Sequence::create(
        ScaleTo::create(0.2, 0.95f, 1.2f),
        Repeat::create(Sequence::create(RotateBy::create(0.1, -4), RotateBy::create(0.2, 8),
                                        RotateBy::create(0.1, -4)),
                       1u << 30));
    wobble->setTag(kWobbleTag);
    node->runAction(wobble);
    // 600 frames are 10 s: 12 for the scaling, then 24.5 rounds of wobble. The angle swings
    // between -4 and 4, and the extra 0.001 allows for rounding. ASSERT ends the test at the first
    // bad frame instead of reporting hundreds.
    for (int i = 0; i < 600; ++i) {
        driver().step();
        ASSERT_LE(std::fabs(node->getRotation()), 4.001f);
    }
    // The scaling finished long ago and must keep its end value while the sequence is still in its
    // second step.
    EXPECT_EQ(node->getScaleY(), 1.2f);
    EXPECT_NE(node->getActionByTag(kWobbleTag), nullptr);
    node->stopActionByTag(kWobbleTag);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace
