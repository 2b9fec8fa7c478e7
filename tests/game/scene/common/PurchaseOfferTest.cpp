#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PurchasePopup.h"
#include "game/scene/cage/CageBowlFlow.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/user/UserData.h"
#include "support/LayoutFixture.h"
#include "support/ScreenDriver.h"

namespace {

// The screens that offer a missing item through the shared purchase offer and confirm a seed
// exchange in place (the shop's own policy, the exchange tab, is ShopSceneTest's).
enum class Screen { CAGE, EDITOR };

struct ShortageCase {
    const char* name;
    int food;
    int freeSeeds;
    int goldSeeds;
    const char* question;
    // What yes leads to: the confirmation of pack 33, or the coin purchase after `goldAsked`
    // (the gold-seed question first, when even the exchange cannot be paid).
    bool packConfirmation;
    bool goldAsked;
};

// Food 23 costs 20 free seeds, food 22 five gold seeds; pack 33 gives 500 free seeds for 5 gold.
const ShortageCase kShortages[] = {
    {"FreeShortPackPayable", 23, 10, 20, "Not enough seeds.", true, false},
    {"FreeShortPackUnpayable", 23, 10, 4, "Not enough seeds.", false, true},
    {"GoldShort", 22, 1000, 4, "Not enough gold seeds.", false, false},
};

class PurchaseOfferTest : public LayoutFixture,
                          public ::testing::WithParamInterface<std::tuple<Screen, ShortageCase>> {
protected:
    PopupManager* popups() const { return PopupManager::getInstance(); }
    std::string firstText(int number) const {
        const std::vector<std::string> found = texts(number);
        return found.empty() ? std::string() : found.front();
    }

    // Brings up the screen's question to buy `food`, which is not owned.
    void askToBuy(Screen screen, const ShortageCase& c) {
        if (screen == Screen::CAGE) {
            importEditor(0, "1," + std::to_string(c.food) + ",0,0\n2,1,0,0", "21,1", c.freeSeeds,
                         c.goldSeeds);
            ASSERT_NE(openCage(), nullptr);
            MainScene::select_item_no = c.food;
            MainScene::select_pos_no = 1;
            // The refill's confirmation with none of the food owned.
            this->screen()->getBowlFlow().onFillFoodOk();
        } else {
            importEditor(0, "1,0,0,0\n2,1,0,0\n5,0,0,0\n9,0,0,0", "21,1", c.freeSeeds, c.goldSeeds);
            ASSERT_NE(openEditor(), nullptr);
            tapTab(LayoutConstants::kFoodTabTag);
            pickItem(c.food);
        }
        driver().step();
    }
};

TEST_P(PurchaseOfferTest, TooFewSeedsForOnePieceOfferTheExchangeOrTheCoinPurchase) {
    const auto& [screen, c] = GetParam();
    askToBuy(screen, c);
    ASSERT_NE(popups()->getPopup(POPUP_LAYOUT_CHACK_BUY), nullptr);
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHACK_BUY, true));
    driver().step();
    EXPECT_EQ(buyConfirmPopup(), nullptr);
    EXPECT_EQ(firstText(POPUP_COMMON_YES_NO), c.question);

    clearLog();
    ASSERT_TRUE(pressButton(POPUP_COMMON_YES_NO, true));
    driver().step();
    if (c.packConfirmation) {
        ASSERT_NE(buyConfirmPopup(), nullptr);
        EXPECT_EQ(buyConfirmPopup()->getItemNo(), 33);
    } else {
        EXPECT_EQ(buyConfirmPopup(), nullptr);
        if (c.goldAsked) {
            EXPECT_EQ(firstText(POPUP_COMMON_YES_NO), "Not enough gold seeds.");
            ASSERT_TRUE(pressButton(POPUP_COMMON_YES_NO, true));
            driver().step();
        }
        // The questions are gone and the coin purchase is open.
        EXPECT_EQ(popups()->getPopup(POPUP_COMMON_YES_NO), nullptr);
        EXPECT_EQ(popups()->getPopup(POPUP_COMMON_YES), nullptr);
        EXPECT_NE(ScreenDriver::findInScene<PurchasePopup>(), nullptr);
    }
    // Only an answer of the confirmation pays.
    EXPECT_EQ(user()->getFreeCoinNum(), c.freeSeeds);
    EXPECT_EQ(user()->getChargeCoinNum(), c.goldSeeds);
}

INSTANTIATE_TEST_SUITE_P(
    ScreensAndShortages, PurchaseOfferTest,
    ::testing::Combine(::testing::Values(Screen::CAGE, Screen::EDITOR),
                       ::testing::ValuesIn(kShortages)),
    [](const ::testing::TestParamInfo<std::tuple<Screen, ShortageCase>>& info) {
        return std::string(std::get<0>(info.param) == Screen::CAGE ? "Cage" : "Editor") +
               std::get<1>(info.param).name;
    });

}  // namespace
