/*
 * Opens the cage and looks up the animals outside it by tag in the cage layer, where a null result
 * means the animal was not created. One test compares day with night, the other scrolls the cage
 * and follows the big cat.
 */
#include <gtest/gtest.h>

#include "game/scene/cage/MainScene.h"
#include "game/scene/cage/CageOutsideAnimals.h"
#include "game/user/UserData.h"
#include "support/CageFixture.h"

namespace {

using Animals = CageOutsideAnimals;

class CageAnimalsOnScreenTest : public CageFixture {};

TEST_F(CageAnimalsOnScreenTest, ByNightNothingSitsOutsideButTheBigCatStillComes) {
    struct Case {
        bool night;
        bool outside;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.night);
        importCage(1, "1,21,0,0\n");
        user()->setChangeNoonNight(c.night);
        ASSERT_EQ(user()->isNight(), c.night);
        ASSERT_NE(openCage(), nullptr);
        EXPECT_NE(cageLayer()->getChildByTag(Animals::kCatLayerTag), nullptr);
        EXPECT_EQ(cageLayer()->getChildByTag(Animals::kLeftBirdTag) != nullptr, c.outside);
        EXPECT_EQ(cageLayer()->getChildByTag(Animals::kRightBirdTag) != nullptr, c.outside);
        // By day the window cats are not checked either way, since whether one waits there is a
        // draw.
        if (!c.outside) {
            EXPECT_EQ(cageLayer()->getChildByTag(Animals::kLeftCatTag), nullptr);
            EXPECT_EQ(cageLayer()->getChildByTag(Animals::kRightCatTag), nullptr);
        }
    }
}

TEST_F(CageAnimalsOnScreenTest, DraggingTheCageMovesTheCatAtHalfItsSpeed) {
    importCage(1, "1,21,0,0\n");
    MainScene* cage = openCage();
    ASSERT_NE(cage, nullptr);
    engine::Node* cat = cageLayer()->getChildByTag(Animals::kCatLayerTag);
    ASSERT_NE(cat, nullptr);
    EXPECT_FLOAT_EQ(cat->getPositionX(), 320.0f);
    cage->onMoveScreen(-640.0f, 0.0f);
    // The layer moves by -640 while the cat's own x grows by 320, from 320 to 640, so on screen it
    // ends at 640 - 640 = 0.
    EXPECT_FLOAT_EQ(cat->getPositionX(), 640.0f);
    EXPECT_FLOAT_EQ(cat->convertToWorldSpace(engine::Vec2::ZERO).x, 0.0f) << "320 to the left";
}

}  // namespace
