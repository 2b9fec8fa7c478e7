/*
 * Follows a food bowl from the tap to its refill. A tap on an idle bowl stores its item and
 * position in MainScene's static fields and opens the refill popup; confirming either fills the
 * bowl and fades to a new cage, or, with no food in stock, asks whether to buy some. Some tests
 * tap through the popups, others call the bowl flow's handlers directly and then set the static
 * fields themselves where a refill needs them. Food, stock and seeds are read from the user data,
 * which is rebuilt where a change must survive a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/FillFoodPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/CageBowlFlow.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/cage/MainScene.h"
#include "game/user/UserData.h"
#include "support/CageFixture.h"

namespace {

using namespace CageConstants;

// Page 0: an idle bowl of seeds and the wheel; page 1: a bowl with hamster 10 eating.
const char* const kCage =
    "1,21,0,0\n"
    "2,1,101,600\n"
    "4,21,102,600\n";

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    // A text matches when it contains the wanted words anywhere, so a popup's label may hold more
    // around them. An empty list gives false.
    for (const std::string& t : texts) {
        if (t.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class CageBowlTest : public CageFixture {
protected:
    // Taps the bowl of `position` and steps a frame.
    void tapBowl(int position) {
        // The bowl must be on the page in view: a test scrolls by -640 before it taps one on page
        // 1.
        driver().tap(worldPoint(inCage(position + kMainImageTagBase)));
        driver().step();
    }
    PopupManager* popups() const { return PopupManager::getInstance(); }
};

TEST_F(CageBowlTest, TappingAnIdleBowlAsksToRefillIt) {
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    tapBowl(1);
    EXPECT_EQ(fillFoodPopupCount(), 1);
    ASSERT_NE(fillFoodPopup(), nullptr);
    EXPECT_EQ(fillFoodPopup()->getPage(), 0);
    // These two values outlive the tap: the refill reads them to know which bowl to fill.
    EXPECT_EQ(MainScene::select_item_no, 21);
    EXPECT_EQ(MainScene::select_pos_no, 1);
}

TEST_F(CageBowlTest, ABowlWithAHamsterEatingIgnoresTaps) {
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    screen()->onMoveScreen(-640.0f, 0.0f);
    // Beside the hamster, on the bowl's own picture.
    engine::Node* bowl = inCage(4 + kMainImageTagBase);
    driver().tap(bowl->convertToWorldSpace(engine::Vec2(100.0f, 10.0f)));
    driver().step();
    EXPECT_EQ(fillFoodPopup(), nullptr);
    // The ignored tap must not choose a bowl either, or a later refill would act on position 4.
    EXPECT_EQ(MainScene::select_pos_no, 0);
    EXPECT_FALSE(popups()->isShowingPopup());
}

TEST_F(CageBowlTest, ABowlTapWhileAPopupShowsDoesNothing) {
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    popups()->showPopup(POPUP_FULL_HAM_MESSAGE);
    // The popup would swallow a real touch; the screen's own check holds too.
    screen()->onTouchObjectPos(user()->getObjectMappingData(1), engine::Vec2::ZERO);
    EXPECT_EQ(fillFoodPopup(), nullptr);
}

TEST_F(CageBowlTest, ATapOnAToyOrOnNothingIsNotARefill) {
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    driver().tap(worldPoint(inCage(2 + kMainImageTagBase)));
    driver().tap(engine::Vec2(600.0f, 300.0f));
    driver().step();
    EXPECT_EQ(fillFoodPopup(), nullptr);
}

TEST_F(CageBowlTest, RefillingKeepsTheScrollPositionAndTakesOnePieceOfFood) {
    importCage(1, "1,21,0,0\n2,1,101,600\n4,21,0,0\n");  // the page-1 bowl is idle
    // Action 0 at the front means that nobody is using the bowl. With a hamster eating, the tap
    // below would be ignored.
    ASSERT_EQ(user()->getObjectMappingData(4)->actions.front(), 0);
    ASSERT_NE(openCage(), nullptr);
    screen()->onMoveScreen(-640.0f, 0.0f);
    tapBowl(4);
    ASSERT_NE(fillFoodPopup(), nullptr);
    // Position 4 lies on page 1, and food is kept by page, hence the index 1 in the food checks
    // below.
    ASSERT_EQ(fillFoodPopup()->getPage(), 1);
    const int stock = user()->getPossessingItemNum(21);
    ASSERT_EQ(stock, 2);

    // Holding a reference keeps the old scene alive after the change, so the new one cannot get
    // the same address and the pointers can be compared.
    engine::RefPtr<MainScene> old(screen());
    confirmRefill();  // the refill popup's same-food button
    EXPECT_EQ(user()->getFoodItemNo(1), 21);
    EXPECT_EQ(user()->getFoodStatus(1), 3600);
    EXPECT_EQ(user()->getPossessingItemNum(21), stock - 1);

    driver().runSeconds(0.6);  // the fade to the new cage
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(screen(), old.get());
    // The new cage has to open at the old scroll offset, on page 1, and not back at page 0.
    EXPECT_EQ(cageLayer()->getPosition(), engine::Vec2(-640.0f, 0.0f));
    EXPECT_FALSE(screen()->isCameraMode());
    EXPECT_FALSE(screen()->isShowCageFull());
    // The refilled bowl shows full.
    EXPECT_TRUE(inCage(4 + kMainImageTagBase)->isVisible());

    // Kept in the store, as a restart reads it.
    rebuildUserData();
    EXPECT_EQ(user()->getFoodStatus(1), 3600);
    EXPECT_EQ(user()->getPossessingItemNum(21), stock - 1);
}

TEST_F(CageBowlTest, WithoutFoodInStockTheRefillAsksToBuyAndBuyingFillsNothing) {
    importCage(0, kCage);
    // The save starts with two pieces, so this leaves none and the refill has to ask.
    user()->addPossessingItemNum(21, -2);
    user()->setFoodStatus(0, 0, true);  // eaten up
    ASSERT_EQ(user()->getPossessingItemNum(21), 0);
    // Kept to show at the end that buying did not replace the scene.
    MainScene* cage = openCage();
    ASSERT_NE(cage, nullptr);
    tapBowl(1);
    confirmRefill();
    driver().step();
    const std::vector<std::string> question = popupTexts(POPUP_LAYOUT_CHACK_BUY);
    ASSERT_FALSE(question.empty());
    EXPECT_TRUE(contains(question, "You have no Seeds."));
    EXPECT_TRUE(contains(question, "Buy some?"));
    EXPECT_EQ(user()->getFoodStatus(0), 0);  // unchanged

    // Yes (the right button): 1000 free seeds pay for seeds at 50; the buy confirmation opens.
    ASSERT_TRUE(pressPopupButton(POPUP_LAYOUT_CHACK_BUY, true));
    driver().step();
    EXPECT_EQ(popups()->getPopup(POPUP_LAYOUT_CHACK_BUY), nullptr);
    ASSERT_NE(buyConfirmPopup(), nullptr);
    EXPECT_EQ(buyConfirmPopup()->getItemNo(), 21);

    // The buy confirmation reports 2 bought for 100 free seeds.
    screen()->getBowlFlow().getOffer().onItemBought(21, 2, 100, true);
    driver().step();
    // The handler was called directly with the result of a purchase: 1000 - 100 = 900 free seeds,
    // the 20 gold seeds untouched, and 0 + 2 pieces in stock.
    EXPECT_EQ(user()->getFreeCoinNum(), 900);
    EXPECT_EQ(user()->getChargeCoinNum(), 20);
    EXPECT_EQ(user()->getPossessingItemNum(21), 2);
    EXPECT_TRUE(contains(popupTexts(POPUP_FINISH_ITEM_BUY), "You bought Seeds x2!"));
    ASSERT_TRUE(pressPopupButton(POPUP_FINISH_ITEM_BUY, true));
    driver().step();
    EXPECT_EQ(popups()->getPopup(POPUP_FINISH_ITEM_BUY), nullptr);
    // Not filled: the player taps the bowl again; the cage stays as it is.
    driver().runSeconds(0.6);
    // A refill would have faded to a new cage within this wait, so the same pointer shows that
    // none was started.
    EXPECT_EQ(screen(), cage);
    EXPECT_EQ(user()->getFoodStatus(0), 0);

    rebuildUserData();
    EXPECT_EQ(user()->getFreeCoinNum(), 900);
    EXPECT_EQ(user()->getPossessingItemNum(21), 2);
}

TEST_F(CageBowlTest, NoToTheBuyQuestionClosesItAndChangesNothing) {
    importCage(0, kCage);
    user()->addPossessingItemNum(21, -2);
    ASSERT_NE(openCage(), nullptr);
    tapBowl(1);
    confirmRefill();
    driver().step();
    // False presses the other button, the no.
    ASSERT_TRUE(pressPopupButton(POPUP_LAYOUT_CHACK_BUY, false));
    driver().step();
    EXPECT_FALSE(popups()->isShowingPopup());
    EXPECT_EQ(buyConfirmPopup(), nullptr);
    EXPECT_EQ(user()->getFreeCoinNum(), 1000);
}

TEST_F(CageBowlTest, AnExchangeFromTheCagePaysOneSeedAndCreditsTheOther) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    // Two packs of 500 free seeds for 5 gold each.
    screen()->getBowlFlow().getOffer().onExchangeDone(33, 2, 10, false);
    driver().step();
    // Gold pays here: 20 - 2 x 5 = 10 gold seeds left, and 1000 + 2 x 500 = 2000 free ones.
    EXPECT_EQ(user()->getChargeCoinNum(), 10);
    EXPECT_EQ(user()->getFreeCoinNum(), 2000);
    EXPECT_TRUE(contains(popupTexts(POPUP_FINISH_ITEM_BUY), "gold seeds 10 for seeds 1000"));
    // The first result popup has to go, so that the text read at the end belongs to the second
    // exchange.
    popups()->removeAllPopup();
    driver().step();
    // One pack of 3 gold seeds for 500 free.
    screen()->getBowlFlow().getOffer().onExchangeDone(31, 1, 500, true);
    driver().step();
    // This goes on from the balances above: 2000 - 500 = 1500 free seeds and 10 + 3 = 13 gold
    // ones.
    EXPECT_EQ(user()->getFreeCoinNum(), 1500);
    EXPECT_EQ(user()->getChargeCoinNum(), 13);
    EXPECT_TRUE(contains(popupTexts(POPUP_FINISH_ITEM_BUY), "seeds 500 for gold seeds 3"));
}

TEST_F(CageBowlTest, TheLayoutFoodQuestionRefillsOrCloses) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    // No bowl was tapped in this test, so the choice that a tap would store is set by hand.
    MainScene::select_item_no = 21;
    MainScene::select_pos_no = 1;
    // 100 is neither empty nor full, so both answers can be told apart: cancel leaves 100, OK
    // raises it to 3600.
    user()->setFoodStatus(0, 100, true);
    popups()->showPopup(POPUP_LAYOUT_CHECK_FOOD_SET);
    driver().step();
    screen()->getBowlFlow().onCheckSetFoodCancel(nullptr);
    driver().step();
    EXPECT_FALSE(popups()->isShowingPopup());
    EXPECT_EQ(user()->getFoodStatus(0), 100);

    popups()->showPopup(POPUP_LAYOUT_CHECK_FOOD_SET);
    driver().step();
    screen()->getBowlFlow().onCheckSetFoodOk(nullptr);
    EXPECT_EQ(user()->getFoodStatus(0), 3600);
}

TEST_F(CageBowlTest, ARefillOfAPositionWithoutABowlChangesNothing) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    MainScene::select_item_no = 21;
    MainScene::select_pos_no = 6;  // nothing is placed there
    MainScene* before = screen();
    MainScene::fillFood();
    driver().runSeconds(0.6);
    // A successful refill would have changed the scene by now and taken one of the two pieces.
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(user()->getPossessingItemNum(21), 2);
    // The log line shows that the refill ran and turned the position down.
    EXPECT_TRUE(logContains("nothing refilled"));
}

}  // namespace
