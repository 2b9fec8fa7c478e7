#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TableView.h"
#include "game/popup/PopupManager.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutItemTable.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/user/UserData.h"
#include "support/LayoutFixture.h"

namespace {

using namespace LayoutConstants;

const char* const kOwned = "1,2\n2,1\n3,1\n21,2\n22,1\n23,1\n24,1\n25,1";

// Where the editor keeps the player from losing anything or from acting on what cannot be seen.
class LayoutSafetyTest : public LayoutFixture {};

TEST_F(LayoutSafetyTest, ThanksFromAClearedPlaceAreKeptWhenTheFoodIsDeclined) {
    // A bowl place that overlaps the small place 9, where hamster 7 is in the house.
    writeDataFile("object_pos_data.txt",
                  joinLines({"0\t1\t0\t1\t150\t560\t9\t0", "0\t9\t1\t1\t560\t420\t0\t0"}));
    reloadMasterData();
    importEditor(0, "1,0,0,0\n9,3,104,300", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kFoodTabTag);
    pickItem(21);
    tapMarker(1);
    driver().step();
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHECK_FOOD_SET, false));
    driver().step();
    // The house went when the bowl was chosen, and its visitor's thanks are in the store.
    EXPECT_EQ(storedMapping(9), "9,0,0,0");
    EXPECT_EQ(storedMapping(1), "1,0,0,0");
    rebuildUserData();
    ASSERT_EQ(user()->getThanksHamsterDataCount(), 1);
    EXPECT_EQ(user()->getThanksHamsterData(0)->hamsterId, 7);
}

TEST_F(LayoutSafetyTest, AToyAHamsterHidesInIsStillShownInTheEditor) {
    // Action 104 hides the house while hamster 7 is inside; the editor shows no hamsters.
    importEditor(0, "5,3,104,300", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    engine::Node* house = editorCage()->getChildByTag(7005);
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->isVisible());
    EXPECT_EQ(editorCage()->getChildByTag(104), nullptr);
}

TEST_F(LayoutSafetyTest, NothingIsPickedFromTheTableWhileTheMenuIsDown) {
    importEditor(0, "1,0,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    tapTab(kFoodTabTag);
    layout->onMenuBtnClose(nullptr);
    settle();
    ASSERT_FALSE(layout->isUnderMenuOpen());
    // The first row now lies behind the banner; a tap there reaches the table all the same.
    engine::Node* base = itemBase(21);
    ASSERT_NE(base, nullptr);
    const engine::Vec2 at = worldPoint(base);
    ASSERT_LT(at.y, 100.0f);
    ASSERT_TRUE(layout->isOnItemTable(at));
    driver().tap(at);
    EXPECT_EQ(LayoutScene::select_item_no, 0);
}

TEST_F(LayoutSafetyTest, APickOverARemoveButtonBelowTheTableFindsTheItemUnderTheFinger) {
    importEditor(0, "10,3,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    tapTab(kFoodTabTag);
    // The cage all the way down: the house's remove button lies below the table's second row.
    layout->onMoveScreen(0.0f, -1000.0f);
    engine::Node* button = editorCage()->getChildByTag(9010);
    ASSERT_NE(button, nullptr);
    const engine::Vec2 at = worldPoint(button);
    ASSERT_TRUE(layout->isOnItemTable(at));
    engine::Node* under = nullptr;
    for (int itemNo : {25, 26, 27, 28}) {
        engine::Node* base = itemBase(itemNo);
        if (base &&
            base->getBoundingBox().containsPoint(base->getParent()->convertToNodeSpace(at))) {
            under = base;
        }
    }
    ASSERT_NE(under, nullptr);
    driver().tap(at);
    EXPECT_EQ(LayoutScene::select_item_no, under->getTag());
    // The button under the menu was not pressed through it.
    EXPECT_EQ(storedMapping(10), "10,3,0,0");
}

}  // namespace
