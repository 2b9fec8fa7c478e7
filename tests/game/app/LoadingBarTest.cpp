/*
 * Drives LoadingScene::updateProgress directly against a sprite holder, without a worker or a
 * loading screen. The first call on a holder builds the bar as tagged children and sets the meter
 * straight to the target, and later calls on the same holder move that meter. The tests therefore
 * read the result back through the node tree, and the return value tells when the bar is full.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "game/app/AppKeys.h"
#include "game/app/LoadingScene.h"
#include "game/util/FilePath.h"
#include "support/ShellFixture.h"

namespace {

class LoadingBarTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        holder_ = engine::Sprite::create(getFilePath("Common/loading_1.png"));
        ASSERT_TRUE(holder_);
        runEmptyScene()->addChild(holder_);
    }
    // Walks holder, container, base, meter by tag and gives null as soon as one is absent, as
    // before the first updateProgress call.
    engine::ProgressTimer* meter() const {
        engine::Node* container = holder_->getChildByTag(AppKeys::kProgressContainerTag);
        engine::Node* base =
            container ? container->getChildByTag(AppKeys::kProgressBaseTag) : nullptr;
        return base ? base->getChildByTag<engine::ProgressTimer*>(AppKeys::kProgressMeterTag)
                    : nullptr;
    }

    engine::RefPtr<engine::Sprite> holder_;
};

TEST_F(LoadingBarTest, FirstCallBuildsTheBarAtTheTarget) {
    EXPECT_FALSE(LoadingScene::updateProgress(holder_, 30.0f, 100.0f));
    ASSERT_NE(meter(), nullptr);
    EXPECT_FLOAT_EQ(meter()->getPercentage(), 30.0f);
    engine::Node* container = holder_->getChildByTag(AppKeys::kProgressContainerTag);
    EXPECT_FLOAT_EQ(container->getPositionX(), holder_->getContentSize().width / 2.0f);
    EXPECT_FLOAT_EQ(container->getPositionY(), 110.0f);
    engine::Node* point = meter()->getChildByTag(AppKeys::kProgressPointTag);
    ASSERT_NE(point, nullptr);
    // The point sits at the meter's filled edge: 30 of 100 puts it at 0.3 of the meter's width.
    EXPECT_FLOAT_EQ(point->getPositionX(), meter()->getContentSize().width * 0.3f);
}

// The worker's denominator grows while it runs: the shown value never goes back, and it
// never moves by more than 5 points a frame.
TEST_F(LoadingBarTest, NeverMovesBackAndAtMostFivePointsAFrame) {
    // This first call builds the bar at 0, so the step limit applies from the first table row on.
    LoadingScene::updateProgress(holder_, 0.0f, 110.0f);
    const struct {
        float current;
        float maximum;
    } frames[] = {{22, 110},  {44, 110},  {44, 400},  {60, 400},  {200, 400}, {200, 410},
                  {400, 410}, {410, 410}, {410, 410}, {410, 410}, {410, 410}, {410, 410}};
    float previous = meter()->getPercentage();
    for (const auto& frame : frames) {
        // The targets start 20, 40, 11, 15, 50 while the bar shows 5, 10, 11, 15, 20. In the third
        // row the target drops from 40 to 11, yet the bar still rises from 10, by 1 only.
        const float target = frame.current * 100.0f / frame.maximum;
        const bool done = LoadingScene::updateProgress(holder_, frame.current, frame.maximum);
        const float shown = meter()->getPercentage();
        EXPECT_GE(shown, previous);
        EXPECT_LE(shown - previous, 5.0f);
        EXPECT_FLOAT_EQ(shown, previous < target ? std::min(previous + 5.0f, target) : previous);
        EXPECT_EQ(done, shown >= 100.0f);
        previous = shown;
    }
}

TEST_F(LoadingBarTest, WithoutTheLoadingPictureTheScreenStillEnds) {
    // With no holder there is no meter to climb, so the result follows the counts alone: 50 of 110
    // is unfinished, 110 of 110 ends.
    EXPECT_FALSE(LoadingScene::updateProgress(nullptr, 50.0f, 110.0f));
    EXPECT_TRUE(LoadingScene::updateProgress(nullptr, 110.0f, 110.0f));
}

}  // namespace
