/*
 * Checks what the cage screen draws for a stored cage: its fixed layers and buttons, the items and
 * hamsters with their depth, pictures and animation, and the change between day and night. The
 * screen tests import a cage as text before they open the screen, because the screen is built from
 * the stored data. The driver then runs game time forward in known amounts, and nodes are found by
 * tag. Three tests do without the cage screen and call static helpers of the item and hamster
 * views, so their rules can be tried with plain numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/action/SpriteFrame.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/data/ActionData.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/common/CageHamsterView.h"
#include "game/scene/common/CageItemView.h"
#include "game/scene/cage/MainScene.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "support/CageFixture.h"

namespace {

using namespace CageConstants;

// Page 0: a full bowl, the wheel with hamster 5 running, the tunnel with the pair walking and
// hamster 3 peeking from behind; page 1: an empty bowl with hamster 10 eating, the house with
// hamster 7 hidden inside; page 2: an idle wheel.
const char* const kKnownCage =
    "1,21,0,0\n"
    "2,1,101,600\n"
    "3,2,103\t105,600\n"
    "4,21,102,600\n"
    "5,3,104,600\n"
    "6,1,0,0\n";

// Gives the file name of the picture a node shows now, which lets a test follow an animation frame
// by frame. Everything up to the last slash is cut off, so "a/b/cage1.png" gives "cage1.png"; a
// name without a slash is returned whole. A null node, a node that isn't a sprite and a sprite
// without a frame give an empty string, so a failed lookup ends in a mismatch and not in a crash.
std::string pictureOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !sprite->getSpriteFrame()) {
        return std::string();
    }
    const std::string& path = sprite->getSpriteFrame()->getTextureName();
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Counts direct children, not deeper ones. A lookup by tag returns a single node and so can't show
// that a second one with the same tag exists; this count can.
int childrenTagged(engine::Node* parent, int tag) {
    int count = 0;
    for (const auto& child : parent->getChildren()) {
        count += child->getTag() == tag ? 1 : 0;
    }
    return count;
}

class CageScreenTest : public CageFixture {};

TEST_F(CageScreenTest, TheFrameOfTheScreenHasItsFixedTagsOrderAndPlaces) {
    // The first argument is the number of pages beyond page 0. Each row gives a position, an item
    // number, the action ids with tabs between them and one more number; an action id of 0 leaves
    // the position without a hamster.
    importCage(2, kKnownCage);
    // An x of -640 is one page width to the left, so the check of the layer's position below
    // proves that the requested scroll is kept and not reset to 0.
    MainScene* cage = openCage(false, engine::Vec2(-640.0f, 0.0f));
    ASSERT_NE(cage, nullptr);

    EXPECT_EQ(cage->getLocalZOrder(), 0);
    engine::Node* layer = cageLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), cage);
    EXPECT_EQ(layer->getLocalZOrder(), 0);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(-640.0f, 0.0f));
    EXPECT_EQ(layer->getContentSize(), engine::Size(640.0f, 1136.0f));

    struct Expected {
        int tag;
        int z;
    };
    for (const Expected& e : {Expected{kDayBackgroundTag, 0}, Expected{kNightBackgroundTag, 0},
                              Expected{kCageTag, 3}}) {
        engine::Node* node = layer->getChildByTag(e.tag);
        ASSERT_NE(node, nullptr) << e.tag;
        EXPECT_EQ(node->getLocalZOrder(), e.z) << e.tag;
    }
    EXPECT_EQ(layer->getChildByTag(kDayBackgroundTag)->getBoundingBox().origin, engine::Vec2::ZERO);
    // The cage picture is centred on the 1920 x 1136 background.
    EXPECT_EQ(layer->getChildByTag(kCageTag)->getPosition(), engine::Vec2(960.0f, 568.0f));
    EXPECT_EQ(pictureOf(layer->getChildByTag(kCageTag)), "cage1.png");

    engine::Node* menu = cage->getMenuLayer();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), kMenuLayerZ);
    engine::Node* meter = menu->getChildByTag(kScrollMeterTag);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getLocalZOrder(), 100001);
    EXPECT_FALSE(meter->isVisible());
    EXPECT_EQ(meter->getPosition(), engine::Vec2(320.0f, 15.0f + 10.0f));
    engine::Node* marker = meter->getChildByTag(kMeterMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getLocalZOrder(), 100002);
    EXPECT_TRUE(marker->isFlippedX());
    EXPECT_EQ(marker->getPosition(), engine::Vec2(0.0f, 15.0f - 5.0f));

    engine::Node* buttons = buttonLayer();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getParent(), menu);
    EXPECT_EQ(buttons->getLocalZOrder(), 100001);
    struct Button {
        int tag;
        int z;
        float x;
    };
    for (const Button& b :
         {Button{kHamListButtonTag, 100002, 197.0f}, Button{kShopButtonTag, 100003, 372.0f},
          Button{kLayoutButtonTag, 100004, 547.0f}}) {
        engine::Node* button = buttons->getChildByTag(b.tag);
        ASSERT_NE(button, nullptr) << b.tag;
        EXPECT_EQ(button->getLocalZOrder(), b.z) << b.tag;
        EXPECT_EQ(button->getPosition(), engine::Vec2(b.x, 0.0f)) << b.tag;
        // The picture stands on the bottom edge, centred on x.
        const engine::Rect box = button->getChildren().front()->getBoundingBox();
        // The box is in the button's own coordinates. A left edge at -80 with the centre on x
        // means a picture 160 points wide.
        EXPECT_FLOAT_EQ(box.origin.x, -80.0f) << b.tag;
        EXPECT_FLOAT_EQ(box.origin.y, 0.0f) << b.tag;
    }
    // The header: menu and camera move buttons and the status panel.
    EXPECT_NE(buttons->getChildByTag(2601), nullptr);
    EXPECT_NE(buttons->getChildByTag(2602), nullptr);
    EXPECT_NE(buttons->getChildByTag(2008), nullptr);
}

TEST_F(CageScreenTest, ItemsAndHamstersStandInTheirPositionsDepthBands) {
    importCage(2, kKnownCage);
    ASSERT_NE(openCage(), nullptr);

    struct Expected {
        int tag;
        int z;
        engine::Vec2 position;
        std::string picture;
        bool visible;
    };
    // A main picture has the tag 7000 plus the position id and the depth id * 1000 + 400; a back
    // picture has 5000 plus the id and id * 1000 + 200. Hamsters carry their action id as tag and
    // stand 100, 300 or 500 into the band of their position. The peeking one at position 3 gets
    // 3000 + 100 + 5 = 3105 and so stays below the tunnel's back at 3200.
    const Expected expected[] = {
        {7001, 1400, {150, 560}, "seeds_1.png", true},    // full bowl
        {7002, 2400, {320, 600}, "wheel_1.png", true},    // wheel
        {101, 2300, {320, 610}, "ham5_run_1.png", true},  // behind the wheel's front
        {7003, 3400, {470, 330}, "tunnel_1.png", true},   // tunnel front
        {5003, 3200, {470, 330}, "tunnel_back_1.png", true},
        {103, 3300, {470, 350}, "pair_walk_1.png", true},  // between back and front
        {105, 3105, {530, 390}, "ham3_peek.png", true},    // behind the back, z add 5
        {7004, 4400, {790, 560}, "seeds_5.png", true},     // page 1, empty bowl
        {102, 4500, {750, 560}, "ham10_eat.png", true},    // in front of the bowl
        {7005, 5400, {1040, 300}, "house.png", false},     // hidden by the action
        {104, 5500, {1040, 300}, "ham7_house.png", true},
        {7006, 6400, {1580, 420}, "wheel_1.png", true},  // page 2, idle
    };
    // The x tolerance is 0 for all but action 103, which demands the exact place. The pair covers
    // 60 points a second, so 1.01 leaves room for a sixtieth of a second of walking and hardly
    // more.
    for (const Expected& e : expected) {
        engine::Node* node = inCage(e.tag);
        ASSERT_NE(node, nullptr) << e.tag;
        EXPECT_EQ(node->getLocalZOrder(), e.z) << e.tag;
        // The pair has walked for the frame the screen has run.
        EXPECT_NEAR(node->getPositionX(), e.position.x, e.tag == 103 ? 1.01f : 0.0f) << e.tag;
        EXPECT_EQ(node->getPositionY(), e.position.y) << e.tag;
        EXPECT_EQ(pictureOf(node), e.picture) << e.tag;
        EXPECT_EQ(node->isVisible(), e.visible) << e.tag;
    }
    for (int itemTag : {7001, 7002, 7003, 5003, 7004, 7005, 7006}) {
        EXPECT_EQ(inCage(itemTag)->getAnchorPoint(), engine::Vec2(0.5f, 0.0f)) << itemTag;
    }
    EXPECT_FLOAT_EQ(inCage(103)->getRotation(), 15.0f);
    EXPECT_TRUE(inCage(102)->isFlippedX());
    EXPECT_FALSE(inCage(101)->isFlippedX());
    // Nothing stands at the page-1 bowl's back or at an empty position.
    EXPECT_EQ(inCage(5001), nullptr);
    EXPECT_EQ(inCage(5002), nullptr);

    // Drawing order within the tunnel's band: peek, back, pair, front.
    std::vector<int> order;
    // The children are read in the order the list holds them, which by now has to be the order of
    // their depths: 3105, 3200, 3300, 3400.
    for (const auto& child : cage()->getChildren()) {
        const int tag = child->getTag();
        if (tag == 105 || tag == 5003 || tag == 103 || tag == 7003) {
            order.push_back(tag);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{105, 5003, 103, 7003}));
}

TEST_F(CageScreenTest, ShownActionsMarkTheirCollectionEntriesAsSeenAndShowTheClover) {
    importCage(1, "2,1,101,600\n4,21,0,0\n");
    // Both flags must start out false, or the checks after opening would pass without the screen
    // having done anything.
    ASSERT_FALSE(user()->getHamsterActionDataListStatus(1));
    ASSERT_FALSE(user()->getHamsterActionDataListStatusNewMain());

    ASSERT_NE(openCage(), nullptr);

    EXPECT_TRUE(user()->getHamsterActionDataListStatus(1));
    EXPECT_TRUE(user()->getHamsterActionDataListStatus(2));
    EXPECT_FALSE(user()->getHamsterActionDataListStatus(3));
    // Written through: a new UserData reads them back.
    rebuildUserData();
    EXPECT_TRUE(user()->getHamsterActionDataListStatus(2));

    // The clover sits on the hamster list button and wiggles.
    engine::Node* clover = nullptr;
    for (const auto& child : buttonLayer()->getChildren()) {
        if (pictureOf(child.get()) == "clover_l.png") {
            clover = child.get();
        }
    }
    ASSERT_NE(clover, nullptr);
    EXPECT_EQ(clover->getLocalZOrder(), kCloverZ);
    EXPECT_EQ(clover->getPosition(), engine::Vec2(197.0f, 55.0f));
    EXPECT_EQ(clover->getAnchorPoint(), engine::Vec2::ZERO);
    driver().runSeconds(0.2);
    EXPECT_NEAR(clover->getRotation(), 10.0f, 0.5f);
}

TEST_F(CageScreenTest, NoCloverWhenNothingNewWasSeen) {
    importCage(0, "2,1,0,0\n");
    ASSERT_NE(openCage(), nullptr);
    for (const auto& child : buttonLayer()->getChildren()) {
        EXPECT_NE(pictureOf(child.get()), "clover_l.png");
    }
}

TEST_F(CageScreenTest, FramesLoopAtTheirDelayAndIdleItemsStandStill) {
    importCage(2, kKnownCage);
    ASSERT_NE(openCage(), nullptr);
    engine::Node* hamster = inCage(101);
    engine::Node* wheel = inCage(7002);
    engine::Node* idleWheel = inCage(7006);
    engine::Node* tunnelBack = inCage(5003);

    // Hamster 101 and the wheel: 0.25 s a frame; the tunnel (always animating): 0.5 s.
    driver().runSeconds(0.3);
    EXPECT_EQ(pictureOf(hamster), "ham5_run_2.png");
    EXPECT_EQ(pictureOf(wheel), "wheel_2.png");
    EXPECT_EQ(pictureOf(tunnelBack), "tunnel_back_1.png");
    // The total is now 0.55 s. Hamster and wheel have changed twice and are back at the first of
    // their two pictures, while the tunnel has changed once.
    driver().runSeconds(0.25);
    EXPECT_EQ(pictureOf(hamster), "ham5_run_1.png");
    EXPECT_EQ(pictureOf(wheel), "wheel_1.png");
    EXPECT_EQ(pictureOf(tunnelBack), "tunnel_back_2.png");
    // A wheel of animation type 1 without a hamster never moves; neither does a bowl.
    EXPECT_EQ(pictureOf(idleWheel), "wheel_1.png");
    EXPECT_EQ(idleWheel->getNumberOfRunningActions(), 0);
    EXPECT_EQ(inCage(7001)->getNumberOfRunningActions(), 0);
    // One frame only: nothing to loop.
    EXPECT_EQ(inCage(102)->getNumberOfRunningActions(), 0);
}

TEST_F(CageScreenTest, AWalkingActionRepeatsItsStepsWithTheirMirrors) {
    importCage(0, "3,2,103,600\n");
    ASSERT_NE(openCage(), nullptr);
    engine::Node* pair = inCage(103);
    ASSERT_NE(pair, nullptr);
    const float startX = 470.0f;  // the tunnel's anchor point

    // The walk takes one second for 60 points out and another for the way back. After 0.5, 1.5 and
    // 2.5 s the pair is therefore near +30 each time, and only the mirroring tells the directions
    // apart. The tolerance leaves room for the frames run while opening.
    driver().runSeconds(0.5);
    EXPECT_NEAR(pair->getPositionX(), startX + 30.0f, 2.0f);
    EXPECT_FALSE(pair->isFlippedX());
    driver().runSeconds(1.0);
    EXPECT_NEAR(pair->getPositionX(), startX + 30.0f, 2.0f);  // on the way back
    EXPECT_TRUE(pair->isFlippedX());
    driver().runSeconds(1.0);
    EXPECT_NEAR(pair->getPositionX(), startX + 30.0f, 2.0f);  // out again: it repeats
    EXPECT_FALSE(pair->isFlippedX());
    EXPECT_FLOAT_EQ(pair->getPositionY(), 350.0f);
}

TEST_F(CageScreenTest, AWalkWithoutRepeatEndsWhereItsStepsLead) {
    ActionData walk;
    walk.moveX = {30, 0};
    walk.moveY = {0, -20};
    walk.moveTime = {0.5f, 0.5f};
    walk.moveFlip = {true, false};
    walk.repeatMove = false;
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    sprite->setPosition(100.0f, 100.0f);
    engine::RefPtr<engine::Action> movement = CageHamsterView::createMovement(walk);
    ASSERT_NE(movement, nullptr);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(sprite);
    engine::Director::getInstance()->runWithScene(scene);
    sprite->runAction(movement);
    driver().runSeconds(0.25);
    EXPECT_TRUE(sprite->isFlippedX());
    driver().runSeconds(2.0);
    // The steps are relative and add up: 100 + 30 and 100 - 20. By now the second of movement is
    // long over, so a repeating walk would have left this point.
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(130.0f, 80.0f));
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);

    // A first step that goes nowhere means the action stands still, whatever follows.
    walk.moveX = {0, 40};
    walk.moveY = {0, 0};
    EXPECT_EQ(CageHamsterView::createMovement(walk), nullptr);
}

TEST(CageItemViewTest, ABowlShowsThePictureOfTheFirstThresholdItReaches) {
    const std::vector<int> thresholds = {75, 50, 25, 1};
    struct Case {
        int percentage;
        int index;
    };
    // The thresholds run from high to low, and the first one that isn't above the percentage
    // decides. 74 misses 75 but reaches 50, which is index 1. 0 reaches none and gives 4, one past
    // the last threshold, so a bowl needs one picture more than it has thresholds.
    for (const Case& c : {Case{100, 0}, Case{75, 0}, Case{74, 1}, Case{50, 1}, Case{26, 2},
                          Case{25, 2}, Case{1, 3}, Case{0, 4}}) {
        EXPECT_EQ(CageItemView::bowlImageIndex(thresholds, c.percentage), c.index)
            << c.percentage << "%";
    }
    EXPECT_EQ(CageItemView::bowlImageIndex({}, 50), 0);
}

TEST(CageHamsterViewTest, DepthBandsPutHamstersBeforeBetweenOrAfterTheItemPictures) {
    ActionData action;
    struct Case {
        int depthClass;
        int zAdd;
        int z;
    };
    // The depth is position * 1000, plus 100, 300 or 500 for the classes 0, 1 and 2, plus zAdd.
    // The classes 7 and -1 are treated like 2: 4000 + 500 + 3 = 4503 and 4000 + 500 - 2 = 4498.
    for (const Case& c : {Case{0, 0, 4100}, Case{1, 0, 4300}, Case{2, 0, 4500}, Case{7, 3, 4503},
                          Case{-1, -2, 4498}}) {
        action.depthClass = c.depthClass;
        action.zAdd = c.zAdd;
        EXPECT_EQ(CageHamsterView::depthZ(4, action), c.z) << "class " << c.depthClass;
    }
    // The action still holds the last case, so this compares 4498. A hamster in front of its own
    // item has to stay below the back picture of the next position, or the bands would mix.
    EXPECT_LT(CageHamsterView::depthZ(4, action), CageItemView::backImageZ(5));
}

TEST_F(CageScreenTest, AMissingActionDrawsNoHamsterAndLeavesTheItemAsItIs) {
    importCage(0, "2,1,999,600\n5,3,104\t998,600\n");
    ASSERT_NE(openCage(), nullptr);
    EXPECT_EQ(inCage(999), nullptr);
    engine::Node* wheel = inCage(7002);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->isVisible());
    EXPECT_EQ(wheel->getNumberOfRunningActions(), 0);  // type 1 animates only with an action
    // The house's first action exists: it hides the house; the unknown second one is skipped.
    EXPECT_FALSE(inCage(7005)->isVisible());
    EXPECT_NE(inCage(104), nullptr);
}

TEST_F(CageScreenTest, AtNightTheNightPicturesAndTheLightShow) {
    // The third argument goes into the saved data as JSON text. It begins with a comma because it
    // continues an object that already has members.
    importCage(0, "2,1,101,600\n", ",\n  \"is_change_noon_night\": true");
    ASSERT_TRUE(user()->isNight());
    MainScene* cage = openCage();
    ASSERT_NE(cage, nullptr);
    engine::Node* layer = cageLayer();
    EXPECT_FALSE(layer->getChildByTag(kDayBackgroundTag)->isVisible());
    EXPECT_TRUE(layer->getChildByTag(kNightBackgroundTag)->isVisible());
    engine::Node* light = layer->getChildByTag(kNightLightTag);
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->isVisible());
    EXPECT_EQ(light->getLocalZOrder(), kNightLightZ);
    EXPECT_EQ(light->getBoundingBox().origin, engine::Vec2::ZERO);
    EXPECT_EQ(pictureOf(layer->getChildByTag(kCageTag)), "cage2.png");
    EXPECT_EQ(AudioManager::getInstance()->getCurrentBGM(), BGM_NIGHT);

    // Showing night again only shows the light; it is never made twice.
    cage->hideNightFilter();
    // Hiding keeps the node and only makes it invisible, so the pointer taken above can still be
    // used in the checks that follow.
    EXPECT_FALSE(light->isVisible());
    EXPECT_TRUE(layer->getChildByTag(kDayBackgroundTag)->isVisible());
    cage->showNightFilter();
    cage->showNightFilter();
    EXPECT_EQ(childrenTagged(layer, kNightLightTag), 1);
    // The same address shows that the light was reused; the count alone would also allow a removed
    // and newly made one.
    EXPECT_EQ(layer->getChildByTag(kNightLightTag), light);
    EXPECT_TRUE(light->isVisible());
}

TEST_F(CageScreenTest, ByDayThereIsNoNightLight) {
    importCage(0, "2,1,101,600\n");
    ASSERT_FALSE(user()->isNight());
    ASSERT_NE(openCage(), nullptr);
    // By day the light isn't merely hidden, it hasn't been made at all, so the lookup gives null.
    EXPECT_EQ(cageLayer()->getChildByTag(kNightLightTag), nullptr);
    EXPECT_TRUE(cageLayer()->getChildByTag(kDayBackgroundTag)->isVisible());
    EXPECT_FALSE(cageLayer()->getChildByTag(kNightBackgroundTag)->isVisible());
    EXPECT_EQ(pictureOf(cageLayer()->getChildByTag(kCageTag)), "cage1.png");
    EXPECT_EQ(AudioManager::getInstance()->getCurrentBGM(), BGM_DAY);
}

}  // namespace
