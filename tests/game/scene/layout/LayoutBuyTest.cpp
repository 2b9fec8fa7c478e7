/*
 * Checks how the layout editor offers an item the player lacks, from the first question through
 * the confirmation to the payment. A test imports placements, owned items and seed balances, opens
 * the editor, picks an item and answers the popups with pressButton. A popup comes up on a later
 * frame, so a driver step stands between a pick or an answer and the check on the popup that
 * follows. Two tests skip the popups and call onItemBought and onExchangeDone on the offer, which
 * lets them choose count, price and currency freely.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/layout/LayoutBuyOffer.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/user/UserData.h"
#include "support/LayoutFixture.h"
#include "support/ScreenDriver.h"

namespace {

using namespace LayoutConstants;

// Each line starts with a position and the item standing on it, 0 for none: "2,1,0,0" puts item 1
// on position 2, and position 9 is empty. The owned lists pair an item with its count, so "1,1"
// means one of item 1, and that one is already out.
const char* const kPlacements = "1,0,0,0\n2,1,0,0\n5,0,0,0\n9,0,0,0";

class LayoutBuyTest : public LayoutFixture {
protected:
    PopupManager* popups() const { return PopupManager::getInstance(); }
    bool shown(int number) const { return popups()->getPopup(number) != nullptr; }
    // Returns an empty string when the popup shows no text, so a comparison fails with a readable
    // message instead of front() being called on an empty vector.
    std::string firstText(int number) const {
        const std::vector<std::string> found = texts(number);
        return found.empty() ? std::string() : found.front();
    }
    // Picks in the tab and lets the popup it asks for come up.
    void pickAndWait(int tab, int itemNo) {
        tapTab(tab);
        pickItem(itemNo);
        driver().step();
    }
};

TEST_F(LayoutBuyTest, EachMissingItemIsOfferedWithItsOwnMessage) {
    struct Case {
        int tab;
        int itemNo;
        const char* owned;
        const char* text;
    };
    for (const Case& c : {
             // No seeds of that food at all (the cage's test messages keep "\n" as written).
             Case{kFoodTabTag, 22, "1,1\n21,1", "You have no Gold mix.\\nBuy some?"},
             // A toy never bought.
             Case{kToyTabTag, 3, "1,1\n21,1", "You have no House yet."},
             // Every wheel owned is out, below the limit.
             Case{kToyTabTag, 1, "1,1\n21,1", "Every Wheel is out."},
         }) {
        SCOPED_TRACE(c.itemNo);
        // Importing and opening again for each case keeps the pick and the popups of one case out
        // of the next.
        importEditor(0, kPlacements, c.owned);
        ASSERT_NE(openEditor(), nullptr);
        pickAndWait(c.tab, c.itemNo);
        ASSERT_TRUE(shown(POPUP_LAYOUT_CHACK_BUY));
        EXPECT_EQ(firstText(POPUP_LAYOUT_CHACK_BUY), c.text);
        // Tapping a place with it asks again rather than placing it.
        ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHACK_BUY, false));
        driver().step();
        EXPECT_FALSE(popups()->isShowingPopup());
        // Here a No leaves the item picked. In position-first mode the same answer drops it, as
        // the last test shows.
        EXPECT_EQ(LayoutScene::select_item_no, c.itemNo);
    }
}

TEST_F(LayoutBuyTest, ATapOnAPlaceWithAMissingItemAsksToBuyInsteadOfPlacing) {
    importEditor(0, kPlacements, "1,1\n21,1");
    ASSERT_NE(openEditor(), nullptr);
    pickAndWait(kToyTabTag, 3);
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHACK_BUY, false));
    driver().step();
    // Item 3 is still picked after the No, so this tap has an item to place. The question comes
    // back and the stored record of position 9 stays empty.
    tapMarker(9);
    driver().step();
    EXPECT_TRUE(shown(POPUP_LAYOUT_CHACK_BUY));
    EXPECT_EQ(storedMapping(9), "9,0,0,0");
}

TEST_F(LayoutBuyTest, EnoughSeedsOpenTheBuyConfirmation) {
    // The last two arguments are the balances: 1000 free seeds and 20 gold seeds.
    importEditor(0, kPlacements, "21,1", 1000, 20);
    ASSERT_NE(openEditor(), nullptr);
    pickAndWait(kFoodTabTag, 22);
    clearLog();
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHACK_BUY, true));
    driver().step();
    EXPECT_FALSE(shown(POPUP_LAYOUT_CHACK_BUY));
    ASSERT_NE(buyConfirmPopup(), nullptr);
    EXPECT_EQ(buyConfirmPopup()->getItemNo(), 22);
    EXPECT_FALSE(shown(POPUP_COMMON_YES_NO));
}

TEST_F(LayoutBuyTest, ABoughtItemIsPaidCountedAndAnnounced) {
    importEditor(0, kPlacements, "21,1", 1000, 20);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    // The food tab has to be open because the icon of item 22 is read further down.
    tapTab(kFoodTabTag);
    // Two of item 22 for 10 gold seeds, 5 each; false means paid in gold seeds. The balance goes
    // from 20 to 10, both in the user data and in the stored settings.
    layout->getBuyOffer().getOffer().onItemBought(22, 2, 10, false);
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 10);
    EXPECT_EQ(settings()->getIntegerForKey("gold_coin"), 10);
    EXPECT_EQ(user()->getPossessingItemNum(22), 2);
    ASSERT_TRUE(shown(POPUP_FINISH_ITEM_BUY));
    EXPECT_EQ(firstText(POPUP_FINISH_ITEM_BUY), "You bought Gold mix x2!");
    // The count on the icon follows.
    engine::Node* plate = itemIcon(22)->getChildByTag(kCountLabelTag);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(itemIcon(22)->getChildByTag(kBuyBadgeTag), nullptr);
    ASSERT_TRUE(pressButton(POPUP_FINISH_ITEM_BUY, true));
    driver().step();
    EXPECT_FALSE(popups()->isShowingPopup());

    // Free seeds pay the same way.
    layout->getBuyOffer().getOffer().onItemBought(23, 3, 60, true);
    // Three at 20 free seeds each cost 60, and 1000 - 60 = 940.
    EXPECT_EQ(user()->getFreeCoinNum(), 940);
    EXPECT_EQ(user()->getPossessingItemNum(23), 3);
    driver().step();
    ASSERT_TRUE(pressButton(POPUP_FINISH_ITEM_BUY, true));
    driver().step();

    // A decision the seeds do not pay, or at a wrong price, changes nothing and says nothing.
    layout->getBuyOffer().getOffer().onItemBought(22, 3, 15, false);
    // Item 23 costs 20, so 1 is a wrong price. The purchase before it has the right price, 3 x 5 =
    // 15, but only 10 gold seeds are left.
    layout->getBuyOffer().getOffer().onItemBought(23, 1, 1, true);
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 10);
    EXPECT_EQ(user()->getFreeCoinNum(), 940);
    EXPECT_EQ(user()->getPossessingItemNum(22), 2);
    EXPECT_FALSE(popups()->isShowingPopup());
}

TEST_F(LayoutBuyTest, AnExchangeMovesSeedsFromOneBalanceToTheOther) {
    importEditor(0, kPlacements, "21,1", 1000, 20);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    // Two packs of 500 free seeds for 5 gold seeds each.
    layout->getBuyOffer().getOffer().onExchangeDone(33, 2, 10, false);
    driver().step();
    // The price of 10 leaves 20 - 10 gold seeds, and 2 x 500 free seeds come on top of the 1000.
    EXPECT_EQ(user()->getChargeCoinNum(), 10);
    EXPECT_EQ(user()->getFreeCoinNum(), 2000);
    EXPECT_EQ(firstText(POPUP_FINISH_ITEM_BUY), "gold seeds 10 for seeds 1000");
    ASSERT_TRUE(pressButton(POPUP_FINISH_ITEM_BUY, true));
    driver().step();
    // One pack of 3 gold seeds for 500 free seeds.
    layout->getBuyOffer().getOffer().onExchangeDone(31, 1, 500, true);
    EXPECT_EQ(user()->getFreeCoinNum(), 1500);
    EXPECT_EQ(user()->getChargeCoinNum(), 13);
    // More packs than the gold seeds pay: refused.
    layout->getBuyOffer().getOffer().onExchangeDone(33, 3, 15, false);
    // Three packs cost 15 and only 13 gold seeds are held, so neither balance may move.
    EXPECT_EQ(user()->getChargeCoinNum(), 13);
    EXPECT_EQ(user()->getFreeCoinNum(), 1500);
}

TEST_F(LayoutBuyTest, InPositionFirstModeEveryAnswerDropsThePick) {
    importEditor(0, kPlacements, "1,1\n21,1", 1000, 20);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    // Tapping a marker with nothing picked chooses the position first. Position 9 then stays
    // chosen through all the answers below, which is what lets the final pick land there.
    tapMarker(9);
    settle();
    ASSERT_EQ(layout->getMode(), LayoutScene::MODE_POSITION_FIRST);
    ScreenDriver screen(driver());

    // No to the question.
    pickItem(3);
    driver().step();
    ASSERT_TRUE(shown(POPUP_LAYOUT_CHACK_BUY));
    EXPECT_EQ(LayoutScene::select_item_no, 3);
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHACK_BUY, false));
    // Checked without a step in between: the pick is dropped by the answer itself, not on a later
    // frame.
    EXPECT_EQ(LayoutScene::select_item_no, 0);

    // Yes, then the confirmation's cancel.
    pickItem(3);
    driver().step();
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHACK_BUY, true));
    driver().step();
    ASSERT_NE(buyConfirmPopup(), nullptr);
    // A Yes alone keeps the pick, since the confirmation is still open. Only its cancel or a
    // purchase drops it.
    EXPECT_EQ(LayoutScene::select_item_no, 3);
    ASSERT_TRUE(screen.tapNamed(buyConfirmPopup(), "btn_cancel"));
    EXPECT_EQ(buyConfirmPopup(), nullptr);
    EXPECT_EQ(LayoutScene::select_item_no, 0);

    // Yes, then one bought: paid, the pick dropped, and the next pick places it.
    pickItem(3);
    driver().step();
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHACK_BUY, true));
    driver().step();
    ASSERT_NE(buyConfirmPopup(), nullptr);
    ASSERT_TRUE(screen.tapNamed(buyConfirmPopup(), "btn_ok"));
    // One House costs 120 free seeds: 1000 - 120 = 880. Payment, count and pick are settled at
    // once, while the announcement needs the step below.
    EXPECT_EQ(user()->getFreeCoinNum(), 880);
    EXPECT_EQ(user()->getPossessingItemNum(3), 1);
    EXPECT_EQ(LayoutScene::select_item_no, 0);
    driver().step();
    EXPECT_EQ(firstText(POPUP_FINISH_ITEM_BUY), "You bought House x1!");
    ASSERT_TRUE(pressButton(POPUP_FINISH_ITEM_BUY, true));
    driver().step();
    pickItem(3);
    EXPECT_EQ(storedMapping(9), "9,3,0,0");
}

}  // namespace
