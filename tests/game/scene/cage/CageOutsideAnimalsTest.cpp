/*
 * Plays the scenery outside the cage window against a bare layer, without opening a cage screen.
 * One part samples the big cat's looping movements at chosen moments, checks that an absent cat
 * does nothing, and checks how the cat shifts when the cage is dragged. The other part follows a
 * bird and the cat that scares it off through waiting, flight and removal. The random draw that
 * decides on the cat's presence is steered by picking a seed, and time runs forward through
 * runUntil(), which takes times counted from the start of the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/scene/cage/CageOutsideAnimals.h"
#include "support/ShopFixture.h"

namespace {

using Animals = CageOutsideAnimals;

class CageOutsideAnimalsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        engine::Scene* scene = runEmptyScene();
        engine::RefPtr<engine::LayerColor> layer =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 1920.0f, 1136.0f);
        // A plain pointer is enough, because the scene holds the layer once it is added and
        // outlives the local RefPtr.
        cageLayer_ = layer.get();
        scene->addChild(layer);
    }
    // The next lrand48 draw of the game is odd (or even).
    static void nextDrawIsOdd(bool odd) {
        // Tries seeds from 1 upwards until the first draw has the wanted parity. The trial uses up
        // that draw, so the seed is set again to put it back. Nothing else may call lrand48()
        // between this and the code under test.
        for (long seed = 1;; ++seed) {
            srand48(seed);
            if ((lrand48() % 2 == 1) == odd) {
                srand48(seed);
                return;
            }
        }
    }
    engine::Node* catLayer() const { return cageLayer_->getChildByTag(Animals::kCatLayerTag); }
    // The lookups build on each other, cat layer to body layer to part, and each passes a null on,
    // so a missing layer ends in a failed ASSERT and not in a crash.
    engine::Node* bodyLayer() const {
        return catLayer() ? catLayer()->getChildByTag(Animals::kCatBodyLayerTag) : nullptr;
    }
    engine::Node* catPart(int tag) const {
        return bodyLayer() ? bodyLayer()->getChildByTag(tag) : nullptr;
    }
    // Takes a point in time, not a duration: after 1.5, a call with 2.5 runs one second. Times
    // must not decrease, and time run directly through the driver is not counted.
    void runUntil(double seconds) {
        driver().runSeconds(seconds - elapsed_);
        elapsed_ = seconds;
    }

    engine::Node* cageLayer_ = nullptr;
    double elapsed_ = 0.0;
};

TEST_F(CageOutsideAnimalsTest, ThePresentCatsFiveLoopsKeepTheirTimesAndStartAgain) {
    // An odd draw brings the cat and an even one leaves it absent, as the next test shows.
    nextDrawIsOdd(true);
    Animals::buildNuko(cageLayer_, 2);
    ASSERT_NE(bodyLayer(), nullptr);
    for (int tag : {Animals::kHeadTag, Animals::kBodyTag, Animals::kRightHandTag,
                    Animals::kLeftHandTag, Animals::kTailTag}) {
        ASSERT_NE(catPart(tag), nullptr) << tag;
        // Nodes turn about their anchor, here the middle of the part close to its lower edge. A
        // different anchor would keep the angles below right but swing the picture about another
        // point.
        EXPECT_EQ(catPart(tag)->getAnchorPoint(), engine::Vec2(0.5f, 0.1f));
    }
    // Read before any time passes, as the paw's height is compared with its start and not with a
    // fixed coordinate.
    const float handY = catPart(Animals::kRightHandTag)->getPositionY();
    // Samples taken while each loop rests, in its first pass and one pass later (head 30.5 s,
    // body 153.1 s, right paw 59.4 s, left paw 65.4 s, tail 10.3 s a pass).
    enum What { BODY_Y, ROTATION, HAND_Y };
    // For BODY_Y the tag serves the failure message only, since the value is read from the body
    // layer itself.
    struct Sample {
        double at;
        int tag;
        What what;
        float expected;
    };
    // The loops have different lengths and drift apart, so their samples are interleaved by time.
    // A second pass is written as loop length plus offset: the tail at 10.3 + 1.5 = 11.8 s must
    // again stand at 15, as at 1.5 s.
    const Sample samples[] = {
        {1.5, Animals::kTailTag, ROTATION, 15},
        {2.5, Animals::kHeadTag, ROTATION, 15},
        {2.75, Animals::kTailTag, ROTATION, -15},
        {4.5, Animals::kHeadTag, ROTATION, -15},
        {7.0, Animals::kRightHandTag, HAND_Y, 0},
        {10.3 + 1.5, Animals::kTailTag, ROTATION, 15},
        {10.3 + 2.75, Animals::kTailTag, ROTATION, -15},
        {15.0, Animals::kCatBodyLayerTag, BODY_Y, -500},
        {30.5 + 2.5, Animals::kHeadTag, ROTATION, 15},
        {30.5 + 4.5, Animals::kHeadTag, ROTATION, -15},
        {40.0, Animals::kRightHandTag, ROTATION, -15},
        {40.0, Animals::kLeftHandTag, ROTATION, 15},
        {45.0, Animals::kCatBodyLayerTag, BODY_Y, 200},
        {48.9, Animals::kRightHandTag, ROTATION, 15},
        {57.0, Animals::kRightHandTag, ROTATION, 0},
        {60.0, Animals::kLeftHandTag, ROTATION, 0},
        {76.0, Animals::kCatBodyLayerTag, BODY_Y, 150},
        {59.4 + 40.0, Animals::kRightHandTag, ROTATION, -15},
        {100.0, Animals::kCatBodyLayerTag, BODY_Y, 200},
        {65.4 + 40.0, Animals::kLeftHandTag, ROTATION, 15},
        {125.0, Animals::kCatBodyLayerTag, BODY_Y, 150},
        {148.0, Animals::kCatBodyLayerTag, BODY_Y, 0},
        {153.1 + 15.0, Animals::kCatBodyLayerTag, BODY_Y, -500},
        {153.1 + 45.0, Animals::kCatBodyLayerTag, BODY_Y, 200},
    };
    for (const Sample& s : samples) {
        // Time cannot run backwards, so a new sample must be inserted in order. Equal times are
        // allowed, as for the two paws at 40 s.
        ASSERT_GE(s.at, elapsed_) << "samples in time order";
        SCOPED_TRACE(testing::Message() << "t=" << s.at << " tag " << s.tag);
        runUntil(s.at);
        switch (s.what) {
            case BODY_Y:
                EXPECT_NEAR(bodyLayer()->getPositionY(), s.expected, 0.01f);
                break;
            case ROTATION:
                EXPECT_NEAR(catPart(s.tag)->getRotation(), s.expected, 0.01f);
                break;
            case HAND_Y:
                EXPECT_NEAR(catPart(s.tag)->getPositionY() - handY, s.expected, 0.01f);
                break;
        }
    }
}

TEST_F(CageOutsideAnimalsTest, AnAbsentCatStaysOutOfSightAndStill) {
    nextDrawIsOdd(false);
    Animals::buildNuko(cageLayer_, 0);
    ASSERT_NE(bodyLayer(), nullptr);
    EXPECT_FLOAT_EQ(bodyLayer()->getPositionY(), Animals::kAbsentCatY);
    runUntil(60.0);
    EXPECT_FLOAT_EQ(bodyLayer()->getPositionY(), Animals::kAbsentCatY);
    // An unchanged position covers just the 60 s played. Having no running actions shows that no
    // movement is pending for later either.
    EXPECT_EQ(bodyLayer()->getNumberOfRunningActions(), 0);
    for (const auto& part : bodyLayer()->getChildren()) {
        EXPECT_EQ(part->getNumberOfRunningActions(), 0) << part->getTag();
        EXPECT_FLOAT_EQ(part->getRotation(), 0.0f);
    }
}

TEST_F(CageOutsideAnimalsTest, TheCatDriftsAtHalfTheSpeedOfTheCage) {
    // No seed is needed here, because the cat layer is built for a present and for an absent cat
    // alike.
    Animals::buildNuko(cageLayer_, 1);
    ASSERT_NE(catLayer(), nullptr);
    EXPECT_FLOAT_EQ(catLayer()->getPositionX(), 320.0f);
    cageLayer_->setPositionX(-640.0f);
    // Is given only the layer, so the cage's new position has to be set before the call. Half of
    // the 640 is added back: 320 + 320 = 640.
    Animals::onMoveScreen(cageLayer_);
    // 320 further right within the cage layer: 320 to the left on screen.
    EXPECT_FLOAT_EQ(catLayer()->getPositionX(), 640.0f);
    EXPECT_FLOAT_EQ(catLayer()->convertToWorldSpace(engine::Vec2::ZERO).x, 0.0f);
}

TEST_F(CageOutsideAnimalsTest, ACatOutsideWaitsThenScaresTheBirdAway) {
    const engine::Vec2 start(398, 894);
    const engine::Vec2 target(216, 1100);
    // The left side gets a cat that waits 3 s, the right side none, so one test shows both the
    // flight and the bird left in peace.
    Animals::createBgAnimationsCatAndBird(cageLayer_, start, target, {432, 808}, true, true, 3.0f,
                                          Animals::kLeftBirdTag, Animals::kLeftCatTag);
    Animals::createBgAnimationsCatAndBird(cageLayer_, {1604, 894}, {1756, 1108}, {1518, 808}, false,
                                          false, 10.0f, Animals::kRightBirdTag,
                                          Animals::kRightCatTag);
    // The cast gives null for a node that is not a sprite, so the ASSERTs below check the type as
    // well as the presence.
    auto* bird = dynamic_cast<engine::Sprite*>(cageLayer_->getChildByTag(Animals::kLeftBirdTag));
    auto* cat = dynamic_cast<engine::Sprite*>(cageLayer_->getChildByTag(Animals::kLeftCatTag));
    ASSERT_NE(bird, nullptr);
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(bird->isFlippedX());
    EXPECT_TRUE(cat->isFlippedX());
    EXPECT_EQ(cageLayer_->getChildByTag(Animals::kRightCatTag), nullptr) << "no cat drawn";

    runUntil(2.9);
    EXPECT_EQ(bird->getPosition(), start) << "sits while the cat waits";
    // 0.35 s into the flight, which starts between 2.9 and 3.1 s, the bird must be on its way from
    // (398, 894) towards (216, 1100): further left, higher and already smaller.
    runUntil(3.1 + 0.35);
    // Compared before bird is used again: if the flight had already ended, the pointer could refer
    // to a destroyed node.
    ASSERT_EQ(cageLayer_->getChildByTag(Animals::kLeftBirdTag), bird);
    EXPECT_LT(bird->getPositionX(), start.x);
    EXPECT_GT(bird->getPositionY(), start.y);
    EXPECT_LT(bird->getScale(), 1.0f);
    runUntil(4.0);
    // Looked up by tag from here on, as the two pointers are no longer valid once the nodes are
    // removed.
    EXPECT_EQ(cageLayer_->getChildByTag(Animals::kLeftBirdTag), nullptr) << "flown";
    EXPECT_EQ(cageLayer_->getChildByTag(Animals::kLeftCatTag), nullptr) << "gone after its leap";
    // Far beyond the 10 s given for the right side, so a flight that was only delayed would have
    // shown by now.
    runUntil(60.0);
    engine::Node* still = cageLayer_->getChildByTag(Animals::kRightBirdTag);
    ASSERT_NE(still, nullptr) << "without a cat the bird stays";
    EXPECT_EQ(still->getPosition(), engine::Vec2(1604, 894));
}

}  // namespace
