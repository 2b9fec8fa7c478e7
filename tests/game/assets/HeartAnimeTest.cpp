// The petting view's heart armature as built, through the engine's armature player: every
// heart movement plays with all its bones drawn and reports its end once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Armature.h"
#include "engine/render/ArmatureDataManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "support/BuiltAssets.h"

namespace {

using engine::Armature;
using engine::ArmatureAnimation;
using engine::RefPtr;

// Runs once per movement name and builds a fresh stage each time, because the director, the
// armature data and the textures live in singletons that outlast a single test.
class HeartAnimeTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setOpenGLView(
            engine::GLView::createWithFrameSize("test", engine::Size(640, 1136)));
        driver_ = std::make_unique<engine::HeadlessDriver>(engine::Size(640, 1136), 1000000);
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
    }
    // Lets go of the scene before the director is reset, then empties the caches so that the next
    // movement loads its armature and pictures anew.
    void TearDown() override {
        scene_ = nullptr;
        engine::Director::getInstance()->reset();
        engine::ArmatureDataManager::getInstance()->clear();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    // Declared first, so it is destroyed last and the asset tree outlives the driver and the
    // scene.
    BuiltAssets assets_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    RefPtr<engine::Scene> scene_;
};

TEST_P(HeartAnimeTest, PlaysWithEveryBoneAndReportsItsEndOnce) {
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "anim/HeartAnime/HeartAnime.ExportJson"));
    RefPtr<Armature> heart = Armature::create("HeartAnime");
    ASSERT_TRUE(heart);
    scene_->addChild(heart);
    const engine::ArmatureData::Movement* movement =
        heart->getArmatureData()->getMovement(GetParam());
    ASSERT_NE(movement, nullptr);
    int completions = 0;
    heart->getAnimation()->setMovementEventCallFunc(
        [&](Armature* sender, ArmatureAnimation::MovementEventType type, const std::string&) {
            if (type == ArmatureAnimation::MovementEventType::COMPLETE) {
                ++completions;
                // The scene gives up its reference in the middle of the callback; the local heart
                // pointer still holds one, so sender stays alive.
                sender->removeFromParent();  // as the petting view does
            }
        });
    ASSERT_TRUE(heart->getAnimation()->play(GetParam()));

    int mostShown = 0;
    // Frames over frames per second: 60 frames at 30 give 2 seconds, hence 2 * 60 + 5 = 125 as the
    // limit below.
    const double seconds = movement->duration / heart->getArmatureData()->getFrameRate();
    driver_->runUntil(
        [&] {
            // Keeps the highest count seen, since bones need not all show at the moment the
            // movement ends.
            mostShown = std::max(mostShown, heart->getShownBoneCount());
            return completions > 0;
        },
        static_cast<int>(seconds * 60) + 5);
    // Runs on after the end, so that a second completion would be counted and fail the check.
    driver_->runSeconds(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mostShown, static_cast<int>(movement->tracks.size()));
    EXPECT_EQ(scene_->getChildrenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hearts, HeartAnimeTest, ::testing::Values("heart1", "heart2", "heart3"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
