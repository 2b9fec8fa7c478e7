/*
 * Opens the purchase confirmation by itself and checks what it shows and what it reports. A test
 * sets the seed balances and owned counts, calls open() for an item, presses buttons through the
 * screen driver and reads texts and pictures back by node name. The two callbacks given in open()
 * write to the fixture, so a decision or a cancel can be read as plain numbers afterwards. The
 * popup only reports a decision, and the balance is expected to stay as it was.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/popup/BuyConfirmPopup.h"
#include "game/user/UserData.h"
#include "game/util/Localization.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

using engine::ui::NodeLookup;

// The last decision reported by the popup, with calls counting them all. Zero calls means that OK
// never got through.
struct Decided {
    int calls = 0;
    int itemNo = 0;
    int count = 0;
    int total = 0;
    bool isNormalCoin = false;
};

// The confirmation on its own, as the cage, the layout editor and the exchange open it.
class BuyConfirmPopupTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
        runEmptyScene();
    }
    // The local reference ends on return, so the pointer handed out is good only while the shown
    // popup is kept alive elsewhere. Null means that the item has no confirmation.
    BuyConfirmPopup* open(int itemNo) {
        engine::RefPtr<BuyConfirmPopup> popup = BuyConfirmPopup::createWithParam(
            itemNo,
            [this](int no, int count, int total, bool isNormalCoin) {
                // The old call count is read before the whole struct is replaced, so calls goes up
                // by one while the other fields hold just the latest decision.
                decided_ = {decided_.calls + 1, no, count, total, isNormalCoin};
            },
            [this](int no) { cancelled_ = no; });
        if (!popup) {
            return nullptr;
        }
        popup->show();
        driver().runFrames(2);
        return popup.get();
    }
    // A missing label gives "(none)", which a failed comparison shows as different from a label
    // that is empty.
    static std::string text(engine::Node* root, const char* name) {
        auto* label = NodeLookup::seekByName<engine::ui::Text>(root, name);
        return label ? label->getString() : "(none)";
    }
    static std::string picture(engine::Node* root, const char* name) {
        auto* image = NodeLookup::seekByName<engine::ui::ImageView>(root, name);
        return image ? image->getTextureFile() : "(none)";
    }
    ScreenDriver screen() { return ScreenDriver(driver()); }

    Decided decided_;
    // Holds the item number passed to the cancel callback. The tests open items with numbers above
    // 0, so 0 means no cancel.
    int cancelled_ = 0;
};

TEST_F(BuyConfirmPopupTest, ANothingAffordableConfirmationCanOnlyBeCancelled) {
    setSeeds(1000, 0);
    setOwned(1, 3);  // at its limit of 3
    BuyConfirmPopup* popup = open(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMaxCount(), 0);
    EXPECT_EQ(popup->getCount(), 0);
    EXPECT_EQ(text(popup, "txt_num"), "0");
    // The tap's result is not checked. What matters is that plus cannot lift the count above the
    // maximum of 0.
    screen().tapNamed(popup, "btn_plus");
    EXPECT_EQ(popup->getCount(), 0);
    auto* ok = NodeLookup::seekByName<engine::ui::Button>(popup, "btn_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    // Pressing the disabled button as well proves that no decision slips out, beyond the button
    // merely reporting itself disabled.
    screen().tap(ok);
    EXPECT_EQ(decided_.calls, 0);
    ASSERT_TRUE(screen().tapNamed(popup, "btn_cancel"));
    EXPECT_EQ(cancelled_, 1);
    EXPECT_EQ(ScreenDriver::findInScene<BuyConfirmPopup>(), nullptr);
    EXPECT_EQ(BuyConfirmPopup::createWithParam(99, nullptr, nullptr).get(), nullptr)
        << "an unknown item has no confirmation";
}

TEST_F(BuyConfirmPopupTest, DecidingReportsTheCountTheTotalAndTheKindOfSeeds) {
    setSeeds(0, 10);
    BuyConfirmPopup* popup = open(23);  // 3 charge seeds a piece
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(picture(popup, "item_back"), "ja/res/Shop/Confirm/shop_popup_goldbase.png");
    EXPECT_EQ(picture(popup, "img_tane"), "ja/res/Shop/Confirm/shop_popup_goldseed.png");
    EXPECT_EQ(picture(popup, "header_frame"), "ja/res/Shop/Confirm/goldseed.png");
    EXPECT_EQ(text(popup, "txt_have_tane"), "10");
    EXPECT_EQ(text(popup, "txt_confirm"), LocalizedString("shop_confirm_buy", ""));
    // After this press the count is 3 and the total 3 x 3 = 9. That is the most 10 seeds can buy,
    // as a fourth piece would bring the price to 12.
    screen().tapNamed(popup, "btn_minus");
    EXPECT_EQ(text(popup, "txt_tane"), "9");
    ASSERT_TRUE(screen().tapNamed(popup, "btn_ok"));
    EXPECT_EQ(decided_.calls, 1);
    EXPECT_EQ(decided_.itemNo, 23);
    EXPECT_EQ(decided_.count, 3);
    EXPECT_EQ(decided_.total, 9);
    EXPECT_FALSE(decided_.isNormalCoin);
    EXPECT_EQ(cancelled_, 0);
    EXPECT_EQ(user()->getChargeCoinNum(), 10) << "paying is the caller's";
}

TEST_F(BuyConfirmPopupTest, AnExchangePackShowsTheBalanceOfTheSeedsItYields) {
    setSeeds(1600, 4);
    BuyConfirmPopup* popup = open(31);  // 500 free seeds for 3 charge seeds
    ASSERT_NE(popup, nullptr);
    // 1600 free seeds cover three packs of 500, with 100 left over. A fourth would need 2000.
    EXPECT_EQ(popup->getMaxCount(), 3);
    EXPECT_EQ(text(popup, "txt_have_tane"), "1600");
    EXPECT_EQ(text(popup, "txt_have_item"), "4") << "the charge seeds it yields";
    EXPECT_EQ(text(popup, "txt_confirm"), LocalizedString("shop_confirm_exchange", ""));
    EXPECT_EQ(picture(popup, "item_back"), "ja/res/Shop/Confirm/shop_popup_normalbase.png");
}

}  // namespace
