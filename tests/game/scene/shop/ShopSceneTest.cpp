/*
 * Checks the shop as a whole: buying food and toys, the limits on a purchase, the offers made when
 * seeds run short, the tabs, the popups at entry and the ways in from the header. Tests set seeds
 * and possessions, open the shop with openShop and work through named nodes: a row's buy button
 * opens BuyConfirmPopup, whose OK charges the user and opens the finish popup. Results are read
 * from the popups, the rows and the user's data. Popups and scenes appear on later frames, so many
 * steps run some frames before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/CaseLabel.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/PurchaseData.h"
#include "game/platform/MessageManager.h"
#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/ModalLayer.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PurchasePopup.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/items/ItemScene.h"
#include "game/scene/shop/ShopListView.h"
#include "game/scene/shop/ShopScene.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

using engine::ui::NodeLookup;

class ShopSceneTest : public ShopFixture {
protected:
    // The tutorial is put past its end; the test about the running tutorial sets an earlier state
    // itself, before it opens the shop.
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
    }

    // The two flags ask for the popups about a full cage and about missing food, and are off by
    // default so that no popup covers the rows. Seeds and possessions are to be set before this
    // call.
    ShopScene* openShop(int tab = SHOP_TAB_FOOD, bool capacity = false, bool food = false) {
        engine::RefPtr<engine::Scene> scene = ShopScene::createScene(tab, capacity, food);
        EXPECT_TRUE(scene);
        if (!scene) {
            return nullptr;
        }
        engine::Director::getInstance()->runWithScene(scene);
        driver().runFrames(3);
        return shop();
    }
    // Always asks the running scene, because the header's buttons replace it. Null if that scene
    // is not the shop.
    ShopScene* shop() const {
        engine::Scene* scene = settledScene();
        return scene ? scene->getChildByTag<ShopScene*>(ShopConstants::kShopLayerTag) : nullptr;
    }
    // Null for a tab whose view is not a list of items, so use it with the food and toy tabs.
    ShopListView* list(int tab) const {
        return dynamic_cast<ShopListView*>(shop()->getContentItemView(tab));
    }
    // Null both for an item without a row and for a row without such a part; list(tab) itself has
    // to exist.
    engine::Node* rowPart(int tab, int itemNo, const char* name) const {
        engine::Node* row = list(tab)->getRow(itemNo);
        return row ? NodeLookup::seekNodeByName(row, name) : nullptr;
    }
    // Null while no confirmation is open, which tests use to show that a tap did nothing or that
    // the popup has closed.
    BuyConfirmPopup* confirmation() const { return ScreenDriver::findInScene<BuyConfirmPopup>(); }
    // Taps the row's buy button and returns the confirmation it opened.
    BuyConfirmPopup* tapBuy(int tab, int itemNo) {
        engine::Node* button = rowPart(tab, itemNo, "btn_buy");
        // Reports a missing button as a failure. Without it, a test that expects null would also
        // pass when the row does not exist.
        EXPECT_NE(button, nullptr) << itemNo;
        if (button) {
            screen().tap(button);
        }
        return confirmation();
    }
    void tapConfirmation(const char* name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Looks the popup up before each tap, so tapping on after it has closed is noticed.
            // The ASSERT ends this helper, not the calling test.
            ASSERT_TRUE(screen().tapNamed(confirmation(), name)) << name;
        }
    }
    // The row's base takes taps as well as the button, so a row counts as enabled only if both
    // react. A missing part reads as disabled.
    bool rowEnabled(int tab, int itemNo) const {
        auto* buy = dynamic_cast<engine::ui::Widget*>(rowPart(tab, itemNo, "btn_buy"));
        auto* base = dynamic_cast<engine::ui::Widget*>(rowPart(tab, itemNo, "base"));
        return buy && base && buy->isTouchEnabled() && buy->isBright() && base->isTouchEnabled();
    }

    ScreenDriver screen() { return ScreenDriver(driver()); }
};

TEST_F(ShopSceneTest, BuyingThreeOfAFoodWithFreeSeedsTakesThreePricesAndAddsThreePieces) {
    // At 40 a piece, 250 seeds buy 250 / 40 = 6 with 10 left over, hence the maximum below.
    setSeeds(250, 7);
    ASSERT_TRUE(openShop());
    BuyConfirmPopup* popup = tapBuy(SHOP_TAB_FOOD, 21);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMaxCount(), 6);
    // The count starts at 1, so two taps make 3 and the total is 3 x 40 = 120.
    tapConfirmation("btn_plus", 2);
    EXPECT_EQ(popup->getCount(), 3);
    auto* total = NodeLookup::seekByName<engine::ui::Text>(popup, "txt_tane");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->getString(), "120");
    tapConfirmation("btn_ok");

    // From here on `popup` must not be used, since OK has closed the confirmation.
    EXPECT_EQ(confirmation(), nullptr) << "the confirmation closes";
    EXPECT_EQ(user()->getFreeCoinNum(), 250 - 3 * 40);
    EXPECT_EQ(user()->getChargeCoinNum(), 7);
    EXPECT_EQ(user()->getPossessingItemNum(21), 3);
    EXPECT_EQ(ScreenDriver::popupText(POPUP_FINISH_ITEM_BUY), "You bought Seeds x3!");
    ASSERT_TRUE(screen().tapPopupButton(POPUP_FINISH_ITEM_BUY, true));
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_FINISH_ITEM_BUY), nullptr);
}

}  // namespace

namespace {

TEST_F(ShopSceneTest, AToyPricedInChargeSeedsIsPaidInChargeSeedsOnly) {
    // The toy costs 5 gold seeds, so 12 - 5 = 7 remain. The 500 free seeds would cover that number
    // too, which shows a charge to the wrong balance.
    setSeeds(500, 12);
    ASSERT_TRUE(openShop(SHOP_TAB_HOBBY));
    BuyConfirmPopup* popup = tapBuy(SHOP_TAB_HOBBY, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMaxCount(), 1) << "castle: at most one owned";
    auto* have = NodeLookup::seekByName<engine::ui::Text>(popup, "txt_have_tane");
    ASSERT_NE(have, nullptr);
    EXPECT_EQ(have->getString(), "12") << "the balance shown is the one the price is paid in";
    tapConfirmation("btn_ok");
    EXPECT_EQ(user()->getChargeCoinNum(), 7);
    EXPECT_EQ(user()->getFreeCoinNum(), 500);
    EXPECT_EQ(user()->getPossessingItemNum(3), 1);
    EXPECT_FALSE(rowEnabled(SHOP_TAB_HOBBY, 3)) << "the last allowed unit disables the row at once";
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_FINISH_ITEM_BUY) != nullptr, true);
}

// One state and the largest count it allows: the smaller of what the free seeds pay for and what
// the owning limit still leaves.
struct LimitCase {
    const char* what;
    int itemNo;
    int tab;
    int freeSeeds;
    int owned;
    int maxCount;
};

class QuantityLimitTest : public ShopSceneTest, public ::testing::WithParamInterface<LimitCase> {};

// The count wraps between 1 and the maximum, which the balance and the owning limit set.
TEST_P(QuantityLimitTest, TheCountStopsAtTheBalanceAndAtTheLimit) {
    const LimitCase& c = GetParam();
    // No gold seeds are needed, as the items in these cases are priced in free ones.
    setSeeds(c.freeSeeds, 0);
    setOwned(c.itemNo, c.owned);
    ASSERT_TRUE(openShop(c.tab));
    BuyConfirmPopup* popup = tapBuy(c.tab, c.itemNo);
    ASSERT_NE(popup, nullptr) << c.what;
    EXPECT_EQ(popup->getMaxCount(), c.maxCount) << c.what;
    // For a maximum of 6 the count goes 1, 6, 1, 6 over the three taps, and OK then buys 6. For a
    // maximum of 1 it stays at 1 throughout, and the same checks hold. The "sub" buttons are used
    // alternately with the plain ones, so both pairs are covered.
    tapConfirmation("btn_minus");
    EXPECT_EQ(popup->getCount(), c.maxCount) << c.what << ": minus at 1 shows the maximum";
    tapConfirmation("btn_plus_sub");
    EXPECT_EQ(popup->getCount(), 1) << c.what << ": plus at the maximum shows 1";
    tapConfirmation("btn_minus_sub");
    tapConfirmation("btn_ok");
    EXPECT_EQ(user()->getPossessingItemNum(c.itemNo), c.owned + c.maxCount) << c.what;
    EXPECT_GE(user()->getFreeCoinNum(), 0);
}

// The four maxima: 250 / 40 gives 6; a limit of 3 with 2 owned leaves 1; 99 - 97 leaves 2; and 199
// seeds pay for one toy but not for two. Where the limit is meant to decide, 100000 seeds keep the
// balance out of the way.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuantityLimitTest,
    ::testing::Values(LimitCase{"250 seeds at 40, no limit", 21, SHOP_TAB_FOOD, 250, 0, 6},
                      LimitCase{"limit 3 with 2 owned", 1, SHOP_TAB_HOBBY, 100000, 2, 1},
                      LimitCase{"limit 99 with 97 owned", 22, SHOP_TAB_FOOD, 100000, 97, 2},
                      LimitCase{"exactly one affordable", 2, SHOP_TAB_HOBBY, 199, 0, 1}),
    [](const ::testing::TestParamInfo<LimitCase>& info) {
        // Names each case after its description, so a failure can be told from the test's name.
        return enginetest::caseLabel(info.param.what);
    });

TEST_F(ShopSceneTest, HoldingPlusStepsAtThePressAfterASecondAndThenEveryTenth) {
    // 100000 / 40 allows 2500 pieces, so the count cannot wrap while the button is held.
    setSeeds(100000, 0);
    ASSERT_TRUE(openShop());
    BuyConfirmPopup* popup = tapBuy(SHOP_TAB_FOOD, 21);
    ASSERT_NE(popup, nullptr);
    engine::Node* plus = NodeLookup::seekNodeByName(popup, "btn_plus");
    // Pressed and released by hand, because a tap would let go at once.
    driver().touchBegan(ScreenDriver::centreOf(plus));
    driver().runFrames(60);  // the press frame and the rest of the first second
    // The press itself gives the step from 1 to 2; during the first second nothing more may
    // follow.
    EXPECT_EQ(popup->getCount(), 2);
    driver().runFrames(91);  // up to 2.5 s held
    driver().touchEnded(ScreenDriver::centreOf(plus));
    // Half a second after the release would add five steps if the repeat were still running.
    driver().runFrames(30);
    // Steps fall at 1.0 s, 1.1 s and so on up to 2.5 s, both ends included, which makes 16.
    EXPECT_EQ(popup->getCount(), 2 + 16);
    auto* count = NodeLookup::seekByName<engine::ui::Text>(popup, "txt_num");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "18");
}

// A balance too small for one piece, and the key of the message that must be shown. The key is
// used instead of the text, so a new wording does not break the test.
struct ShortageCase {
    const char* what;
    int itemNo;
    int tab;
    int freeSeeds;
    int chargeSeeds;
    const char* messageKey;
};

class ShortageOfferTest : public ShopSceneTest,
                          public ::testing::WithParamInterface<ShortageCase> {};

// Too few seeds for one piece: no confirmation, the offer of the other way to get seeds.
TEST_P(ShortageOfferTest, TooFewSeedsForOnePieceOffersAnotherWayToGetSeeds) {
    const ShortageCase& c = GetParam();
    setSeeds(c.freeSeeds, c.chargeSeeds);
    ASSERT_TRUE(openShop(c.tab));
    // tapBuy checks that the button exists, so null here means that the shop refused to open the
    // confirmation.
    EXPECT_EQ(tapBuy(c.tab, c.itemNo), nullptr) << c.what;
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES_NO), LocalizedString(c.messageKey, ""));
    // No must close the offer and leave both balances as they were.
    ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES_NO, false)) << "No";
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES_NO), nullptr);
    EXPECT_EQ(user()->getFreeCoinNum(), c.freeSeeds);
    EXPECT_EQ(user()->getChargeCoinNum(), c.chargeSeeds);
}

// 39 is one short of the price of 40. In each case the other kind of seed is plentiful, which
// shows that it is neither used nor counted.
INSTANTIATE_TEST_SUITE_P(Cases, ShortageOfferTest,
                         ::testing::Values(ShortageCase{"free-seed food", 21, SHOP_TAB_FOOD, 39,
                                                        100, "shop_short_normal_seed"},
                                           ShortageCase{"charge-seed food", 23, SHOP_TAB_FOOD,
                                                        100000, 2, "shop_shortgold_seed"},
                                           ShortageCase{"charge-seed toy", 3, SHOP_TAB_HOBBY,
                                                        100000, 0, "shop_shortgold_seed"}),
                         [](const ::testing::TestParamInfo<ShortageCase>& info) {
                             return enginetest::caseLabel(info.param.what);
                         });

TEST_F(ShopSceneTest, YesToTheExchangeOfferOpensTheExchangeTabAtOnce) {
    // 10 free seeds do not pay for a food at 40, so the tap leads to the offer.
    setSeeds(10, 0);
    ASSERT_TRUE(openShop());
    tapBuy(SHOP_TAB_FOOD, 21);
    ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES_NO, true));
    driver().runFrames(2);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getSelectedTab(), SHOP_TAB_EXCHANGE);
    // The view is checked besides the selected tab, since the tab number could change without the
    // contents following.
    EXPECT_TRUE(shop()->getContentItemView(SHOP_TAB_EXCHANGE)->isVisible());
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES_NO), nullptr);
}

TEST_F(ShopSceneTest, YesToTheGoldSeedOfferAsksForTheCoinPurchase) {
    setSeeds(0, 0);
    ASSERT_TRUE(openShop());
    // Item 23 is priced in gold seeds, so the shortage leads to the coin purchase and not to the
    // exchange tab.
    tapBuy(SHOP_TAB_FOOD, 23);
    ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES_NO, true));
    EXPECT_NE(ScreenDriver::findInScene<PurchasePopup>(), nullptr);
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES_NO), nullptr);
}

TEST_F(ShopSceneTest, RowsAtTheOwningLimitAreDisabledAndTakeNoTaps) {
    // Plenty of both kinds, so the owning limit alone can be the reason for a refusal.
    setSeeds(100000, 100);
    // Both toys may be owned three times: toy 1 is at its limit, toy 2 is one below it.
    setOwned(1, 3);
    setOwned(2, 2);
    ASSERT_TRUE(openShop(SHOP_TAB_HOBBY));
    EXPECT_FALSE(rowEnabled(SHOP_TAB_HOBBY, 1));
    EXPECT_TRUE(rowEnabled(SHOP_TAB_HOBBY, 2));
    EXPECT_EQ(tapBuy(SHOP_TAB_HOBBY, 1), nullptr);
    // The base is the second place that opens a confirmation, so it must be dead as well.
    screen().tap(rowPart(SHOP_TAB_HOBBY, 1, "base"));
    EXPECT_EQ(confirmation(), nullptr);
    // Neither a confirmation nor an offer about missing seeds may appear.
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());

    // Buying the last allowed unit disables the row without leaving the shop.
    ASSERT_NE(tapBuy(SHOP_TAB_HOBBY, 2), nullptr);
    tapConfirmation("btn_ok");
    EXPECT_FALSE(rowEnabled(SHOP_TAB_HOBBY, 2));
    EXPECT_EQ(user()->getPossessingItemNum(2), 3);
}

TEST_F(ShopSceneTest, ATapThatEndsOutsideTheListIsIgnored) {
    // Eight foods: more rows than the list shows, so it scrolls.
    std::vector<std::string> items;
    // The shop reads two tables: one describes the items, the other lists what is sold. Both are
    // written with the same eight numbers, 21 to 28.
    std::vector<std::string> shopRows;
    for (int itemNo = 21; itemNo <= 28; ++itemNo) {
        items.push_back(itemRow(itemNo, 1, "Food" + std::to_string(itemNo), false, 10, 0));
        shopRows.push_back(std::to_string(itemNo) + "\t" + std::to_string(itemNo) + "\t0\t0");
    }
    writeDataFile("master_item_data.txt", joinLines(items));
    writeDataFile("shop_item_data.txt", joinLines(shopRows));
    // The tables have to be read again before the shop opens, because the rows are built from the
    // loaded data.
    reloadMasterData();
    setSeeds(1000, 0);
    ASSERT_TRUE(openShop());
    ShopListView* foods = list(SHOP_TAB_FOOD);
    // The first row scrolled half under the list's top edge.
    foods->setInnerContainerPosition(foods->getInnerContainerPosition() + engine::Vec2(0, 80));
    // One frame lets the list settle at the new position before world coordinates are taken from a
    // row.
    driver().runFrames(1);
    engine::Node* base = rowPart(SHOP_TAB_FOOD, 21, "base");
    // A point in the middle of the row, 10 below its upper edge. Scrolled by 80, this part of the
    // row lies beyond the list's edge, though the row itself still covers the point.
    const engine::Vec2 top = base->convertToWorldSpace(
        engine::Vec2(base->getContentSize().width / 2, base->getContentSize().height - 10));
    // A condition of the test: if the point were inside the list, the tap would rightly open the
    // confirmation.
    ASSERT_FALSE(ItemViewHelper::containsWorldPoint(foods, top));
    driver().tap(top);
    driver().runFrames(2);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
}

TEST_F(ShopSceneTest, BeforeTheTutorialEndsOnlyTheHamsterTabAndNoBuyButtonReacts) {
    // Set before the shop opens, so that the shop is entered with the tutorial still running.
    setTutorialState(5);
    setSeeds(1000, 0);
    ASSERT_TRUE(openShop());
    // With the overlay gone the taps reach the shop's own buttons, so the refusals below come from
    // the shop.
    dropTutorialOverlay();
    // The 1000 seeds would pay for the food, so a shortage is not what stops the purchase.
    EXPECT_EQ(tapBuy(SHOP_TAB_FOOD, 21), nullptr);
    screen().tap(shop()->getTabButton(SHOP_TAB_HOBBY));
    EXPECT_EQ(shop()->getSelectedTab(), SHOP_TAB_FOOD);
    screen().tap(shop()->getTabButton(SHOP_TAB_HAMSTER));
    // Lets the change of tab finish before the views are compared.
    driver().runSeconds(0.5);
    EXPECT_EQ(shop()->getSelectedTab(), SHOP_TAB_HAMSTER);
    EXPECT_TRUE(shop()->getContentItemView(SHOP_TAB_HAMSTER)->isVisible());
    EXPECT_FALSE(shop()->getContentItemView(SHOP_TAB_FOOD)->isVisible());
    // The tap on the hamster tab also moves the tutorial on; the log is where the test can see
    // that call.
    EXPECT_TRUE(logContains("TutorialManager::runNextTutorial()"));
}

TEST_F(ShopSceneTest, SwitchingTabsShowsOneViewAndHopsItsHamsterInFront) {
    ASSERT_TRUE(openShop());
    for (int tab = 0; tab < SHOP_TAB_MAX; ++tab) {
        ASSERT_NE(shop()->getContentItemView(tab), nullptr) << "all four views exist after entry";
    }
    engine::ui::Button* toys = shop()->getTabButton(SHOP_TAB_HOBBY);
    // Measured before the tap, because the button of the selected tab sits higher than at rest.
    const float restY = toys->getPositionY();
    screen().tap(toys);
    driver().runSeconds(0.5);
    // Goes through every tab, so a view left visible under the new one is found.
    for (int tab = 0; tab < SHOP_TAB_MAX; ++tab) {
        EXPECT_EQ(shop()->getContentItemView(tab)->isVisible(), tab == SHOP_TAB_HOBBY) << tab;
    }
    // A selected button is raised by a quarter of its height: one 100 high would end 25 above its
    // resting place.
    EXPECT_FLOAT_EQ(toys->getPositionY(), restY + toys->getContentSize().height / 4);
    engine::Node* hamster = NodeLookup::seekNodeByName(shop(), "ham_hobby");
    engine::Node* foodHamster = NodeLookup::seekNodeByName(shop(), "ham_food");
    // The decoration of the chosen tab comes to the front, and that of the tab left behind has to
    // go back.
    EXPECT_EQ(hamster->getLocalZOrder(), ShopConstants::kDecorationInFrontZ);
    EXPECT_EQ(foodHamster->getLocalZOrder(), ShopConstants::kDecorationBehindZ);
}

TEST_F(ShopSceneTest, TheEntryPopupsAreRequestedTogetherAndShownAtTheNextFrame) {
    // Does not use openShop, whose three frames could run past the moment in which the popups are
    // requested but not yet shown.
    engine::Director::getInstance()->runWithScene(
        ShopScene::createScene(SHOP_TAB_FOOD, true, true));
    PopupManager* popups = PopupManager::getInstance();
    // The frame of the request depends on how the scene starts, so it is waited for, at most 120
    // frames.
    ASSERT_TRUE(driver().runUntil([&] { return popups->isRequested(POPUP_REQ_SET_FOOD); }, 120));
    EXPECT_TRUE(popups->isRequested(POPUP_FULL_HAM_MESSAGE)) << "in the same frame";
    // One frame turns the requests into popups, so getPopup finds them from here on.
    driver().step();
    ModalLayer* capacity = popups->getPopup(POPUP_FULL_HAM_MESSAGE);
    ModalLayer* food = popups->getPopup(POPUP_REQ_SET_FOOD);
    ASSERT_NE(capacity, nullptr);
    ASSERT_NE(food, nullptr);
    const auto& children = ScreenDriver::runningChildren();
    // Gives a popup's place among the scene's children; with equal z-order a later child is drawn
    // on top.
    auto at = [&](engine::Node* node) {
        return std::find_if(children.begin(), children.end(),
                            [node](const auto& child) { return child.get() == node; });
    };
    EXPECT_LT(at(capacity), at(food)) << "popup 22 is above popup 21";
    // Closing the upper popup must leave the one below it open.
    ASSERT_TRUE(screen().tapPopupButton(POPUP_REQ_SET_FOOD, true));
    EXPECT_EQ(popups->getPopup(POPUP_REQ_SET_FOOD), nullptr);
    EXPECT_NE(popups->getPopup(POPUP_FULL_HAM_MESSAGE), nullptr);
}

TEST_F(ShopSceneTest, ACoinPurchaseIsCreditedAtTheNextFrameAndOnlyOnSuccess) {
    setSeeds(0, 5);
    ASSERT_TRUE(openShop());
    // Takes the first pack of the table and calculates with its own numbers, so the test holds for
    // other pack data.
    const PurchaseData& pack = DataTable::getInstance()->getPurchaseMap().begin()->second;
    // A failed purchase and a successful one for the same product, reported back to back before
    // any frame runs.
    MessageManager::getInstance()->notifyPurchase(pack.productId, 0, false);
    MessageManager::getInstance()->notifyPurchase(pack.productId, 0, true);
    EXPECT_EQ(user()->getChargeCoinNum(), 5) << "not before the next frame";
    driver().runFrames(2);
    // One credit for two reports, so the failed one added nothing; the buy count of 1 says the
    // same.
    EXPECT_EQ(user()->getChargeCoinNum(), 5 + pack.goldCoins);
    EXPECT_EQ(user()->getBuyCount(pack.packNo), 1);
    // The header has to follow the credit without the shop being opened again.
    engine::Node* panel = shop()->getChildByTag(UiConstants::kStatusPanelTag);
    ASSERT_NE(panel, nullptr);
    auto* label = panel->getChildren().front()->getChildByTag<engine::Label*>(
        UiConstants::kChargeCoinLabelTag);
    ASSERT_NE(label, nullptr);
    // The balance is padded to six digits: 5 + 10 would read 000015.
    EXPECT_EQ(label->getString(), formatString("%06d", 5 + pack.goldCoins));
}

}  // namespace

namespace {

TEST_F(ShopSceneTest, TheHeadersButtonsLeadToTheShopsTabsAndToTheOwnedItems) {
    ASSERT_TRUE(openShop(SHOP_TAB_FOOD));
    // The hamster "+" of the status panel: the shop again, on the hamster tab.
    engine::Node* panel = shop()->getChildByTag(UiConstants::kStatusPanelTag);
    ASSERT_NE(panel, nullptr);
    // The "+" is the first entry of a menu that carries the tag, so it is reached in two steps.
    engine::Node* plusMenu =
        panel->getChildren().front()->getChildByTag(UiConstants::kHamsterPlusTag);
    ASSERT_NE(plusMenu, nullptr);
    engine::Node* plus = plusMenu->getChildren().front().get();
    screen().tap(plus);
    // A full second lets the change of scene finish; shop() then finds the new layer, and nodes of
    // the old one are no longer valid.
    driver().runSeconds(1.0);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getSelectedTab(), SHOP_TAB_HAMSTER);

    MenuController::getInstance()->onMenuToItem(nullptr);
    driver().runSeconds(1.0);
    engine::Scene* scene = settledScene();
    ASSERT_NE(scene, nullptr);
    // Finding the layer by its own tag and type shows that the items screen has replaced the shop.
    auto* items = scene->getChildByTag<ItemScene*>(ShopConstants::kItemLayerTag);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getSelectedTab(), ITEM_TAB_FOOD);

    MenuController::getInstance()->onMenuToShop(nullptr);
    driver().runSeconds(1.0);
    ASSERT_NE(shop(), nullptr);
    // The way back through the menu opens the food tab, not the hamster tab that was selected
    // last.
    EXPECT_EQ(shop()->getSelectedTab(), SHOP_TAB_FOOD);
}

// Frames of the shop to look at: the food tab, the toy tab and the buy confirmation.
TEST_F(ShopSceneTest, ScreenshotsOfBothTabsAndTheConfirmation) {
    // Asked for before the shop opens, so that the frames are really drawn. The test checks that
    // the pictures can be saved; it does not compare their contents.
    drawFrames();
    setSeeds(1234, 12);
    // Toy 1 is at its limit, so the picture of the toy tab has a disabled row next to enabled
    // ones.
    setOwned(1, 3);
    ASSERT_TRUE(openShop());
    driver().runSeconds(1.0);
    ASSERT_TRUE(saveScreenshot("shop_food"));
    screen().tap(shop()->getTabButton(SHOP_TAB_HOBBY));
    // Waits for the selected tab's button and hamster to come to rest, so the picture does not
    // catch them moving.
    driver().runSeconds(0.5);
    ASSERT_TRUE(saveScreenshot("shop_toys"));
    ASSERT_NE(tapBuy(SHOP_TAB_HOBBY, 2), nullptr);
    driver().runSeconds(0.5);
    ASSERT_TRUE(saveScreenshot("shop_confirmation"));
}

}  // namespace
