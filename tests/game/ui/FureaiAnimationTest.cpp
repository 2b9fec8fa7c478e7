// The eight petting reactions: their tags, lengths, anchors and the state they leave the
// hamster in, the finished flag that keeps a second reaction from starting, and the draw from
// a hamster's petting row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/action/FiniteTimeAction.h"
#include "engine/scene/Node.h"
#include "game/ui/FureaiAnimation.h"
#include "game/ui/FureaiAnimationManager.h"
#include "game/ui/FureaiSteps.h"
#include "game/ui/JumpAnimation.h"
#include "support/GameFixture.h"

namespace {

using engine::RefPtr;

// The step of a 60 Hz game loop; elapsed times below are multiples of it.
constexpr double kFrame = 1.0 / 60.0;

// What one reaction must show. Lengths are whole milliseconds, so they can be compared exactly and
// kept in a set, which the test then matches against the lengths it has seen.
struct AnimationCase {
    int index;
    int tag;
    engine::Vec2 anchor;
    std::set<int> lengthsMs;  // empty: runs until stopped
};

// Googletest finds this operator through the type's namespace and uses it to print the parameter
// when a case fails.
std::ostream& operator<<(std::ostream& out, const AnimationCase& c) {
    return out << "animation " << c.index;
}

const AnimationCase kCases[] = {
    {0, 1, {0.5f, 0.0f}, {500, 600, 700, 800, 900, 1000}},
    {1, 2, {0.5f, 0.0f}, {500, 600, 700, 800, 900, 1000}},
    {2, 3, {0.5f, 0.0f}, {}},
    {3, 4, {0.5f, 0.0f}, {}},
    {4, 5, {0.5f, 0.5f}, {850}},
    {5, 6, {0.5f, 0.5f}, {250, 500, 750}},
    {6, 7, {0.5f, 0.5f}, {500, 1000}},
    {7, 8, {0.5f, 0.5f}, {1080}},
};

// Rounds rather than truncates, so a length stored just under a whole millisecond still gives the
// expected number.
int milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000.0)); }

// With a centred anchor the 200 x 160 box starts at (128, 104). A reaction that moves the anchor
// to the bottom centre must also move the position to (228, 104) to keep that box.
RefPtr<engine::Node> hamsterNode() {
    RefPtr<engine::Node> node = engine::Node::create();
    node->setContentSize(engine::Size(200.0f, 160.0f));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(228.0f, 184.0f);
    return node;
}

// Steps until the action is done (or `limit` seconds have passed); the seconds it took.
double runToEnd(engine::Action* action, double limit) {
    double elapsed = 0.0;
    // The limit ends the loop for actions that never finish. The count starts at zero for each
    // call, whatever steps the action has already had.
    while (!action->isDone() && elapsed < limit) {
        action->step(kFrame);
        elapsed += kFrame;
    }
    return elapsed;
}

// Compares bounding boxes instead of positions, because a reaction may leave another anchor behind
// with a matching position. Whole turns count as no rotation, so an end at 360 or 720 degrees
// passes.
void expectAtRest(engine::Node* node, const engine::Rect& before) {
    EXPECT_NEAR(node->getScaleX(), 1.0f, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), 1.0f, 1e-4f);
    EXPECT_NEAR(std::fmod(std::fabs(node->getRotation()), 360.0f), 0.0f, 1e-3f);
    const engine::Rect after = node->getBoundingBox();
    EXPECT_NEAR(after.origin.x, before.origin.x, 0.01f);
    EXPECT_NEAR(after.origin.y, before.origin.y, 0.01f);
}

class FureaiAnimationTest : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(FureaiAnimationTest, LastsItsLengthAndEndsAtRestWithItsFlagSet) {
    const AnimationCase& c = GetParam();
    FureaiAnimation* animation = FureaiAnimationManager::getInstance()->getAnimation(c.index);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->animTag(), c.tag);
    // A fixed seed makes whatever is drawn from the C library's drand48 family repeat from run to
    // run.
    srand48(7);
    std::set<int> seen;
    // Forty draws make a missing length unlikely: if six lengths are equally likely, the chance of
    // missing one is about 6 * (5/6)^40, or 0.4 percent.
    for (int draw = 0; draw < 40; ++draw) {
        RefPtr<engine::Node> node = hamsterNode();
        const engine::Rect before = node->getBoundingBox();
        RefPtr<engine::Action> action = animation->getAction();
        ASSERT_TRUE(action);
        EXPECT_EQ(action->getTag(), c.tag);
        // From the second draw on, the previous run has left the flag set, so this shows that
        // getAction clears it before the action even starts.
        EXPECT_FALSE(animation->isFinished());
        auto* timed = dynamic_cast<engine::FiniteTimeAction*>(action.get());
        ASSERT_NE(timed, nullptr);
        action->startWithTarget(node.get());
        // The anchor is read after one step, when the action has begun to act on the node. This
        // step is why elapsed starts at one frame further down.
        action->step(kFrame);
        EXPECT_EQ(node->getAnchorPoint(), c.anchor);

        if (c.lengthsMs.empty()) {
            // Pressed: still rocking long after the press, never finished on its own.
            runToEnd(action.get(), 3.0);
            EXPECT_FALSE(action->isDone());
            EXPECT_FALSE(animation->isFinished());
            // An endless action still reports a duration, here more than three years in seconds.
            EXPECT_GT(timed->getDuration(), 1e8);
            // The press must end before the release starts, or two actions would drive the same
            // node.
            action->stop();
            RefPtr<engine::Action> finish = animation->getFinishAction();
            ASSERT_TRUE(finish);
            EXPECT_EQ(finish->getTag(), c.tag);
            finish->startWithTarget(node.get());
            const double release = runToEnd(finish.get(), 1.0);
            // Twelve frames make 0.2 s, and rounding can cost a thirteenth, about 0.217 s. The
            // upper bound of 0.225 s allows that one and no more.
            EXPECT_GE(release, 0.2 - 1e-9);
            EXPECT_LT(release, 0.2 + kFrame * 1.5) << "the release takes 0.2 s";
            EXPECT_TRUE(animation->isFinished());
            EXPECT_NEAR(node->getScaleX(), 1.0f, 1e-4f);
            EXPECT_NEAR(node->getRotation(), 0.0f, 1e-4f);
            // There is no length to draw here, so one round is enough.
            break;
        }
        const int length = milliseconds(timed->getDuration());
        EXPECT_EQ(c.lengthsMs.count(length), 1u) << "length " << length << " ms";
        seen.insert(length);
        // A timed reaction ends by itself and has no separate release action.
        EXPECT_EQ(animation->getFinishAction(), nullptr);
        // A frame or so short of the end the flag is still clear.
        double elapsed = kFrame;
        // Stops one frame early. For 0.5 s it ends at 29 frames, 0.483 s, because a thirtieth
        // would pass the bound of 0.492 s. Half a frame of slack keeps rounding from adding that
        // last step.
        while (elapsed + kFrame < timed->getDuration() - kFrame / 2.0) {
            action->step(kFrame);
            elapsed += kFrame;
        }
        EXPECT_FALSE(action->isDone());
        EXPECT_FALSE(animation->isFinished());
        runToEnd(action.get(), 5.0);
        EXPECT_TRUE(animation->isFinished());
        expectAtRest(node.get(), before);
    }
    if (!c.lengthsMs.empty()) {
        // Unexpected lengths already failed above; this catches expected ones that never came up.
        EXPECT_EQ(seen, c.lengthsMs) << "every length is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(EightReactions, FureaiAnimationTest, ::testing::ValuesIn(kCases));

TEST(FureaiStepsTest, TheSquashOfABoundIsTwoFifthsOfItAtMostAQuarterSecond) {
    const struct {
        double total;
        int firstMs;
    } cases[] = {{0.5, 200}, {0.6, 240}, {0.7, 250}, {1.0, 250}};
    for (const auto& c : cases) {
        // Two fifths of 0.6 s is 240 ms, but of 0.7 s it would be 280 ms, so the cap of 250 ms
        // applies from 0.625 s upwards. The rest takes what remains, keeping the total unchanged.
        const FureaiSteps::BoundTimes times = FureaiSteps::boundTimesFor(c.total);
        EXPECT_EQ(milliseconds(times.first), c.firstMs) << c.total;
        EXPECT_EQ(milliseconds(times.first + times.rest), milliseconds(c.total)) << c.total;
    }
}

class FureaiAnimationDrawTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Hamster 5: [4, 4, 5] from friendliness 0, [1, 9, -1, 7] from 50; nothing else.
        writeDataFile("freai_data_list.txt",
                      joinLines({petRow(51, 5, 0, "4,4,5"), petRow(52, 5, 50, "1,9,-1,7")}));
        reloadMasterData();
    }
    // Builds one tab-separated row. The hamster, threshold and animation list vary; the columns
    // between are fixed filler that keeps the list in the last place.
    static std::string petRow(int id, int hamster, int threshold, const std::string& anims) {
        return std::to_string(id) + "\t" + std::to_string(hamster) + "\t" +
               std::to_string(threshold) +
               "\tt\tf1.png\t0.5\t0\thi\t1\ta\t2\tb\t3\tc\tt2\t0\tbye\t" + anims;
    }
};

TEST_F(FureaiAnimationDrawTest,
       TheRowOfTheFriendlinessNamesTheAnimationsATwiceListedOneTwiceAsLikely) {
    FureaiAnimationManager* manager = FureaiAnimationManager::getInstance();
    // 49 is one below the second threshold, so the first row still applies. The duplicate 4 stays
    // in the list as a second entry, which is what doubles its chance below.
    const std::vector<FureaiAnimation*> low = manager->getAnimationList(5, 49);
    ASSERT_EQ(low.size(), 3u);
    EXPECT_EQ(low[0], manager->getAnimation(4));
    EXPECT_EQ(low[1], manager->getAnimation(4));
    EXPECT_EQ(low[2], manager->getAnimation(5));

    int jumps = 0;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        FureaiAnimation* drawn = manager->getRandomAnimation(5, 10);
        ASSERT_TRUE(drawn == manager->getAnimation(4) || drawn == manager->getAnimation(5));
        jumps += drawn == manager->getAnimation(4) ? 1 : 0;
    }
    // The spread of this share over 3000 draws is about 0.009, so the tolerance is roughly three
    // and a half times that.
    EXPECT_NEAR(static_cast<double>(jumps) / kDraws, 2.0 / 3.0, 0.03);

    // Indices outside 0-7 are left out; a hamster without a row has nothing to draw.
    const std::vector<FureaiAnimation*> high = manager->getAnimationList(5, 50);
    // A friendliness equal to the threshold already selects the row, and [1, 9, -1, 7] shrinks to
    // 1 and 7 in their listed order.
    ASSERT_EQ(high.size(), 2u);
    EXPECT_EQ(high[0], manager->getAnimation(1));
    EXPECT_EQ(high[1], manager->getAnimation(7));
    EXPECT_TRUE(manager->getAnimationList(6, 100).empty());
    EXPECT_EQ(manager->getRandomAnimation(6, 100), nullptr);
}

TEST(FureaiAnimationSharedTest, AStoppedReactionStaysUnfinishedUntilItIsStartedAgain) {
    FureaiAnimation* jump = FureaiAnimationManager::getInstance()->getAnimation(4);
    ASSERT_NE(dynamic_cast<JumpAnimation*>(jump), nullptr);
    RefPtr<engine::Node> node = hamsterNode();
    RefPtr<engine::Action> first = jump->getAction();
    first->startWithTarget(node.get());
    // 0.3 s is well inside the 850 ms jump, so the action is cut off before it could set the flag.
    runToEnd(first.get(), 0.3);
    first->stop();
    EXPECT_FALSE(jump->isFinished());
    // Both actions come from the same shared animation object, so its flag must follow the new run
    // and not be held back by the stopped one.
    RefPtr<engine::Action> second = jump->getAction();
    second->startWithTarget(node.get());
    runToEnd(second.get(), 5.0);
    EXPECT_TRUE(jump->isFinished());
}

}  // namespace
