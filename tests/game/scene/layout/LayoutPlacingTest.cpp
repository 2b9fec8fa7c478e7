#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SettingsStore.h"
#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "game/popup/PopupManager.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/user/UserData.h"
#include "support/LayoutFixture.h"

namespace {

using namespace LayoutConstants;

const char* const kOwned = "1,3\n2,1\n3,1\n21,2\n22,1";

class LayoutPlacingTest : public LayoutFixture {
protected:
    // The stored record of a position after UserData is built again from the store.
    std::string reloadedMapping(int positionId) {
        rebuildUserData();
        const ObjectMappingData* record = user()->getObjectMappingData(positionId);
        return record ? record->toString() : "";
    }
    int thanksFor(int hamsterId) const {
        int count = 0;
        for (int i = 0; i < user()->getThanksHamsterDataCount(); ++i) {
            if (user()->getThanksHamsterData(i)->hamsterId == hamsterId) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(LayoutPlacingTest, ALargeToyOverSmallOnesClearsThemAndTheirVisitorsLeaveThanksFirst) {
    // A wheel and a house inside the large place 4, each with a hamster still busy there.
    importEditor(0, "1,0,0,0\n2,1,101,300\n3,3,104,300\n4,0,0,0\n5,0,0,0", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kToyTabTag);
    pickItem(2);
    tapMarker(4);

    EXPECT_EQ(user()->getObjectMappingData(4)->itemNo, 2);
    for (int positionId : {2, 3}) {
        const ObjectMappingData* cleared = user()->getObjectMappingData(positionId);
        EXPECT_EQ(cleared->itemNo, 0) << positionId;
        EXPECT_EQ(cleared->actions, std::vector<int>{0}) << positionId;
        EXPECT_EQ(editorCage()->getChildByTag(7000 + positionId), nullptr) << positionId;
        EXPECT_EQ(editorCage()->getChildByTag(9000 + positionId), nullptr) << positionId;
    }
    // The hamster of the wheel (5) and of the house (7) each left their thanks.
    EXPECT_EQ(thanksFor(5), 1);
    EXPECT_EQ(thanksFor(7), 1);
    EXPECT_NE(editorCage()->getChildByTag(7004), nullptr);
    EXPECT_NE(editorCage()->getChildByTag(9004), nullptr);
    // Nothing is picked any more.
    EXPECT_EQ(LayoutScene::select_item_no, 0);

    // All of it is in the store at once: the placements and the thanks.
    EXPECT_EQ(storedMapping(2), "2,0,0,0");
    EXPECT_EQ(storedMapping(4), "4,2,0,0");
    EXPECT_NE(settings()->getStringForKey("thanks_ham_data"), "");
    rebuildUserData();
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 2);
    EXPECT_EQ(user()->getObjectMappingData(3)->itemNo, 0);
}

TEST_F(LayoutPlacingTest, ASmallToyOnAPlaceInsideALargeOneClearsTheLargeOne) {
    importEditor(0, "2,0,0,0\n3,0,0,0\n4,2,103,300\n5,0,0,0", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kToyTabTag);
    pickItem(1);
    tapMarker(2);
    EXPECT_EQ(reloadedMapping(2), "2,1,0,0");
    EXPECT_EQ(reloadedMapping(4), "4,0,0,0");
    // Both hamsters walking through the tunnel left thanks.
    EXPECT_EQ(thanksFor(5), 1);
    EXPECT_EQ(thanksFor(10), 1);
}

TEST_F(LayoutPlacingTest, AToyOnALonePlaceIsPlacedAndStoredAtOnce) {
    importEditor(0, "5,0,0,0\n9,0,0,0", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kToyTabTag);
    pickItem(3);
    tapMarker(5);
    EXPECT_EQ(storedMapping(5), "5,3,0,0");
    EXPECT_NE(editorCage()->getChildByTag(7005), nullptr);
    EXPECT_NE(editorCage()->getChildByTag(9005), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    // A toy of the wrong size goes nowhere: the tunnel on a small place.
    pickItem(2);
    tapMarker(9);
    EXPECT_EQ(storedMapping(9), "9,0,0,0");
    EXPECT_EQ(LayoutScene::select_item_no, 2);
}

TEST_F(LayoutPlacingTest, AToyAtItsLimitWithEveryPieceOutIsStampedAndCannotBePlaced) {
    // Three wheels owned, the limit, and all three out.
    importEditor(0, "2,1,0,0\n3,1,0,0\n5,1,0,0\n9,0,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    tapTab(kToyTabTag);
    engine::Node* icon = itemIcon(1);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getChildByTag(kStampTag), nullptr);
    EXPECT_TRUE(icon->getChildByTag(kStampTag)->isVisible());
    engine::Node* plate = icon->getChildByTag(kCountLabelTag);
    ASSERT_NE(plate, nullptr);
    ASSERT_FALSE(plate->getChildren().empty());
    EXPECT_EQ(dynamic_cast<engine::Label*>(plate->getChildren().front().get())->getString(), "0/3");

    // Item first: the tap on a free place does nothing, and asks nothing.
    pickItem(1);
    driver().step();
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    tapMarker(9);
    driver().step();
    EXPECT_EQ(storedMapping(9), "9,0,0,0");
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());

    // Position first: the free place chosen, then the wheel picked; it is not placed.
    pickItem(1);
    ASSERT_EQ(LayoutScene::select_item_no, 0);
    tapMarker(9);
    ASSERT_EQ(layout->getMode(), LayoutScene::MODE_POSITION_FIRST);
    pickItem(1);
    driver().step();
    EXPECT_EQ(storedMapping(9), "9,0,0,0");
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    EXPECT_TRUE(layout->isUnderMenuOpen());
}

TEST_F(LayoutPlacingTest, PositionFirstOpensTheTabOfThePlaceAndTheNextPickGoesThere) {
    importEditor(0, "1,0,0,0\n2,0,0,0\n5,3,0,0\n9,0,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    // An occupied toy place is not chosen.
    tapMarker(5);
    settle();
    EXPECT_EQ(layout->getMode(), LayoutScene::MODE_ITEM_FIRST);
    EXPECT_FALSE(layout->isUnderMenuOpen());

    tapMarker(9);
    settle();
    EXPECT_EQ(layout->getMode(), LayoutScene::MODE_POSITION_FIRST);
    EXPECT_EQ(layout->getChosenRecord(), user()->getObjectMappingData(9));
    EXPECT_TRUE(layout->isUnderMenuOpen());
    EXPECT_EQ(layout->getOpenTab(), LayoutScene::TAB_TOY);
    for (int positionId = 1; positionId <= 8; ++positionId) {
        EXPECT_EQ(marker(positionId), nullptr) << positionId;
    }
    EXPECT_NE(marker(9), nullptr);
    EXPECT_FALSE(layout->getButtonLayer()->getChildByTag(kSelectPanelTag)->isVisible());
    // The tabs are the editor's while a place waits.
    tapTab(kFoodTabTag);
    EXPECT_EQ(layout->getOpenTab(), LayoutScene::TAB_TOY);

    // A toy of another size is dropped; the right one is placed and the menu closes.
    pickItem(2);
    EXPECT_EQ(LayoutScene::select_item_no, 0);
    EXPECT_EQ(storedMapping(9), "9,0,0,0");
    pickItem(1);
    EXPECT_EQ(storedMapping(9), "9,1,0,0");
    EXPECT_EQ(LayoutScene::select_item_no, 0);
    settle();
    EXPECT_EQ(layout->getMode(), LayoutScene::MODE_ITEM_FIRST);
    EXPECT_FALSE(layout->isUnderMenuOpen());
    EXPECT_TRUE(layout->getButtonLayer()->getChildByTag(kSelectPanelTag)->isVisible());
    EXPECT_NE(marker(1), nullptr);
    EXPECT_NE(marker(5), nullptr);
}

TEST_F(LayoutPlacingTest, SettingFoodAsksFirstThenFillsTheBowlAndUsesAPiece) {
    // Hamster 10 is eating at the bowl of page 0.
    importEditor(0, "1,22,102,200\n2,0,0,0", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kFoodTabTag);
    pickItem(21);
    tapMarker(1);
    driver().step();
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_LAYOUT_CHECK_FOOD_SET), nullptr);
    EXPECT_EQ(texts(POPUP_LAYOUT_CHECK_FOOD_SET).front(), "Put Seeds here?");
    // Nothing changed before the answer.
    EXPECT_EQ(storedMapping(1), "1,22,102,200");

    // No: the bowl stays as it was.
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHECK_FOOD_SET, false));
    driver().step();
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_LAYOUT_CHECK_FOOD_SET), nullptr);
    EXPECT_EQ(storedMapping(1), "1,22,102,200");
    EXPECT_EQ(user()->getPossessingItemNum(21), 2);

    // Yes: full bowl of seeds, one piece used, the eater's thanks paid first.
    tapMarker(1);
    driver().step();
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHECK_FOOD_SET, true));
    driver().step();
    EXPECT_EQ(storedMapping(1), "1,21,0,0");
    EXPECT_EQ(user()->getFoodItemNo(0), 21);
    EXPECT_EQ(user()->getFoodStatus(0), 3600);
    EXPECT_EQ(settings()->getIntegerForKey("food_status_0"), 3600);
    EXPECT_EQ(user()->getPossessingItemNum(21), 1);
    EXPECT_EQ(thanksFor(10), 1);
    EXPECT_EQ(LayoutScene::select_item_no, 0);
    ASSERT_NE(editorCage()->getChildByTag(7001), nullptr);
    // Bowls have no remove button.
    EXPECT_EQ(editorCage()->getChildByTag(9001), nullptr);
    rebuildUserData();
    EXPECT_EQ(user()->getPossessingItemNum(21), 1);
}

TEST_F(LayoutPlacingTest, APlaceChosenForFoodTakesTheFoodPickedNext) {
    importEditor(0, "1,0,0,0\n7,0,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    tapMarker(1);
    settle();
    ASSERT_EQ(layout->getOpenTab(), LayoutScene::TAB_FOOD);
    ASSERT_EQ(layout->getMode(), LayoutScene::MODE_POSITION_FIRST);
    pickItem(22);
    driver().step();
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHECK_FOOD_SET, true));
    settle();
    EXPECT_EQ(storedMapping(1), "1,22,0,0");
    EXPECT_EQ(user()->getFoodItemNo(0), 22);
    EXPECT_EQ(user()->getFoodStatus(0), 1800);
    EXPECT_EQ(layout->getMode(), LayoutScene::MODE_ITEM_FIRST);
    EXPECT_FALSE(layout->isUnderMenuOpen());
}

TEST_F(LayoutPlacingTest, ARemoveButtonTakesTheToyBackUnlessItWasDragged) {
    importEditor(0, "2,1,101,300\n5,3,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    engine::Node* button = editorCage()->getChildByTag(9002);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getLocalZOrder(), 180000);
    // Below the toy's picture: 34 points for a small toy.
    EXPECT_FLOAT_EQ(button->getPositionY(), 600.0f - 34.0f);

    // Dragged more than 20 points: nothing removed, and the cage did not scroll under it.
    const engine::Vec2 at = worldPoint(button);
    const float cageY = layout->getCageLayer()->getPositionY();
    driver().drag(at, at + engine::Vec2(0.0f, -30.0f), 3);
    EXPECT_EQ(storedMapping(2), "2,1,101,300");
    EXPECT_FLOAT_EQ(layout->getCageLayer()->getPositionY(), cageY);
    // Exactly 20 points is still a press.
    driver().drag(at, at + engine::Vec2(20.0f, 0.0f), 2);
    EXPECT_EQ(storedMapping(2), "2,0,0,0");
    EXPECT_EQ(editorCage()->getChildByTag(9002), nullptr);
    EXPECT_EQ(editorCage()->getChildByTag(7002), nullptr);
    EXPECT_EQ(thanksFor(5), 1);
    EXPECT_NE(editorCage()->getChildByTag(7005), nullptr);
}

TEST_F(LayoutPlacingTest, ARemoveButtonUnderTheMenuIsNotPressedThroughIt) {
    importEditor(0, "5,3,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    tapTab(kFoodTabTag);
    ASSERT_TRUE(layout->isUnderMenuOpen());
    // The cage all the way down: the house's button comes to lie on the strip.
    layout->onMoveScreen(0.0f, -1000.0f);
    engine::Node* button = editorCage()->getChildByTag(9005);
    ASSERT_NE(button, nullptr);
    const engine::Vec2 at = worldPoint(button);
    ASSERT_LT(at.y, layout->getUnderMenu()->convertToWorldSpace(engine::Vec2(0.0f, 60.0f)).y);
    driver().tap(at);
    EXPECT_EQ(storedMapping(5), "5,3,0,0");
    EXPECT_NE(editorCage()->getChildByTag(9005), nullptr);
}

}  // namespace
