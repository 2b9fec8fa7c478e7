/*
 * Plays a small two-bone animation and checks what the armature reports, draws and refuses. Before
 * a test runs, the fixture writes the pictures and the JSON into its directory and registers the
 * JSON with the shared ArmatureDataManager, from which Armature::create later looks it up by name.
 * The tests then put an armature in the scene, start a movement on its animation object and let
 * the driver move time on. Results are read through the movement callback, the animation's current
 * frame and the pixels of a drawn frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Armature.h"
#include "engine/render/ArmatureDataManager.h"

namespace enginetest {
namespace {

using engine::Armature;
using engine::ArmatureAnimation;
using engine::ArmatureDataManager;
using engine::RefPtr;
using engine::Vec2;

// One red square that rises 30 units over 6 frames at 30 a second (0.2 s), a blue one that
// shows only in the second half, and a track for a bone that does not exist.
const char* const kBurst = R"({
  "format": "hamcage-armature", "version": 1, "name": "Burst", "frameRate": 30,
  "images": { "red": "red.png", "blue": "blue.png" },
  "bones": [ { "name": "low", "image": "red", "z": 1 }, { "name": "high", "image": "blue", "z": 2 },
             { "name": "lost", "image": "missing-key" } ],
  "movements": {
    "pop": { "duration": 6, "tracks": {
      "low": [ { "frame": 0, "y": 0 }, { "frame": 6, "y": 30, "opacity": 0 } ],
      "high": [ { "frame": 3 }, { "frame": 6 } ],
      "nobody": [ { "frame": 0 } ] } }
  }
})";

class ArmatureTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::filesystem::create_directories(dir_.file("anim/Burst"));
        // The JSON names its pictures without a directory, and they are put beside it in
        // anim/Burst.
        solid("anim/Burst/red.png", 10, 10, kRed);
        solid("anim/Burst/blue.png", 10, 10, kBlue);
        ASSERT_TRUE(writeText(dir_.file("anim/Burst/Burst.ExportJson"), kBurst));
        // Registering has to come after the files are written and before addBurst, which asks for
        // the armature by the name "Burst" inside the JSON, not by the file name.
        ASSERT_TRUE(
            ArmatureDataManager::getInstance()->addArmatureFileInfo("anim/Burst/Burst.ExportJson"));
        logLines_.clear();  // the skipped bone and track
    }

    // The squares are 10 x 10 and centred on the armature, so at height 0 they cover x 315 to 325
    // and y 495 to 505. The drawing test relies on these numbers.
    RefPtr<Armature> addBurst() {
        RefPtr<Armature> armature = Armature::create("Burst");
        EXPECT_TRUE(armature);
        armature->setPosition(320, 500);
        scene()->addChild(armature);
        return armature;
    }
};

// The callback takes the armature out of the scene while the animation is still reporting, and by
// then the scene has the last reference. The animation must therefore cope with its owner going
// away during the call.
TEST_F(ArmatureTest, ReportsCompletionOnceAndMayRemoveItselfThen) {
    RefPtr<Armature> armature = addBurst();
    std::vector<ArmatureAnimation::MovementEventType> events;
    armature->getAnimation()->setMovementEventCallFunc(
        [&](Armature* sender, ArmatureAnimation::MovementEventType type, const std::string& id) {
            events.push_back(type);
            EXPECT_EQ(id, "pop");
            if (type == ArmatureAnimation::MovementEventType::COMPLETE) {
                sender->removeFromParent();
            }
        });
    ASSERT_TRUE(armature->getAnimation()->play("pop"));
    armature = nullptr;  // the scene holds it alone now
    // 0.1 s is half of the 0.2 s movement, so the start has been reported and the end has not.
    driver().runSeconds(0.1);
    EXPECT_EQ(events.size(), 1u);  // started
    // Running far past the end gives a repeated COMPLETE the time to show up as a third event.
    driver().runSeconds(1.0);
    EXPECT_EQ(events, (std::vector<ArmatureAnimation::MovementEventType>{
                          ArmatureAnimation::MovementEventType::START,
                          ArmatureAnimation::MovementEventType::COMPLETE}));
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(ArmatureTest, CompletesOnceWhenLeftOnScreenAndThenShowsNothing) {
    RefPtr<Armature> armature = addBurst();
    int completions = 0;
    armature->getAnimation()->setMovementEventCallFunc(
        [&](Armature*, ArmatureAnimation::MovementEventType type, const std::string&) {
            // The comparison binds tighter than the conditional, so this adds 1 for COMPLETE and 0
            // for START.
            completions += type == ArmatureAnimation::MovementEventType::COMPLETE ? 1 : 0;
        });
    armature->getAnimation()->play("pop");
    // Ten times the length of the movement: a movement that looped would be counted more than
    // once.
    driver().runSeconds(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    // The last keys of both bones are at frame 6. Once the movement is complete no bone counts as
    // shown, and the frame is black although the armature is still a child of the scene.
    EXPECT_EQ(armature->getShownBoneCount(), 0);
    EXPECT_EQ(notBlack(drawFrame()).count, 0);
    // Playing again starts over and completes once more.
    armature->getAnimation()->play("pop");
    driver().runSeconds(1.0);
    EXPECT_EQ(completions, 2);
}

TEST_F(ArmatureTest, BonesMoveBetweenTheirKeysAndShowOnlyWithinThem) {
    RefPtr<Armature> armature = addBurst();
    armature->getAnimation()->play("pop");
    // One step starts the movement at frame 0, where the red bone has a key and the blue one,
    // whose first key is at frame 3, is not shown yet.
    driver().step();  // frame 0
    // Drawn half a movement frame later: a little faded already.
    const auto red = coverage(
        drawFrame(), [](const engine::Color4B& c) { return c.r > 200 && c.g == 0 && c.b == 0; });
    // The colour test above leaves room for the fade: after half a frame the opacity is 255 * (1 -
    // 0.5 / 6), about 234, which is still over 200 on black.
    EXPECT_EQ(armature->getShownBoneCount(), 1);
    EXPECT_EQ(red.box.size, engine::Size(10, 10));
    EXPECT_EQ(red.box.origin.x, 315);
    // 30 units in 6 frames are 5 units a frame, so half a frame lifts the lower edge from 495 to
    // 497.5. The tolerance allows for a box that ends on whole pixels.
    EXPECT_NEAR(red.box.origin.y, 495 + 30.0 * 0.5 / 6.0, 0.5);
    // Half way (frame 3 of 6): the red square has risen 15 and faded by half; blue appears.
    while (armature->getAnimation()->getCurrentFrame() < 3.0f) {
        driver().step();
    }
    EXPECT_EQ(armature->getShownBoneCount(), 2);
    // The loop stops at the first frame that is 3 or more, which need not be exactly 3. The
    // expected values are worked out from the frame reached; at exactly 3 they would be y 15 and
    // opacity 127.5.
    const float frame = armature->getAnimation()->getCurrentFrame();
    engine::ArmatureData::Key key;
    ASSERT_TRUE(armature->getAnimation()->boneAt(0, key));
    EXPECT_FLOAT_EQ(key.y, 30.0f * frame / 6.0f);
    EXPECT_FLOAT_EQ(key.opacity, 255.0f * (1.0f - frame / 6.0f));
    const auto blue = coverageOf(drawFrame(), kBlue);
    // The blue keys give neither height nor opacity, so the square stays at the armature's own
    // position and in its full colour, which lets it be matched as kBlue.
    EXPECT_EQ(blue.box, engine::Rect(315, 495, 10, 10));
}

// Covers an unknown armature, an unknown movement, a file of another format and a file that does
// not exist. The refusals come back as null or false, and the first two are also looked up in the
// log.
TEST_F(ArmatureTest, WhatIsNotThereIsRefusedWithALogLine) {
    EXPECT_EQ(Armature::create("Nothing").get(), nullptr);
    EXPECT_EQ(logLinesWith("no armature named \"Nothing\""), 1);

    RefPtr<Armature> armature = addBurst();
    EXPECT_FALSE(armature->getAnimation()->play("heart9"));
    // A refused play must not leave the animation running.
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    EXPECT_EQ(logLinesWith("no movement \"heart9\""), 1);

    ASSERT_TRUE(writeText(dir_.file("Other.ExportJson"),
                          R"({"format": "something-else", "version": 1, "name": "Other"})"));
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("Other.ExportJson"));
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("Absent.ExportJson"));
    // The refused file does carry the name "Other", so this shows that nothing was registered from
    // it before the format was turned down.
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("Other"), nullptr);
}

// SetUp has already asserted that addArmatureFileInfo returned true for this same file, so a bad
// bone or track costs just that entry and not the whole armature.
TEST_F(ArmatureTest, SkipsWhatTheFileGetsWrongAndKeepsTheRest) {
    const auto data = ArmatureDataManager::getInstance()->getArmatureData("Burst");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->getBones().size(), 2u);  // "lost" names no image
    const engine::ArmatureData::Movement* pop = data->getMovement("pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->tracks.size(), 2u);  // "nobody" is no bone
}

}  // namespace
}  // namespace enginetest
