/*
 * Plays the refill of a bowl from the tap in the cage to the stored result. With food in stock,
 * the refill popup takes one piece and a new cage replaces the old one; without stock, two more
 * popups lead to a purchase that leaves the bowl as it was. The tests read food, stock and seeds
 * back from the user data, so they check what was recorded and not only which popup is open.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/ui/NodeLookup.h"
#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/FillFoodPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/cage/MainScene.h"
#include "game/ui/UiConstants.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/UserData.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

// The cage's bowl flows through the shop's popups, with the game's own pictures and layouts:
// a tap on the idle bowl of page 0 (position 1) opens the refill popup; refilling without stock
// asks to buy, and the purchase goes through the buy confirmation.
class CageShopFlowTest : public ShopFixture {
protected:
    // The base set-up has to run first, since the user data is changed right after it. All of this
    // must be in place before a cage is opened, as the screen is built from it.
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
        ObjectMappingData* bowl = user()->getObjectMappingData(1);
        ASSERT_NE(bowl, nullptr);
        bowl->itemNo = 21;
        bowl->resetActionNo();
        user()->saveObjectMappingData();
        // The bowl has position id 1, but its food is stored under page index 0.
        user()->setFoodItemNo(0, 21);
        user()->setFoodStatus(0, 10 * 60, true);
    }
    MainScene* openCage() {
        engine::Director::getInstance()->runWithScene(MainScene::createScene(false, false));
        driver().runFrames(3);
        return cageScreen();
    }
    // Looks the screen up afresh on each call, because a refill replaces it. The result is null
    // when no settled scene exists, and a pointer kept from before a refill no longer names the
    // current cage.
    MainScene* cageScreen() const {
        engine::Scene* scene = settledScene();
        return scene ? scene->getChildByTag<MainScene*>(CageConstants::kScreenTag) : nullptr;
    }
    // A failed ASSERT here leaves only this helper, not the test that called it, so callers check
    // for the popup themselves.
    void tapBowl() {
        engine::Node* cage = cageScreen()->getCageLayer()->getChildByTag(CageConstants::kCageTag);
        ASSERT_NE(cage, nullptr);
        engine::Node* bowl = cage->getChildByTag(CageConstants::kMainImageTagBase + 1);
        ASSERT_NE(bowl, nullptr);
        screen().tap(bowl);
    }
    ScreenDriver screen() { return ScreenDriver(driver()); }
};

TEST_F(CageShopFlowTest, RefillingFromThePopupFillsTheBowlForItsWholeEatingTimeAndTakesOnePiece) {
    setOwned(21, 3);
    MainScene* old = openCage();
    ASSERT_NE(old, nullptr);
    tapBowl();
    auto* popup = ScreenDriver::findInScene<FillFoodPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPage(), 0);
    ASSERT_TRUE(screen().tapNamed(popup, "btn_fill"));
    EXPECT_EQ(user()->getFoodItemNo(0), 21);
    // The new time replaces the ten minutes that were left: 3600 seconds, not 4200.
    EXPECT_EQ(user()->getFoodStatus(0), 60 * 60) << "food 21 lasts 60 minutes";
    EXPECT_EQ(user()->getPossessingItemNum(21), 2);
    driver().runSeconds(0.6);
    ASSERT_NE(cageScreen(), nullptr);
    EXPECT_NE(cageScreen(), old) << "a new cage shows the refilled bowl";
    EXPECT_EQ(ScreenDriver::findInScene<FillFoodPopup>(), nullptr);
}

TEST_F(CageShopFlowTest, WithoutStockTheRefillBuysThroughTheConfirmationAndFillsNothing) {
    setSeeds(100, 0);
    ASSERT_NE(openCage(), nullptr);
    tapBowl();
    auto* refill = ScreenDriver::findInScene<FillFoodPopup>();
    ASSERT_NE(refill, nullptr);
    ASSERT_TRUE(screen().tapNamed(refill, "btn_fill"));
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_LAYOUT_CHACK_BUY), nullptr);
    ASSERT_TRUE(screen().tapPopupButton(POPUP_LAYOUT_CHACK_BUY, true));

    auto* confirm = ScreenDriver::findInScene<BuyConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getItemNo(), 21);
    EXPECT_EQ(confirm->getMaxCount(), 2) << "100 seeds pay two at 40";
    // The count starts at 1 with a maximum of 2, so it runs 2, 1, 2.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(screen().tapNamed(confirm, "btn_plus"));
    }
    EXPECT_EQ(confirm->getCount(), 2) << "three presses from 1 wrap to 2";
    ASSERT_TRUE(screen().tapNamed(confirm, "btn_ok"));
    // Two pieces at 40 seeds leave 100 - 80 = 20.
    EXPECT_EQ(user()->getFreeCoinNum(), 20);
    EXPECT_EQ(user()->getPossessingItemNum(21), 2);
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_FINISH_ITEM_BUY), nullptr);
    EXPECT_EQ(user()->getFoodStatus(0), 10 * 60) << "the player taps the bowl again to fill it";
}

// A frame of the cage with its refill popup open, to look at.
TEST_F(CageShopFlowTest, ScreenshotOfTheRefillOverTheCage) {
    drawFrames();
    setOwned(21, 3);
    ASSERT_NE(openCage(), nullptr);
    tapBowl();
    driver().runSeconds(0.5);
    ASSERT_TRUE(saveScreenshot("cage_fill_food"));
}

}  // namespace
