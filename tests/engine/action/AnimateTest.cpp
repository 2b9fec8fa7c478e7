/*
 * Plays animations on a sprite and records, step by step, the name of the sprite frame it shows.
 * frame() registers named frames in the shared SpriteFrameCache and remembers their pointers in
 * names_; shownPerFrame() turns the pointers back into names, and repeated() spells out the
 * expected list. Frames are told apart by pointer, not by pixels.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestPictures.h"
#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/SpriteFrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;

// Frames are rectangles of one strip picture, each known by a name.
class AnimateTest : public EngineFixture {
protected:
    // The strip is 200 pixels wide, room for five frames of 40. A failed write ends the test here.
    void SetUp() override {
        EngineFixture::SetUp();
        stripPath_ = dir_.file("strip.png");
        ASSERT_TRUE(enginetest::writePicture(stripPath_, 200, 30, [](int x, int) {
            return Color4B(static_cast<std::uint8_t>(x), 0, 0, 255);
        }));
    }

    // Registers a name on first use and returns the cached frame afterwards. The third new name
    // gets x = 2 * 40 = 80; a sixth would share the first rectangle but still be a separate frame.
    // hasSpriteFrame comes first because looking up a missing name writes a log line, which would
    // upset tests that count lines.
    SpriteFrame* frame(const std::string& name) {
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        if (!cache->hasSpriteFrame(name)) {
            const float x = static_cast<float>(names_.size() % 5) * 40.0f;
            cache->addSpriteFrame(SpriteFrame::create(stripPath_, Rect(x, 0, 40, 30)), name);
            names_[cache->getSpriteFrameByName(name)] = name;
        }
        return cache->getSpriteFrameByName(name);
    }

    RefPtr<Sprite> sprite(const std::string& first) {
        RefPtr<Sprite> node = Sprite::createWithSpriteFrame(frame(first));
        scene()->addChild(node);
        return node;
    }

    // The frame shown after each of `frames` steps.
    std::vector<std::string> shownPerFrame(Sprite* node, int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            driver().step();
            // A frame that did not come from frame() yields an empty name and so fails the
            // comparison.
            shown.push_back(names_[node->getSpriteFrame()]);
        }
        return shown;
    }

    // The caches outlive a test while names_ does not. A name left behind would make the next
    // frame() skip its registration, and the frame would then show up without a name.
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        EngineFixture::TearDown();
    }

    enginetest::TempDir dir_;
    std::string stripPath_;
    std::map<const SpriteFrame*, std::string> names_;
};

// Expands runs into one entry per step: {"a", 2}, {"b", 1} becomes a, a, b.
std::vector<std::string> repeated(std::initializer_list<std::pair<const char*, int>> runs) {
    std::vector<std::string> out;
    for (const auto& [name, count] : runs) {
        out.insert(out.end(), count, name);
    }
    return out;
}

// The loading screen's animation: frames 1, 2, 1, 3 at 0.1 s, forever, with the original
// frame back at the end of each round.
TEST_F(AnimateTest, LoopsFramesAtTheirDelayForever) {
    RefPtr<Sprite> node = sprite("loading_1");
    RefPtr<Animation> animation = Animation::createWithSpriteFrames(
        {frame("loading_1"), frame("loading_2"), frame("loading_1"), frame("loading_3")}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    node->runAction(RepeatForever::create(Animate::create(animation)));

    // Each frame shows six frames (0.1 s); a round's last frame already shows the first one.
    const std::vector<std::string> oneRound = repeated(
        {{"loading_1", 5}, {"loading_2", 6}, {"loading_1", 6}, {"loading_3", 6}, {"loading_1", 1}});
    // A round is 5 + 6 + 6 + 6 + 1 = 24 steps. The second must match the first exactly, so no time
    // may be lost between rounds.
    std::vector<std::string> expected = oneRound;
    expected.insert(expected.end(), oneRound.begin(), oneRound.end());
    EXPECT_EQ(shownPerFrame(node, 48), expected);
}

TEST_F(AnimateTest, LoopsDelayUnitsAndRestoringTheOriginalFrame) {
    RefPtr<Sprite> node = sprite("original");
    RefPtr<Animation> animation = Animation::create();
    // Two units of 0.05 s are 6 steps; "b" has the default one unit, 3 steps. A loop takes 0.15 s
    // and two take 0.3 s, 18 steps.
    animation->addAnimationFrame(AnimationFrame::create(frame("a"), 2));
    animation->addSpriteFrame(frame("b"));
    animation->setDelayPerUnit(0.05f);
    animation->setLoops(2);
    EXPECT_NEAR(Animate::create(animation)->getDuration(), 0.3, 1e-6);

    animation->setRestoreOriginalFrame(true);
    node->runAction(Animate::create(animation));
    EXPECT_EQ(shownPerFrame(node, 18),
              repeated({{"a", 5}, {"b", 3}, {"a", 6}, {"b", 3}, {"original", 1}}));

    animation->setRestoreOriginalFrame(false);
    node->runAction(Animate::create(animation));
    // Without restoring, "b" stays after the end: 3 steps of its own, the final step and 2 idle
    // ones make 6.
    EXPECT_EQ(shownPerFrame(node, 20), repeated({{"a", 5}, {"b", 3}, {"a", 6}, {"b", 6}}));
    EXPECT_EQ(node->getContentSize(), Size(40, 30));
}

TEST_F(AnimateTest, OnANodeWithoutFramesNothingHappensButALogLine) {
    RefPtr<Node> plain = Node::create();
    scene()->addChild(plain);
    plain->runAction(Animate::create(Animation::createWithSpriteFrames({frame("a")}, 0.1f)));
    driver().runFrames(10);
    // The action must end on a node that cannot show frames, and log once rather than on each
    // step.
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("missing"), nullptr);
    EXPECT_EQ(logLines().size(), 2u);
}

}  // namespace
