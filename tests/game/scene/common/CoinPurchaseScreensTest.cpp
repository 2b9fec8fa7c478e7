/*
 * Runs one purchase scenario on four screens, given as parameters. Each case builds its screen,
 * brings up the coin purchase popup by the route that screen has, then plays the store's part by
 * sending a purchase notice through MessageManager. The balance is read after the popup opens and
 * before the notice, so the difference is the credit alone.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/data/DataTable.h"
#include "game/data/PurchaseData.h"
#include "game/platform/MessageManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PurchasePopup.h"
#include "game/scene/layout/LayoutBuyOffer.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

// Every screen that sells: the header's "+" (the editor, without counters: its "buy gold
// seeds?" yes) opens the coin purchase, and a pack the store reports bought is credited
// exactly once, by the screen, while the popup closes.
struct ScreenCase {
    // Also the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    int screen;
    ScreenArgs args;
    bool hasHeaderPlus;
};

class CoinPurchaseScreensTest : public ShopFixture,
                                public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
        setSeeds(1000, 20);
    }
};

TEST_P(CoinPurchaseScreensTest, ThePlusOpensThePurchaseAndABoughtPackIsCreditedOnce) {
    const ScreenCase& c = GetParam();
    engine::RefPtr<engine::Scene> scene =
        ScreenNavigator::getInstance()->createScene(c.screen, c.args);
    ASSERT_TRUE(scene) << c.name;
    engine::Director::getInstance()->runWithScene(scene);
    driver().runFrames(5);
    if (c.hasHeaderPlus) {
        driver().tap(engine::Vec2(572.0f, 1099.0f));  // the gold seeds' "+"
    } else {
        // The editor's offer of a food priced in gold seeds, with none: yes to buying some.
        setSeeds(1000, 0);
        auto* editor =
            settledScene()->getChildByTag<LayoutScene*>(UiConstants::kLayoutSceneLayerTag);
        ASSERT_NE(editor, nullptr);
        editor->getBuyOffer().getOffer().offerSale(23);
        driver().runFrames(2);
        ASSERT_TRUE(ScreenDriver(driver()).tapPopupButton(POPUP_COMMON_YES_NO, true));
    }
    driver().runFrames(2);
    // Read here and not in SetUp, because the editor's route has changed the balance: it starts
    // from 0, the other screens from 20.
    const int before = user()->getChargeCoinNum();
    ASSERT_NE(ScreenDriver::findInScene<PurchasePopup>(), nullptr) << c.name;

    const PurchaseData* pack = DataTable::getInstance()->getPurchaseData(2);
    ASSERT_NE(pack, nullptr);
    // Stands in for the store's report of a finished purchase. The product id comes from the same
    // table row as the expected credit, so a changed pack size needs no change here.
    MessageManager::getInstance()->notifyPurchase(pack->productId, 0, true);
    driver().runFrames(3);
    EXPECT_EQ(ScreenDriver::findInScene<PurchasePopup>(), nullptr) << c.name;
    // Equality catches both errors: a lost notice leaves the balance at before, and a credit given
    // by both popup and screen would add goldCoins twice.
    EXPECT_EQ(user()->getChargeCoinNum(), before + pack->goldCoins) << c.name;
    EXPECT_EQ(user()->getBuyCount(2), 1) << c.name;
}

// A new screen that sells needs a row here; false in the last field sends it down the editor's
// route, which expects a LayoutScene.
INSTANTIATE_TEST_SUITE_P(
    Screens, CoinPurchaseScreensTest,
    ::testing::Values(ScreenCase{"Cage", SCREEN_NAME_MAIN, ScreenArgs::cage(), true},
                      ScreenCase{"Shop", SCREEN_NAME_SHOP, ScreenArgs::shop(SHOP_TAB_FOOD), true},
                      ScreenCase{"OwnedItems", SCREEN_NAME_ITEM, ScreenArgs::items(ITEM_TAB_FOOD),
                                 true},
                      ScreenCase{"Editor", SCREEN_NAME_LAYOUT,
                                 ScreenArgs::layout(0, false, false, engine::Vec2::ZERO), false}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
