/*
 * Checks the shop's hamster tab: its numbers and texts, the lottery, the cage extension and the
 * list of kinds. A test first puts the user into a state (hamsters owned, extension pages, seeds),
 * then opens the tab through ShopScene and acts by taps on named nodes. A draw or an extension
 * goes through a Yes/No popup and is then checked both in the popups that follow and in the user's
 * data. The state has to be set before the tab opens, as the expected texts and buttons describe
 * the user at that moment.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/platform/Language.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/popup/GetHamListPopup.h"
#include "game/popup/GetHamResultPopup.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PurchasePopup.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/shop/HamsterView.h"
#include "game/scene/shop/ShopScene.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/UserData.h"
#include "game/util/Localization.h"
#include "support/LotteryFixture.h"
#include "support/ScreenDriver.h"

namespace {

using engine::ui::NodeLookup;

class HamsterViewTest : public LotteryFixture {
protected:
    // The tutorial is put past its end, since the shop restricts its tabs and buttons before that.
    void SetUp() override {
        LotteryFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
    }
    // Runs after a failed ASSERT too, so the Japanese setting of one test cannot reach the next,
    // where English texts are expected. It is changed before the base class tears down.
    void TearDown() override {
        engine::Language::setOverride("");
        LotteryFixture::TearDown();
    }

    // Returns null if no scene could be created or the view is not found; tests assert on it
    // before calling part(), which searches inside the view.
    HamsterView* openTab() {
        engine::RefPtr<engine::Scene> scene =
            ShopScene::createScene(SHOP_TAB_HAMSTER, false, false);
        EXPECT_TRUE(scene);
        if (!scene) {
            return nullptr;
        }
        engine::Director::getInstance()->runWithScene(scene);
        driver().runFrames(3);
        return view();
    }
    // Looks the layer up anew on each call, because a tap may replace the whole scene, as the
    // result popup's shop button does. A pointer kept from before such a tap must not be used
    // afterwards.
    ShopScene* shop() const {
        engine::Scene* scene = settledScene();
        return scene ? scene->getChildByTag<ShopScene*>(ShopConstants::kShopLayerTag) : nullptr;
    }
    HamsterView* view() const {
        return shop() ? dynamic_cast<HamsterView*>(shop()->getContentItemView(SHOP_TAB_HAMSTER))
                      : nullptr;
    }
    engine::Node* part(const char* name) const { return NodeLookup::seekNodeByName(view(), name); }
    std::string text(const char* name) const {
        auto* node = dynamic_cast<engine::ui::Text*>(part(name));
        return node ? node->getString() : "<none>";
    }
    // Needs both touch and the bright look: a button that is greyed but still takes taps counts as
    // not enabled, and so does one that is not there.
    bool enabled(const char* button) const {
        auto* widget = dynamic_cast<engine::ui::Widget*>(part(button));
        return widget && widget->isTouchEnabled() && widget->isBright();
    }
    // Returns the file of the texture in use, which tells pictures apart without drawing a frame.
    std::string picture(engine::Node* root, const char* name) const {
        auto* image = NodeLookup::seekByName<engine::ui::ImageView>(root, name);
        return image ? image->getTextureFile() : "<none>";
    }
    ScreenDriver screen() { return ScreenDriver(driver()); }
    // Taps the lottery button, then Yes in its confirmation.
    void drawByTaps() {
        // Expects an open tab and enough seeds; otherwise the popup is an offer, not the draw's
        // confirmation. The ASSERT below ends this helper but not the test.
        screen().tap(part("btn_gacha"));
        ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES_NO, true));
    }
    // Owning 14 of the 15 kinds leaves one that can still be drawn, which makes the draw's result
    // certain whatever the random numbers are.
    static std::vector<int> allBut(int missing) {
        std::vector<int> ids;
        for (int id = 1; id <= 15; ++id) {
            if (id != missing) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

// One state of the user and what the tab must show for it. `lottery` and `extension` say whether
// the button can be used; the price texts are checked apart from that, since a full cage still
// shows the price of a draw.
struct TabCase {
    const char* what;
    std::vector<int> owned;
    int pages;
    std::string bubble;
    bool lottery;
    std::string price;
    std::string extendPrice;
    std::string extendTitle;
    bool extension;
};

class HamsterTabCaseTest : public HamsterViewTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(HamsterTabCaseTest, ShowsTheMomentsNumbersAndOffersWhatIsAllowed) {
    const TabCase& c = GetParam();
    // Hamsters and pages are set before the tab opens, so that it is built from them.
    setOwnedHamsters(c.owned);
    user()->setExtentionPages(c.pages);
    ASSERT_NE(openTab(), nullptr);
    EXPECT_EQ(text("txt_hukidashi"), c.bubble) << c.what;
    EXPECT_EQ(enabled("btn_gacha"), c.lottery) << c.what;
    EXPECT_EQ(text("txt_tane_1"), c.price) << c.what;
    EXPECT_EQ(text("txt_tane_2"), c.extendPrice) << c.what;
    EXPECT_EQ(text("txt_cage_title"), c.extendTitle) << c.what;
    EXPECT_EQ(enabled("btn_extend"), c.extension) << c.what;
}

// A page holds 5 hamsters, so the places are 5 x (pages + 1). Three owned without an extension
// leave 5 - 3 = 2, five owned leave none, and five owned after one extension leave 10 - 5 = 5.
// With two extensions and all 15 kinds there is nothing left to draw or to extend, so both prices
// become dashes and both buttons are off.
INSTANTIATE_TEST_SUITE_P(Cases, HamsterTabCaseTest,
                         ::testing::Values(TabCase{"three owned, no extension",
                                                   {5, 10, 14},
                                                   0,
                                                   "You have 3 hamsters.\n2 more can move in!",
                                                   true,
                                                   "400",
                                                   "3000",
                                                   "Bigger cage",
                                                   true},
                                           TabCase{"five owned fill the first page",
                                                   {1, 2, 3, 4, 5},
                                                   0,
                                                   "The cage is full!\nExtend it first.",
                                                   false,
                                                   "600",
                                                   "3000",
                                                   "Bigger cage",
                                                   true},
                                           TabCase{"after one extension five places are free",
                                                   {1, 2, 3, 4, 5},
                                                   1,
                                                   "You have 5 hamsters.\n5 more can move in!",
                                                   true,
                                                   "600",
                                                   "30",
                                                   "Biggest cage",
                                                   true},
                                           TabCase{
                                               "every kind owned, both extensions done",
                                               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                               2,
                                               "You have every hamster!",
                                               false,
                                               "---",
                                               "---",
                                               "The cage is at its largest",
                                               false}),
                         [](const ::testing::TestParamInfo<TabCase>& info) {
                             // The descriptions contain spaces and commas, which test names do not
                             // allow, so the index names the case.
                             return "Case" + std::to_string(info.index);
                         });

// In Japanese the two numbers of the bubble stand out: the hamsters owned in yellow, the free
// places in red, each as wide as its digits plus the counter word.
TEST_F(HamsterViewTest, TheJapaneseBubbleColoursItsTwoNumbers) {
    // The language has to change before the tab opens, and the strings already loaded have to be
    // reset, or the bubble could still be filled from the earlier language.
    engine::Language::setOverride("ja");
    resetLocalizedStrings();
    // Ten hamsters in 5 x 3 = 15 places leave 5 free, so the first number has two digits and the
    // second has one. That shows that the coloured width follows the digits.
    setOwnedHamsters({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    user()->setExtentionPages(2);
    ASSERT_NE(openTab(), nullptr);
    auto* bubble = dynamic_cast<engine::ui::Text*>(part("txt_hukidashi"));
    ASSERT_NE(bubble, nullptr);
    // The letter positions below hold only if the text starts exactly like this, so a changed
    // translation stops the test here with the text printed.
    ASSERT_EQ(bubble->getString().rfind("いまのなかま10匹。", 0), 0u) << bubble->getString();
    // Colours are set letter by letter on the label that draws the text, so they are read from
    // there and not from the widget.
    engine::Label* label = bubble->getVirtualRenderer();
    const engine::Color4B yellow(255, 255, 0, 255);
    const engine::Color4B red(255, 0, 0, 255);
    // "いまのなかま" 0-5, "10匹" 6-8, "。ケージに　あと" 9-16, "5匹" 17-18.
    for (int letter = 0; letter < 22; ++letter) {
        // The comparison goes both ways: a letter inside a range must have the colour and a letter
        // outside must not. The loop runs past position 18, so red that spills over the end of the
        // second number is noticed.
        const bool isYellow = letter >= 6 && letter <= 8;
        const bool isRed = letter >= 17 && letter <= 18;
        EXPECT_EQ(label->getLetterColor(letter) == yellow, isYellow) << letter;
        EXPECT_EQ(label->getLetterColor(letter) == red, isRed) << letter;
    }
}

TEST_F(HamsterViewTest, TheListButtonSlidesInWhenTheTabShowsAndLeavesWhenItHides) {
    ASSERT_NE(openTab(), nullptr);
    engine::Node* button = part("btn_ham_list");
    ASSERT_NE(button, nullptr);
    // The frames count as 1/60 s. Checking earlier would catch the button on its way, with a
    // position and a rotation that depend on the frame.
    driver().runFrames(90);  // 1.5 s: the slide and its wobble are over
    EXPECT_FLOAT_EQ(button->getPositionX(), 543.0f);
    EXPECT_FLOAT_EQ(button->getRotation(), 0.0f);
    // Hiding the tab must not destroy the view, since the same node is read again below.
    shop()->onTabClicked(SHOP_TAB_FOOD);
    // Two frames are enough here, so the way out is a jump back to the starting place and angle
    // rather than a second slide.
    driver().runFrames(2);
    EXPECT_FLOAT_EQ(button->getPositionX(), 820.0f);
    EXPECT_FLOAT_EQ(button->getRotation(), 45.0f);
}

TEST_F(HamsterViewTest, ADrawByTapsAddsAHamsterChargesTheRowAndPlaysTheCapsule) {
    // A fixed seed makes the draw repeatable. The test still takes the drawn id from the popup, so
    // it does not depend on which kind this seed gives.
    engine::Random::seed(11);
    setSeeds(1000, 3);
    ASSERT_NE(openTab(), nullptr);
    // Nothing is open beforehand, so the question read next comes from the tap.
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES_NO), "");
    screen().tap(part("btn_gacha"));
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES_NO), "Use Seeds x400\nto draw a hamster?");
    ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES_NO, true));

    auto* result = ScreenDriver::findInScene<GetHamResultPopup>();
    ASSERT_NE(result, nullptr);
    const int id = result->getHamsterId();
    // The kind shown must be the one stored. The user starts with three hamsters, so there are
    // four now, and the price of 400 comes from the free seeds alone: 1000 - 400 = 600.
    EXPECT_TRUE(user()->isHaveHamId(id));
    EXPECT_EQ(user()->getHaveHamNum(), 4);
    EXPECT_EQ(user()->getFreeCoinNum(), 600);
    EXPECT_EQ(user()->getChargeCoinNum(), 3);
    // The capsule plays first; the hamster is shown once the white flash is full.
    engine::Node* shown = NodeLookup::seekNodeByName(result, "result");
    engine::Node* capsule = NodeLookup::seekNodeByName(result, "capsule");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(capsule, nullptr);
    // One second in, the capsule is still playing, so the hamster must not be given away yet.
    driver().runFrames(60);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(capsule->isVisible());
    // Together with the 60 frames before, that is 150 frames or 2.5 s, past the 2.1 s that capsule
    // and flash take. Both nodes are checked, as the swap has to hide the one and show the other.
    driver().runFrames(90);  // 1.6 s of frames, then 0.5 s of white
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(capsule->isVisible());
}

// The result of a rank-3 kind: the rank's background and the first three stars.
TEST_F(HamsterViewTest, TheResultShowsTheRankOfTheKindDrawn) {
    setOwnedHamsters(allBut(8));  // 8 is of rank 3
    // Fourteen hamsters need both extensions: 5 x 3 = 15 places leave one for the draw.
    user()->setExtentionPages(2);
    // No free seeds at all, so the draw can be paid in gold seeds only. The expected price is
    // taken from the fixture for 14 owned hamsters, not written out here.
    setSeeds(0, 100);
    ASSERT_NE(openTab(), nullptr);
    drawByTaps();
    auto* result = ScreenDriver::findInScene<GetHamResultPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getHamsterId(), 8);
    EXPECT_EQ(user()->getChargeCoinNum(), 100 - drawPrice(14));
    EXPECT_EQ(picture(result, "bg"), "ja/res/Shop/shop_ham_getright_bg3.png");
    // All five star nodes must exist whatever the rank is; the rank just decides how many are
    // visible. For rank 3 that is 1 to 3, while 4 and 5 are hidden.
    for (int star = 1; star <= 5; ++star) {
        engine::Node* node = NodeLookup::seekNodeByName(result, "rank" + std::to_string(star));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->isVisible(), star <= 3) << star;
    }
    auto* name = NodeLookup::seekByName<engine::ui::Text>(result, "txt_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Ham8");
}

TEST_F(HamsterViewTest, TheResultsButtonsLeadToTheCageOrBackToTheHamsterTab) {
    // Four owned and no extension: the draw takes the last of the five places, which is what makes
    // the message about the full cage due.
    setOwnedHamsters({5, 10, 14, 1});
    setSeeds(1000, 0);
    ASSERT_NE(openTab(), nullptr);
    drawByTaps();
    // 2.5 s lets the capsule and the flash end before a button of the result is tapped.
    driver().runFrames(150);
    auto* result = ScreenDriver::findInScene<GetHamResultPopup>();
    ASSERT_NE(result, nullptr);
    // The fifth hamster fills the first page: the shop opened from here says so.
    EXPECT_TRUE(GetHamResultPopup::isCageFullMessageDue());
    ASSERT_TRUE(screen().tapNamed(result, "btn_shop"));
    driver().runFrames(3);
    // The button opened a new shop scene, so shop() and text() now refer to that one, and nodes
    // taken from the earlier tab are out of date.
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getSelectedTab(), SHOP_TAB_HAMSTER);
    EXPECT_EQ(text("txt_hukidashi"), "The cage is full!\nExtend it first.");
    // The message popup is looked for some frames after the shop itself, since entry popups are
    // requested first and appear later.
    driver().runFrames(5);
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_FULL_HAM_MESSAGE), nullptr);
}

TEST_F(HamsterViewTest, DuringTheTutorialTheResultHasNoButtons) {
    ASSERT_NE(openTab(), nullptr);
    // Set after the tab has opened, so the opening itself still happens with the tutorial
    // finished.
    setTutorialState(5);
    // The popup is created directly for kind 5, without a draw, so the user's hamsters and seeds
    // play no part.
    engine::RefPtr<GetHamResultPopup> created = GetHamResultPopup::createWithHamId(5);
    ASSERT_TRUE(created);
    created->show();
    driver().runFrames(2);
    auto* result = ScreenDriver::findInScene<GetHamResultPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(NodeLookup::seekNodeByName(result, "btn_cage")->isVisible());
    EXPECT_FALSE(NodeLookup::seekNodeByName(result, "btn_shop")->isVisible());
}

// One state in which the price of the tapped button cannot be paid. The start values serve as the
// expected end values too, because neither the tap nor the Yes may change anything.
struct ShortCase {
    const char* what;
    std::vector<int> owned;
    int pages;
    int freeSeeds, chargeSeeds;
    const char* button;
    std::string message;
    bool toExchange;  // else the coin purchase
};

class HamsterShortCaseTest : public HamsterViewTest,
                             public ::testing::WithParamInterface<ShortCase> {};

TEST_P(HamsterShortCaseTest, TooFewSeedsOfferTheExchangeOrTheCoinPurchaseAndChangeNothing) {
    const ShortCase& c = GetParam();
    setOwnedHamsters(c.owned);
    user()->setExtentionPages(c.pages);
    setSeeds(c.freeSeeds, c.chargeSeeds);
    ASSERT_NE(openTab(), nullptr);
    screen().tap(part(c.button));
    // The text tells the shortage from the normal question, which uses the same Yes/No popup.
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES_NO), c.message) << c.what;
    ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES_NO, true));
    // Yes leads either to another tab or to a popup; both get a few frames to appear.
    driver().runFrames(3);
    if (c.toExchange) {
        ASSERT_NE(shop(), nullptr);
        EXPECT_EQ(shop()->getSelectedTab(), SHOP_TAB_EXCHANGE) << c.what;
    } else {
        EXPECT_NE(ScreenDriver::findInScene<PurchasePopup>(), nullptr) << c.what;
    }
    // Compares the whole list of ids, so a hamster added by mistake is noticed as well as one
    // exchanged for another.
    EXPECT_EQ(user()->getHaveHamIds(), c.owned) << c.what;
    EXPECT_EQ(user()->getExtentionPages(), c.pages) << c.what;
    EXPECT_EQ(user()->getFreeCoinNum(), c.freeSeeds) << c.what;
    EXPECT_EQ(user()->getChargeCoinNum(), c.chargeSeeds) << c.what;
}

// The free-seed cases are one short of their price: 399 of 400 for a draw with three owned, 2999
// of 3000 for the first extension. The second extension costs 30 gold seeds and the user has 29.
// The other balance is large each time, so a price taken from the wrong kind of seed would let the
// purchase through. Twelve owned hamsters need both extensions, or the full cage would switch the
// lottery button off.
INSTANTIATE_TEST_SUITE_P(
    Cases, HamsterShortCaseTest,
    ::testing::Values(ShortCase{"a draw in free seeds",
                                {5, 10, 14},
                                0,
                                399,
                                999,
                                "btn_gacha",
                                "Not enough seeds.\nExchange gold seeds\nfor seeds?",
                                true},
                      ShortCase{"a draw in gold seeds",
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                2,
                                99999,
                                2,
                                "btn_gacha",
                                "Not enough gold seeds.\nBuy gold seeds?",
                                false},
                      ShortCase{"the first extension",
                                {5, 10, 14},
                                0,
                                2999,
                                999,
                                "btn_extend",
                                "Not enough seeds.\nExchange gold seeds\nfor seeds?",
                                true},
                      ShortCase{"the second extension",
                                {5, 10, 14},
                                1,
                                99999,
                                29,
                                "btn_extend",
                                "Not enough gold seeds.\nBuy gold seeds?",
                                false}),
    [](const ::testing::TestParamInfo<ShortCase>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST_F(HamsterViewTest, AnExtensionByTapsOpensThePageAndShowsItsFinishPopup) {
    // 200 more than the first extension costs, which is what must remain at the end.
    setSeeds(3200, 0);
    ASSERT_NE(openTab(), nullptr);
    screen().tap(part("btn_extend"));
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES_NO), "Use Seeds x3000\nto extend the cage?");
    ASSERT_TRUE(screen().tapPopupButton(POPUP_COMMON_YES_NO, true));
    // The extension's finish popup enters the scene a little after the Yes.
    driver().runFrames(2);
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_CAGE_EXTENSION_FINISH), nullptr);
    EXPECT_EQ(user()->getExtentionPages(), 1);
    // The new page comes with food item 22. It is read in two ways, as the page's food and through
    // the object mapping, and the two have to agree.
    EXPECT_EQ(user()->getFoodItemNo(1), 22);
    EXPECT_EQ(user()->getObjectMappingData(4)->itemNo, 22);
    EXPECT_EQ(user()->getFreeCoinNum(), 200);
}

TEST_F(HamsterViewTest, TheHamsterListShowsEveryKindAndStampsTheOwnedOnes) {
    ASSERT_NE(openTab(), nullptr);
    // The button slides in first. A tap aimed at it while it moves could miss it, so the slide is
    // waited out.
    driver().runFrames(90);
    screen().tap(part("btn_ham_list"));
    // Counts the popups instead of looking for one, since a tap handled twice would open two
    // lists.
    int lists = 0;
    for (const auto& child : ScreenDriver::runningChildren()) {
        lists += dynamic_cast<GetHamListPopup*>(child.get()) ? 1 : 0;
    }
    EXPECT_EQ(lists, 1);
    // The button lies over the lottery panel: its tap does not ask for a draw too.
    EXPECT_FALSE(PopupManager::getInstance()->isRequested(POPUP_COMMON_YES_NO));
    auto* popup = ScreenDriver::findInScene<GetHamListPopup>();
    ASSERT_NE(popup, nullptr);
    auto* list = NodeLookup::seekByName<engine::ui::ListView>(popup, "listview");
    ASSERT_NE(list, nullptr);
    // Fatal, because the loop indexes the rows by id - 1 and so needs all 15, in order of id.
    ASSERT_EQ(list->getItems().size(), 15u);
    for (int id = 1; id <= 15; ++id) {
        engine::Node* row = list->getItems()[id - 1];
        auto* name = NodeLookup::seekByName<engine::ui::Text>(row, "txt_name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "Ham" + std::to_string(id));
        engine::Node* mask = NodeLookup::seekNodeByName(row, "img_got_mask");
        ASSERT_NE(mask, nullptr);
        // The fixture's user owns 5, 10 and 14, as the test sets nothing else. The mask must be
        // hidden in the other twelve rows.
        EXPECT_EQ(mask->isVisible(), id == 5 || id == 10 || id == 14) << id;
        // The third star is visible from kind 7 upwards, so these rows are of rank 3 or higher.
        EXPECT_EQ(NodeLookup::seekNodeByName(row, "rank3")->isVisible(), id >= 7) << id;
    }
    ASSERT_TRUE(screen().tapNamed(popup, "btn_close"));
    EXPECT_EQ(ScreenDriver::findInScene<GetHamListPopup>(), nullptr);
}

}  // namespace
