/*
 * Exercises scene-graph nodes inside a headless fixture: draw and touch order, lookup and removal,
 * lifetime, pausing, lifecycle callbacks, coordinate conversion and opacity. Small node subclasses
 * write their names into a vector owned by the test, and the tests compare that vector, joined
 * into one string, with the expected order. The driver advances frames by hand, so the effects of
 * drawing, timers, actions and deferred release can be checked after a known number of steps. Two
 * tables of cases drive the ordering and geometry tests.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CaseLabel.h"
#include "EngineFixture.h"
#include "engine/action/MoveBy.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using enginetest::EngineFixture;
using enginetest::Probe;
using NodeTest = EngineFixture;

// Paints nothing; notes its name when drawn.
class Recorder : public Node {
public:
    // The node keeps only the pointer to drawn, so the vector must outlive it. The constructor is
    // private because draw() uses that pointer unchecked, and this is where it gets set.
    static RefPtr<Recorder> create(const std::string& name, std::vector<std::string>* drawn) {
        RefPtr<Recorder> node(new Recorder());
        node->setName(name);
        node->drawn_ = drawn;
        node->setContentSize(engine::Size(640, 1136));
        return node;
    }
    void draw(engine::Renderer&, const engine::AffineTransform&) override {
        drawn_->push_back(getName());
    }

private:
    Recorder() = default;
    std::vector<std::string>* drawn_ = nullptr;
};

class NullRenderer : public engine::Renderer {};

// Puts single spaces between the names, so {"a", "b"} becomes "a b" and an empty list becomes "".
// Names used with it should contain no spaces, or the result would be ambiguous.
std::string joined(const std::vector<std::string>& names) {
    std::ostringstream out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        out << (i ? " " : "") << names[i];
    }
    return out.str();
}

// One scene to build and the order it should draw in, with names separated by spaces as joined()
// writes them. There is no field for touch order, because the test derives it from what was drawn.
struct OrderCase {
    const char* label;
    std::vector<std::pair<std::string, int>> added;      // name, z, in insertion order
    std::vector<std::pair<std::string, int>> reordered;  // setLocalZOrder afterwards
    const char* drawOrder;
};

class DrawAndTouchOrderTest : public EngineFixture,
                              public ::testing::WithParamInterface<OrderCase> {};

// Children draw by z-order, equal z in insertion order (a re-ordered node goes after the
// others of its new z), and touches reach them in exactly the reverse order.
TEST_P(DrawAndTouchOrderTest, FollowsZOrderThenArrival) {
    const OrderCase& c = GetParam();
    std::vector<std::string> drawn;
    std::vector<std::string> touched;
    for (const auto& [name, z] : c.added) {
        RefPtr<Recorder> node = Recorder::create(name, &drawn);
        scene()->addChild(node, z);
        auto listener = engine::EventListenerTouchOneByOne::create();
        // The name is copied through an init-capture because C++17 does not let a lambda capture a
        // structured binding directly. Returning false leaves the touch unclaimed, so the list can
        // collect every node's name and not just the topmost one.
        listener->onTouchBegan = [&touched, name = name](engine::Touch*, engine::Event*) {
            touched.push_back(name);
            return false;
        };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(listener, node);
    }
    // Re-ordering comes after the listeners are registered, so touch order has to follow the
    // current z values and not the order of registration.
    for (const auto& [name, z] : c.reordered) {
        scene()->getChildByName(name)->setLocalZOrder(z);
    }

    NullRenderer renderer;
    engine::Director::getInstance()->setRenderer(&renderer);
    // The frame has to be stepped before the touch is compared, since drawing fills the list from
    // which the expected touch order is made.
    driver().step();
    driver().touchBegan(Vec2(100, 100));

    EXPECT_EQ(joined(drawn), c.drawOrder) << c.label;
    // Reversing the recorded draw order ties the two orders together: a drawing of "b c a" demands
    // touches in the order "a c b".
    std::vector<std::string> expectedTouch(drawn.rbegin(), drawn.rend());
    EXPECT_EQ(joined(touched), joined(expectedTouch)) << c.label;
}

// In the case with negatives, b and e share -1 and come first in insertion order, then d at 0,
// then a and c at 1. In the case re-ordered across, a drops from 5 to 1 and c from 4 to 2 while b
// stays at 3, which gives "a c b".
INSTANTIATE_TEST_SUITE_P(
    Orders, DrawAndTouchOrderTest,
    ::testing::Values(
        OrderCase{"equal z keeps insertion order", {{"a", 0}, {"b", 0}, {"c", 0}}, {}, "a b c"},
        OrderCase{"descending z", {{"a", 2}, {"b", 1}, {"c", 0}}, {}, "c b a"},
        OrderCase{"mixed with negatives",
                  {{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}, {"e", -1}},
                  {},
                  "b e d a c"},
        OrderCase{"re-ordering to the same z moves to the end",
                  {{"a", 0}, {"b", 0}, {"c", 0}},
                  {{"a", 0}},
                  "b c a"},
        OrderCase{
            "re-ordering across", {{"a", 5}, {"b", 3}, {"c", 4}}, {{"a", 1}, {"c", 2}}, "a c b"},
        OrderCase{"large tag-like z values",
                  {{"popup", 10000000}, {"menu", 100000}, {"cage", 0}},
                  {},
                  "cage menu popup"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name and needs
        // each name to be unique within the suite, so labels must stay distinct after this
        // conversion.
        return enginetest::caseLabel(info.param.label);
    });

// A child's z counts only among its siblings and against its parent. B at 0 draws before A at 1,
// and B1 follows B at once although its 5 is higher than A's 1. A1 at -1 comes before A itself,
// while A2 at 0 comes after it.
TEST_F(NodeTest, NestedChildrenBelowZeroDrawBeforeTheirParent) {
    std::vector<std::string> drawn;
    std::vector<std::string> touched;
    auto a = Recorder::create("A", &drawn);
    auto b = Recorder::create("B", &drawn);
    scene()->addChild(a, 1);
    scene()->addChild(b, 0);
    a->addChild(Recorder::create("A1", &drawn), -1);
    a->addChild(Recorder::create("A2", &drawn), 0);
    b->addChild(Recorder::create("B1", &drawn), 5);
    auto hidden = Recorder::create("H", &drawn);
    hidden->setVisible(false);
    hidden->addChild(Recorder::create("H1", &drawn));
    scene()->addChild(hidden, 9);

    NullRenderer renderer;
    engine::Director::getInstance()->setRenderer(&renderer);
    driver().step();
    EXPECT_EQ(joined(drawn), "B B1 A1 A A2");  // hidden nodes and their children not drawn
}

TEST_F(NodeTest, ChildLookupAndRemoval) {
    auto parent = Node::create();
    scene()->addChild(parent);
    auto first = Node::create();
    parent->addChild(first, 0, 7);
    auto second = Node::create();
    parent->addChild(second, 0, "second");
    EXPECT_EQ(parent->getChildByTag(7), first.get());
    EXPECT_EQ(parent->getChildByName("second"), second.get());
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("nope"), nullptr);
    EXPECT_EQ(first->getScene(), scene());

    // Counting from here separates two kinds of failed removal: removing a node that has no parent
    // must stay silent, while asking for an unknown tag must add exactly one line.
    const std::size_t linesBefore = logLines().size();
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 1);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FALSE(first->isRunning());
    first->removeFromParent();  // a second removal does nothing
    parent->removeChild(first);
    EXPECT_EQ(logLines().size(), linesBefore);
    parent->removeChildByTag(7);  // a tag that is not there: one log line, nothing else
    EXPECT_EQ(logLines().size(), linesBefore + 1);
    EXPECT_EQ(parent->getChildrenCount(), 1);
}

TEST_F(NodeTest, AddingWhatCannotBeAddedLogsAndChangesNothing) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    scene()->addChild(child);  // already has a parent
    EXPECT_EQ(child->getParent(), parent.get());
    child->addChild(parent);  // would make a cycle
    EXPECT_EQ(parent->getParent(), nullptr);
    parent->addChild(nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1);
    // One line for each of the three refused adds; the valid add at the start logs nothing.
    EXPECT_EQ(logLines().size(), 3u);
}

TEST_F(NodeTest, RemovedNodeLivesUntilTheFrameEndsUnlessHeld) {
    bool destroyed = false;
    // No reference is kept here, so after the removal only the engine's own deferred release keeps
    // the probe alive until the step finishes.
    scene()->addChild(Probe::create(&destroyed), 0, 1);
    scene()->removeChildByTag(1);
    EXPECT_FALSE(destroyed);
    driver().step();
    EXPECT_TRUE(destroyed);

    bool heldDestroyed = false;
    RefPtr<Probe> held = Probe::create(&heldDestroyed);
    scene()->addChild(held);
    held->removeFromParent();
    driver().step();
    EXPECT_FALSE(heldDestroyed);
    // The held probe has already outlived its frame, so dropping the last reference destroys it at
    // once, without another step.
    held = nullptr;
    EXPECT_TRUE(heldDestroyed);
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndReaddingResumes) {
    auto node = Node::create();
    scene()->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    // Sixty units in one second is one unit per 1/60 s frame, so the position can be read as the
    // number of frames the action has run.
    node->runAction(engine::MoveBy::create(1.0, Vec2(60, 0)));
    driver().runFrames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);

    // Passing false keeps the timer and the action with the node but stops them while it is out of
    // the scene. The next ten frames therefore change nothing, and after re-adding both carry on
    // from 10 to 15 without catching up.
    node->removeFromParentAndCleanup(false);
    driver().runFrames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);

    scene()->addChild(node);
    driver().runFrames(5);
    EXPECT_EQ(ticks, 15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);

    node->removeFromParent();  // with cleanup: gone for good
    // The node goes back into the scene so that it is running again; otherwise a timer that was
    // merely paused would look the same as one that was dropped.
    scene()->addChild(node);
    driver().runFrames(5);
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// What a node does before it is in a running scene waits; a node marked running by hand
// (a manager kept outside the scenes) runs its callbacks.
TEST_F(NodeTest, NodesOutsideTheRunningSceneStandStillUnlessMarkedRunning) {
    auto detached = Node::create();
    int ticks = 0;
    detached->schedule([&](float) { ++ticks; }, "tick");
    detached->runAction(engine::MoveBy::create(1.0, Vec2(60, 0)));
    driver().runFrames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(detached->getPositionX(), 0);

    // Entering by hand starts what was set up earlier. The three idle frames are not made up for,
    // so three more frames give 3 ticks and 3 units.
    detached->onEnter();
    driver().runFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_FLOAT_EQ(detached->getPositionX(), 3);
    // Balances the onEnter() call above, since no scene will do it for a node that was never added
    // to one.
    detached->onExit();
}

// Logs each lifecycle callback before handing it to the base class. That order matters, because
// the base call may go on to the children, and logging after it could put them ahead of their
// parent. The log pointer is used unchecked, so nodes must be made through create().
struct LifecycleNode : public Node {
    static RefPtr<LifecycleNode> create(const std::string& name, std::vector<std::string>* log) {
        RefPtr<LifecycleNode> node(new LifecycleNode());
        node->setName(name);
        node->log_ = log;
        return node;
    }
    void onEnter() override {
        log_->push_back(getName() + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_->push_back(getName() + ".enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        log_->push_back(getName() + ".exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        log_->push_back(getName() + ".exit");
        Node::onExit();
    }
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(NodeTest, LifecycleReachesTheWholeSubtreeInOrder) {
    std::vector<std::string> events;
    auto parent = LifecycleNode::create("P", &events);
    parent->addChild(LifecycleNode::create("C", &events));
    EXPECT_TRUE(events.empty());  // nothing happens outside a running scene

    scene()->addChild(parent);
    // The whole subtree finishes one phase before the next begins: C has entered before P is told
    // that the transition is done.
    EXPECT_EQ(joined(events), "P.enter C.enter P.enterDone C.enterDone");
    events.clear();

    parent->addChild(LifecycleNode::create("late", &events));  // joins a running parent
    EXPECT_EQ(joined(events), "late.enter late.enterDone");
    events.clear();

    parent->removeFromParent();
    // Leaving also goes phase by phase and parent first, with C before late because it was added
    // earlier.
    EXPECT_EQ(joined(events), "P.exitStart C.exitStart late.exitStart P.exit C.exit late.exit");
}

// One node inside one parent, with the results expected of it. Rotation is in degrees, clockwise
// when positive. expectedWorld includes the parent's transform, but expectedBox is in the parent's
// own coordinates, so moving or scaling the parent leaves the box as it was.
struct GeometryCase {
    const char* label;
    Vec2 parentPosition;
    float parentScale;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY;
    float rotation;
    Vec2 localPoint;
    Vec2 expectedWorld;
    engine::Rect expectedBox;
};

class NodeGeometryTest : public EngineFixture,
                         public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(NodeGeometryTest, ConversionsAndBoundingBoxHonourTheTransform) {
    const GeometryCase& c = GetParam();
    auto parent = Node::create();
    parent->setPosition(c.parentPosition);
    parent->setScale(c.parentScale);
    scene()->addChild(parent);
    auto node = Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    parent->addChild(node);

    const Vec2 world = node->convertToWorldSpace(c.localPoint);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3) << c.label;
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3) << c.label;
    // Converting the computed world point back must return the starting point, which checks the
    // inverse transform without a second column of expected values.
    const Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.localPoint.x, 1e-3) << c.label;
    EXPECT_NEAR(back.y, c.localPoint.y, 1e-3) << c.label;
    const engine::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), c.expectedBox.getMinX(), 1e-3) << c.label;
    EXPECT_NEAR(box.getMinY(), c.expectedBox.getMinY(), 1e-3) << c.label;
    EXPECT_NEAR(box.size.width, c.expectedBox.size.width, 1e-3) << c.label;
    EXPECT_NEAR(box.size.height, c.expectedBox.size.height, 1e-3) << c.label;
    // The anchor-relative pair is checked as a round trip only: the point (3, 4) goes out to world
    // space and must come back.
    const Vec2 fromAnchor = node->convertToNodeSpaceAR(node->convertToWorldSpaceAR(Vec2(3, 4)));
    EXPECT_NEAR(fromAnchor.x, 3, 1e-3) << c.label;
    EXPECT_NEAR(fromAnchor.y, 4, 1e-3) << c.label;
}

// The node measures 100 by 50. With a centred anchor at (100, 100) its corner lies at 100 - 50 =
// 50 and 100 - 25 = 75. Mirrored, the left edge is 50 left of the anchor and flips to 50 right of
// it, at 150. In the scaled parent, (100, 50) moves by (10, 10) to (110, 60), halves to (55, 30)
// and shifts by (200, 300) to (255, 330).
INSTANTIATE_TEST_SUITE_P(
    Transforms, NodeGeometryTest,
    ::testing::Values(
        GeometryCase{
            "plain", {0, 0}, 1, {10, 20}, {0, 0}, 1, 1, 0, {0, 0}, {10, 20}, {10, 20, 100, 50}},
        GeometryCase{"centred anchor",
                     {0, 0},
                     1,
                     {100, 100},
                     {0.5f, 0.5f},
                     1,
                     1,
                     0,
                     {0, 0},
                     {50, 75},
                     {50, 75, 100, 50}},
        GeometryCase{"scaled about bottom centre",
                     {0, 0},
                     1,
                     {100, 0},
                     {0.5f, 0},
                     2,
                     2,
                     0,
                     {0, 0},
                     {0, 0},
                     {0, 0, 200, 100}},
        GeometryCase{"mirrored by negative scale",
                     {0, 0},
                     1,
                     {100, 0},
                     {0.5f, 0},
                     -1,
                     1,
                     0,
                     {0, 0},
                     {150, 0},
                     {50, 0, 100, 50}},
        GeometryCase{"quarter turn clockwise",
                     {0, 0},
                     1,
                     {0, 0},
                     {0, 0},
                     1,
                     1,
                     90,
                     {100, 0},
                     {0, -100},
                     {0, -100, 50, 100}},
        GeometryCase{"inside a moved, scaled parent",
                     {200, 300},
                     0.5f,
                     {10, 10},
                     {0, 0},
                     1,
                     1,
                     0,
                     {100, 50},
                     {255, 330},
                     {10, 10, 100, 50}}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) {
        return enginetest::caseLabel(info.param.label);
    });

TEST_F(NodeTest, OpacityCascadesOnlyWhenAsked) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    // Cascading is off until asked for, so the parent's 128 has no effect on the child yet.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // The two opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    // Cascading affects only the displayed value. The child's own setting survives, even under a
    // fully transparent parent.
    EXPECT_EQ(child->getOpacity(), 128);
}

}  // namespace
