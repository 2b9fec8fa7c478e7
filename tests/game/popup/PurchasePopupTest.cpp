/*
 * Tests the coin purchase popup over a running shop scene, from the listed packs to the coins
 * credited to the user. The first fixture opens the shop, shows the popup and looks it up in the
 * scene again at each use, so a closed popup reads as null. Store answers are sent straight
 * through MessageManager, or, in the second fixture, come from the Java side, whose recorded calls
 * are read back from the writable directory. An answer takes effect only while frames run, so the
 * tests step the driver between sending and checking.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/PurchaseData.h"
#include "game/platform/JavaPlatform.h"
#include "game/platform/MessageManager.h"
#include "game/popup/PurchasePopup.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/shop/ShopScene.h"
#include "game/user/UserData.h"
#include "support/JavaSide.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

using engine::ui::NodeLookup;

class PurchasePopupTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
    }

    // The shop on its exchange tab, with the coin purchase popup open over it.
    PurchasePopup* openOverShop() {
        engine::RefPtr<engine::Scene> scene =
            ShopScene::createScene(SHOP_TAB_EXCHANGE, false, false);
        EXPECT_TRUE(scene);
        // An ASSERT can't be used in a function that returns a value, so the failure is recorded
        // above and the caller gets null to assert on.
        if (!scene) {
            return nullptr;
        }
        engine::Director::getInstance()->runWithScene(scene);
        driver().runFrames(3);
        return reopen();
    }
    // Shows a fresh popup over whatever scene is running. The result is looked up in the scene and
    // isn't the object just created, so a popup that never got into the scene comes back as null.
    PurchasePopup* reopen() {
        engine::RefPtr<PurchasePopup> created = PurchasePopup::create();
        EXPECT_TRUE(created);
        if (created) {
            created->show();
        }
        driver().runFrames(2);
        return popup();
    }
    static PurchasePopup* popup() { return ScreenDriver::findInScene<PurchasePopup>(); }
    static engine::ui::ListView* list() {
        return popup() ? NodeLookup::seekByName<engine::ui::ListView>(popup(), "listview")
                       : nullptr;
    }
    // The row of the listed pack at `index`.
    static engine::Node* row(size_t index) {
        // Null both without a popup and past the last row; listedIcons() relies on the latter to
        // end its loop.
        engine::ui::ListView* view = list();
        return view && index < view->getItems().size() ? view->getItems()[index] : nullptr;
    }
    static std::vector<std::string> listedIcons() {
        std::vector<std::string> icons;
        for (size_t i = 0; row(i); ++i) {
            auto* icon = NodeLookup::seekByName<engine::ui::ImageView>(row(i), "icon");
            // A row without an icon still adds an entry, so the list keeps one entry per row and
            // the comparison shows where the icon is missing.
            icons.push_back(icon ? icon->getTextureFile() : "<none>");
        }
        return icons;
    }
    static std::string iconOf(int packNo) {
        return "ja/res/Purchase/shop_popup_seedbuy_" + std::to_string(packNo) + ".png";
    }
    // The pack number must exist in the table, because the result is dereferenced at once.
    static const PurchaseData& pack(int packNo) {
        return *DataTable::getInstance()->getPurchaseData(packNo);
    }
    ScreenDriver screen() { return ScreenDriver(driver()); }
};

TEST_F(PurchasePopupTest, AOneTimePackIsListedOnlyUntilItIsBought) {
    ASSERT_NE(openOverShop(), nullptr);
    std::vector<std::string> all;
    for (int packNo = 1; packNo <= 8; ++packNo) {
        all.push_back(iconOf(packNo));
    }
    EXPECT_EQ(listedIcons(), all);
    // The old popup has to go first, or the lookup in reopen() could find it in place of the new
    // one.
    popup()->dismiss();
    user()->addBuyCount(1);  // the one-time pack
    user()->addBuyCount(2);
    user()->addBuyCount(2);  // an ordinary pack stays however often it was bought
    reopen();
    // Only pack 1 drops out, so packs 2 to 8 must follow in their old order.
    all.erase(all.begin());
    EXPECT_EQ(listedIcons(), all);
}

TEST_F(PurchasePopupTest, RowsShowTheirSaleBadgeAndTheirOwnBackground) {
    ASSERT_NE(openOverShop(), nullptr);
    const char* bases[] = {"shop_popup_seedbuybase_1.png", "shop_popup_seedbuybase_2.png",
                           "shop_popup_seedbuybase.png", "shop_popup_seedbuybase2.png"};
    for (int packNo = 1; packNo <= 8; ++packNo) {
        // Nothing has been bought here, so all eight packs are listed and pack n sits at row n -
        // 1.
        engine::Node* shown = row(packNo - 1);
        ASSERT_NE(shown, nullptr);
        engine::Node* sale = NodeLookup::seekNodeByName(shown, "img_sale");
        ASSERT_NE(sale, nullptr);
        // The badge node is expected in every row; only its visibility depends on the pack's
        // percentage.
        EXPECT_EQ(sale->isVisible(), pack(packNo).salePercent > 0) << packNo;
        if (pack(packNo).salePercent > 0) {
            auto* text = NodeLookup::seekByName<engine::ui::Text>(sale, "txt_sale");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getString(), std::to_string(pack(packNo).salePercent) + "%");
        }
        auto* base = NodeLookup::seekByName<engine::ui::ImageView>(shown, "base");
        ASSERT_NE(base, nullptr);
        // Packs 1 to 3 have a picture each and the others share the last one: pack 3 takes entry
        // 2, packs 4 to 8 take entry 3.
        EXPECT_EQ(base->getTextureFile(),
                  std::string("ja/res/Purchase/") + bases[packNo <= 3 ? packNo - 1 : 3])
            << packNo;
    }
}

// The popup and the shop both hear the store: the popup closes after a success, the shop
// credits it, each once and only on the next frame; a failure changes nothing.
TEST_F(PurchasePopupTest, ASuccessClosesThePopupAndTheShopCreditsItOnce) {
    setSeeds(0, 4);
    ASSERT_NE(openOverShop(), nullptr);
    MessageManager::getInstance()->notifyPurchase(pack(1).productId, 0, false);
    // Frames are run after the failure as well, so that a late reaction to it would show in the
    // checks below.
    driver().runFrames(2);
    EXPECT_NE(popup(), nullptr) << "a failure leaves the popup open";
    EXPECT_EQ(user()->getChargeCoinNum(), 4);

    MessageManager::getInstance()->notifyPurchase(pack(1).productId, 0, true);
    // The call only announces the success: popup and coins are still as before until a frame runs.
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(user()->getChargeCoinNum(), 4);
    driver().runFrames(3);
    EXPECT_EQ(popup(), nullptr);
    // A credit by both listeners, or one repeated over the three frames, would give more than one
    // pack's coins on top of the 4.
    EXPECT_EQ(user()->getChargeCoinNum(), 4 + pack(1).goldCoins);
    EXPECT_EQ(user()->getBuyCount(1), 1);
    reopen();
    EXPECT_EQ(listedIcons().front(), iconOf(2)) << "the one-time pack is gone";
}

TEST_F(PurchasePopupTest, TheCloseButtonClosesIt) {
    ASSERT_NE(openOverShop(), nullptr);
    ASSERT_TRUE(screen().tapNamed(popup(), "btn_close"));
    EXPECT_EQ(popup(), nullptr);
}

// The store is the Java side's: its price texts, the purchase it starts, its answer.
class PurchasePopupJavaTest : public PurchasePopupTest {
protected:
    void SetUp() override {
        PurchasePopupTest::SetUp();
        // GTEST_SKIP returns from SetUp here, so the desktop store is left unconfigured and the
        // test body doesn't run. TearDown still does.
        if (!JavaSide::start()) {
            GTEST_SKIP() << JavaSide::skipMessage();
        }
        JavaPlatform::configureDesktop(writableDir(), false);
    }
    void TearDown() override {
        // The configuration is set through static calls and outlives the fixture, so it is put
        // back before the base class tears down.
        JavaPlatform::configureDesktop("", false);
        PurchasePopupTest::TearDown();
    }
    std::vector<JavaSide::Call> purchases() const {
        // Reads the record anew at each call, so a test can compare before and after a tap.
        return JavaSide::callsOf(JavaSide::readCalls(writableDir()), "purchase");
    }
    void tapRow(size_t index) { screen().tap(NodeLookup::seekNodeByName(row(index), "base")); }
};

TEST_F(PurchasePopupJavaTest, ATapBuysThroughTheStoreAndADragOnlyScrolls) {
    setSeeds(0, 0);
    ASSERT_NE(openOverShop(), nullptr);
    auto* price = NodeLookup::seekByName<engine::ui::Text>(row(0), "price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "¥120");

    // A finger that slides along a pack, or pulls the list down from its top (it springs
    // back), buys nothing even where it is lifted over the pack.
    const engine::Vec2 start = ScreenDriver::centreOf(NodeLookup::seekNodeByName(row(1), "base"));
    driver().drag(start, start + engine::Vec2(40, 0), 6);
    driver().drag(start, start - engine::Vec2(0, 120), 8);
    // Gives the list time to spring back, since the tap below needs row 0 at its resting place.
    driver().runFrames(30);
    EXPECT_TRUE(purchases().empty()) << "a drag starts no purchase";

    tapRow(0);
    const std::vector<JavaSide::Call> started = purchases();
    ASSERT_EQ(started.size(), 1u);
    // The arguments are compared as one JSON array text: the product id in quotes, then 0.
    EXPECT_EQ(started.front().args, "[\"" + pack(1).productId + "\",0]");
    for (int frame = 0; frame < 5; ++frame) {
        // Deliver first, then step: the answer has to reach the listeners before a frame can close
        // the popup and credit the coins. Several rounds leave room for an answer that isn't there
        // at once.
        JavaPlatform::deliverPendingResults();
        driver().step();
    }
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(user()->getChargeCoinNum(), pack(1).goldCoins);
}

TEST_F(PurchasePopupJavaTest, AFailingStoreCreditsNothingAndLeavesThePopupOpen) {
    // Replaces the setting made in SetUp; true makes the store fail.
    JavaPlatform::configureDesktop(writableDir(), true);
    setSeeds(0, 0);
    ASSERT_NE(openOverShop(), nullptr);
    tapRow(2);
    // The purchase does start; the failure arrives as its answer in the loop below.
    ASSERT_EQ(purchases().size(), 1u);
    for (int frame = 0; frame < 5; ++frame) {
        JavaPlatform::deliverPendingResults();
        driver().step();
    }
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(user()->getChargeCoinNum(), 0);
    // Row 2 holds pack 3, hence the count asked for here.
    EXPECT_EQ(user()->getBuyCount(3), 0);
}

TEST_F(PurchasePopupJavaTest, TheSellerInformationOpensInTheBrowser) {
    ASSERT_NE(openOverShop(), nullptr);
    ASSERT_TRUE(screen().tapNamed(popup(), "btn_tokuteisyo"));
    const std::vector<JavaSide::Call> opened =
        JavaSide::callsOf(JavaSide::readCalls(writableDir()), "launchUrl");
    ASSERT_EQ(opened.size(), 1u);
    // Matches the end of the argument list only, so the test doesn't depend on the host, yet the
    // address must end with this page and be the last argument.
    EXPECT_NE(opened.front().args.find("/app/tokutei.html\"]"), std::string::npos)
        << opened.front().args;
}

}  // namespace
