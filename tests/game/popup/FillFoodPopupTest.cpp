/*
 * Checks the popup that refills a food bowl, from what it shows to where its two buttons lead. A
 * test stores the food, the time left and the owned count for a cage page, then opens the popup on
 * that page and compares its nodes with the stored values. One button runs the refill callback and
 * closes the popup, while the other leads to the layout editor scrolled to the same page. Pages
 * run from 0 to 2, and others get no popup.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/FoodData.h"
#include "game/popup/FillFoodPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/user/UserData.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

using engine::ui::NodeLookup;

class FillFoodPopupTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
        runEmptyScene();
    }
    // A page without a popup is reported here and also returned as null, so callers assert on the
    // result before using it. The popup must still be showing when the pointer is used, since the
    // local reference ends on return.
    FillFoodPopup* open(int page, std::function<void()> refill) {
        engine::RefPtr<FillFoodPopup> popup =
            FillFoodPopup::createWithParam(page, std::move(refill));
        EXPECT_TRUE(popup);
        if (!popup) {
            return nullptr;
        }
        popup->show();
        driver().runFrames(2);
        return popup.get();
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = NodeLookup::seekByName<engine::ui::Text>(root, name);
        return label ? label->getString() : "(none)";
    }
};

// One bowl to show: its food, how many of that food are owned, the eating time left in seconds and
// the text expected for the owned count.
struct BowlCase {
    int foodNo;
    int owned;
    int secondsLeft;
    const char* ownedText;
};

TEST_F(FillFoodPopupTest, ShowsTheBowlsFoodHowFullItIsAndHowManyAreOwned) {
    // Food 21 shows the endless sign although 3 are stored, while food 23 shows a plain 0. The
    // times also cover an empty bowl, with 0 seconds left.
    const BowlCase cases[] = {{22, 7, 15 * 60, "7"}, {21, 3, 0, "∞"}, {23, 0, 90 * 60, "0"}};
    for (const BowlCase& c : cases) {
        user()->setFoodItemNo(1, c.foodNo);
        user()->setFoodStatus(1, c.secondsLeft, true);
        setOwned(c.foodNo, c.owned);
        FillFoodPopup* popup = open(1, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "txt_have"), c.ownedText) << c.foodNo;
        auto* meter = NodeLookup::seekByName<engine::ui::LoadingBar>(popup, "meter");
        ASSERT_NE(meter, nullptr);
        const FoodData* food = DataTable::getInstance()->getFoodData(c.foodNo);
        // The expected percentage comes from the food's own conversion, so this checks that the
        // meter is fed the right food and time, not the conversion itself.
        EXPECT_FLOAT_EQ(meter->getPercent(),
                        static_cast<float>(food->convertEatTimeLeftToPer(c.secondsLeft)))
            << c.foodNo;
        // Closed before the next round, so that popups do not pile up and each lookup starts from
        // a fresh one.
        popup->dismiss();
        driver().runFrames(1);
    }
}

TEST_F(FillFoodPopupTest, TheSameFoodButtonRunsTheRefillOnceAndCloses) {
    int refills = 0;
    FillFoodPopup* popup = open(0, [&refills]() { ++refills; });
    ASSERT_NE(popup, nullptr);
    ScreenDriver screen(driver());
    ASSERT_TRUE(screen.tapNamed(popup, "btn_fill"));
    // Exactly one run matters, since a second would refill twice for one press.
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(ScreenDriver::findInScene<FillFoodPopup>(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
}

TEST_F(FillFoodPopupTest, AnotherFoodOpensTheLayoutEditorOnThisPage) {
    // A page is 640 wide and the editor scrolls left to reach it, so page 1 sits at -640 and page
    // 2 at -1280, as checked below.
    EXPECT_EQ(FillFoodPopup::getEditorPosition(1), engine::Vec2(-640.0f, 0.0f));
    EXPECT_EQ(FillFoodPopup::getEditorPosition(0), engine::Vec2(0.0f, 0.0f));
    user()->setFoodItemNo(2, 23);
    FillFoodPopup* popup = open(2, nullptr);
    ASSERT_NE(popup, nullptr);
    ScreenDriver screen(driver());
    ASSERT_TRUE(screen.tapNamed(popup, "btn_other"));
    // Gives the change to the editor time to happen before the running scene is read.
    driver().runSeconds(0.6);
    // The editor, scrolled to the page, with the page's food picked and its tab open.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* editor = running ? running->getChildByTag<LayoutScene*>(1000003) : nullptr;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(LayoutScene::select_item_no, 23);
    EXPECT_FLOAT_EQ(editor->getCageLayer()->getPositionX(), -1280.0f);
    EXPECT_EQ(editor->getOpenTab(), LayoutScene::TAB_FOOD);
    // The menu may still be sliding at this moment, so moving counts as well as open.
    EXPECT_TRUE(editor->isUnderMenuOpen() || editor->isUnderMenuMoving());
}

TEST_F(FillFoodPopupTest, APageOutsideTheCageHasNoPopup) {
    // 3 is the first number past the last page and -1 the one before the first.
    EXPECT_EQ(FillFoodPopup::createWithParam(3, nullptr).get(), nullptr);
    EXPECT_EQ(FillFoodPopup::createWithParam(-1, nullptr).get(), nullptr);
}

}  // namespace

namespace {

// A frame of the refill popup to look at: a half-empty bowl of pellets.
TEST_F(FillFoodPopupTest, ScreenshotOfTheRefill) {
    // Drawing is asked for before the popup opens, and half a second of frames then runs before
    // the picture is saved.
    drawFrames();
    user()->setFoodItemNo(0, 22);
    user()->setFoodStatus(0, 12 * 60, true);
    setOwned(22, 4);
    ASSERT_NE(open(0, nullptr), nullptr);
    driver().runSeconds(0.5);
    ASSERT_TRUE(saveScreenshot("fill_food"));
}

}  // namespace
