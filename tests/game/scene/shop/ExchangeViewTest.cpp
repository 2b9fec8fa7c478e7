/*
 * Checks the shop's exchange tab, where one kind of seed is paid for the other. A test sets the
 * balances, opens the tab through ShopScene, taps a pack's button and then reads the popups and
 * the user's balances. With enough seeds the path goes through BuyConfirmPopup to a finish popup;
 * with too few it ends in an explanation or in the offer to buy gold seeds, and the balances must
 * stay as they were.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PurchasePopup.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/shop/ExchangeView.h"
#include "game/scene/shop/ShopScene.h"
#include "game/user/UserData.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

using engine::ui::NodeLookup;

// Pack 31: 500 free seeds for 3 gold seeds; pack 33: 5 gold seeds for 500 free seeds.
class ExchangeViewTest : public ShopFixture {
protected:
    // The base set-up comes first. The tutorial state is set before a shop opens, because in an
    // early state such as 5 the shop's buy buttons do not react.
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
    }
    // Returns null if the scene, the shop layer or the view is absent, so callers check the result
    // before using it.
    ExchangeView* openTab() {
        engine::RefPtr<engine::Scene> scene =
            ShopScene::createScene(SHOP_TAB_EXCHANGE, false, false);
        // A fatal ASSERT needs a void function, hence the EXPECT followed by a return.
        EXPECT_TRUE(scene);
        if (!scene) {
            return nullptr;
        }
        engine::Director::getInstance()->runWithScene(scene);
        // The shop is looked up after a few frames and from the running scene, not from the one
        // just created.
        driver().runFrames(3);
        engine::Scene* running = settledScene();
        auto* shop =
            running ? running->getChildByTag<ShopScene*>(ShopConstants::kShopLayerTag) : nullptr;
        return shop ? dynamic_cast<ExchangeView*>(shop->getContentItemView(SHOP_TAB_EXCHANGE))
                    : nullptr;
    }
    // The ASSERT leaves this helper but not the calling test.
    void tapExchange(ExchangeView* view, int itemNo) {
        engine::Node* row = view->getRow(itemNo);
        ASSERT_NE(row, nullptr) << itemNo;
        screen().tap(NodeLookup::seekNodeByName(row, "btn_buy"));
    }
    ScreenDriver screen() { return ScreenDriver(driver()); }
};

TEST_F(ExchangeViewTest, ListsOnlyTheExchangePacksWithTheExchangeButton) {
    ExchangeView* view = openTab();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getItems().size(), 2u);
    EXPECT_NE(view->getRow(31), nullptr);
    EXPECT_NE(view->getRow(33), nullptr);
    // 21 is an ordinary item, so it must not get a row here.
    EXPECT_EQ(view->getRow(21), nullptr);
}

struct ExchangeTapCase {
    const char* what;
    int itemNo;
    // Taps beyond the first pack: the count starts at 1, so 2 taps make 3 packs.
    int plusTaps;
    int freeBefore, chargeBefore;
    int freeAfter, chargeAfter;
    std::string finished;
};

class ExchangeTapTest : public ExchangeViewTest,
                        public ::testing::WithParamInterface<ExchangeTapCase> {};

TEST_P(ExchangeTapTest, TheConfirmationExchangesTheExactAmountsAndNamesBothKinds) {
    const ExchangeTapCase& c = GetParam();
    setSeeds(c.freeBefore, c.chargeBefore);
    ExchangeView* view = openTab();
    ASSERT_NE(view, nullptr);
    tapExchange(view, c.itemNo);
    auto* confirm = ScreenDriver::findInScene<BuyConfirmPopup>();
    ASSERT_NE(confirm, nullptr) << c.what;
    for (int i = 0; i < c.plusTaps; ++i) {
        ASSERT_TRUE(screen().tapNamed(confirm, "btn_plus"));
    }
    ASSERT_TRUE(screen().tapNamed(confirm, "btn_ok"));
    EXPECT_EQ(user()->getFreeCoinNum(), c.freeAfter) << c.what;
    EXPECT_EQ(user()->getChargeCoinNum(), c.chargeAfter) << c.what;
    // The pack is turned into seeds at once and never enters the possessions.
    EXPECT_EQ(user()->getPossessingItemNum(c.itemNo), 0) << c.what;
    EXPECT_EQ(ScreenDriver::popupText(POPUP_FINISH_ITEM_BUY), c.finished) << c.what;
    ASSERT_TRUE(screen().tapPopupButton(POPUP_FINISH_ITEM_BUY, true));
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_FINISH_ITEM_BUY), nullptr);
}

// Case one: 3 x 500 = 1500 free seeds leave 1600 - 1500 = 100, and 3 x 3 = 9 gold seeds make 1 + 9
// = 10. Case two: 12 - 5 = 7 gold seeds remain and 7 + 500 = 507 free ones result.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeTapTest,
    ::testing::Values(ExchangeTapCase{"three packs of free seeds", 31, 2, 1600, 1, 100, 10,
                                      "You exchanged Seeds x1500\nfor Gold seeds x9!"},
                      ExchangeTapCase{"one pack of gold seeds", 33, 0, 7, 12, 507, 7,
                                      "You exchanged Gold seeds x5\nfor Seeds x500!"}),
    [](const ::testing::TestParamInfo<ExchangeTapCase>& info) {
        // Test names allow no spaces, so the index is used and the description goes into the
        // failure messages.
        return "Case" + std::to_string(info.index);
    });

TEST_F(ExchangeViewTest, TooFewFreeSeedsAreExplainedAndChangeNothing) {
    // One free seed short of the 500 that pack 31 costs.
    setSeeds(499, 2);
    ExchangeView* view = openTab();
    ASSERT_NE(view, nullptr);
    tapExchange(view, 31);
    EXPECT_EQ(ScreenDriver::findInScene<BuyConfirmPopup>(), nullptr);
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES), "Not enough seeds.");
    ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES, true));
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES), nullptr);
    EXPECT_EQ(user()->getFreeCoinNum(), 499);
    EXPECT_EQ(user()->getChargeCoinNum(), 2);
}

TEST_F(ExchangeViewTest, TooFewGoldSeedsOfferTheCoinPurchase) {
    // One gold seed short of the 5 that pack 33 costs; the 10000 free seeds must not make up for
    // it.
    setSeeds(10000, 4);
    ExchangeView* view = openTab();
    ASSERT_NE(view, nullptr);
    tapExchange(view, 33);
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES_NO),
              "Not enough gold seeds.\nBuy gold seeds?");
    ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES_NO, true));
    // Gives the popup asked for by Yes time to enter the scene.
    driver().runFrames(2);
    EXPECT_NE(ScreenDriver::findInScene<PurchasePopup>(), nullptr);
    // Accepting the offer just opens the purchase; no seeds move yet.
    EXPECT_EQ(user()->getFreeCoinNum(), 10000);
    EXPECT_EQ(user()->getChargeCoinNum(), 4);
}

}  // namespace
