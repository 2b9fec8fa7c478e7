/*
 * Builds header menus on an empty scene and checks their buttons, counters and handlers. Layout
 * tests look up children by tag and compare positions and label texts. Handler tests set the
 * tutorial state first, call a handler directly, and then step the driver where a scene change has
 * to show. The outcome is read from the incoming scene of a running transition, from an open
 * popup, or from the log when the target screen cannot be fully built here.
 */
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "game/popup/PurchasePopup.h"
#include "game/scene/cage/MainScene.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "support/ScreenDriver.h"
#include "support/ShellFixture.h"

namespace {

using namespace UiConstants;

class MenuControllerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        screen_ = runEmptyScene();
    }
    MenuController* menus() const { return MenuController::getInstance(); }
    // Picks the move buttons by their z order, which leaves out the status panel, and returns
    // their tags in child order so that a test can check both number and sequence.
    std::vector<int> moveButtonTags() const {
        std::vector<int> tags;
        for (const auto& child : screen_->getChildren()) {
            if (child->getLocalZOrder() == kMoveButtonZ) {
                tags.push_back(child->getTag());
            }
        }
        return tags;
    }
    // The labels sit one level down, inside the panel's first child. Without a panel the result is
    // null, so tests assert on it before reading a label.
    engine::Label* statusLabel(int tag) const {
        engine::Node* panel = screen_->getChildByTag(kStatusPanelTag);
        return panel ? panel->getChildren().front()->getChildByTag<engine::Label*>(tag) : nullptr;
    }
    // While a transition runs, the running scene is the transition itself and the target is its
    // incoming scene. Null means no transition is under way, so this must be read before the
    // change completes.
    engine::Scene* destination() const {
        auto* transition = dynamic_cast<engine::TransitionScene*>(runningScene());
        return transition ? transition->getInScene() : nullptr;
    }

    engine::Scene* screen_ = nullptr;
};

TEST_F(MenuControllerTest, MenuScreenShowsOnlyTheCageButtonInSlotOne) {
    menus()->createHeaderMenu(screen_, SCREEN_NAME_MENU);
    ASSERT_EQ(moveButtonTags(), std::vector<int>{kMoveButtonTagBase + MOVE_BTN_MAIN});
    engine::Node* cage = screen_->getChildByTag(kMoveButtonTagBase + MOVE_BTN_MAIN);
    // The button is 100 wide with a margin of 10, which puts its centre at x = 60 and 60 below the
    // top edge.
    EXPECT_FLOAT_EQ(cage->getPositionX(), 100.0f / 2 + 10.0f);
    EXPECT_FLOAT_EQ(cage->getPositionY(), kHeight - 100.0f / 2 - 10.0f);
    EXPECT_NE(screen_->getChildByTag(kStatusPanelTag), nullptr);
}

struct BackCase {
    int screen;
    int tag;
};

// The parameter comes in through WithParamInterface because the fixture already derives from the
// googletest base class; TestWithParam would bring in a second one.
class BackButtonTest : public MenuControllerTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackButtonTest, BackButtonSitsTopRightAndLeadsToItsDestination) {
    const BackCase& backCase = GetParam();
    menus()->createHeaderMenuWithoutHamCount(screen_, backCase.screen);
    engine::Node* back = screen_->getChildByTag(backCase.tag);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getPositionX(), kWidth - 100.0f / 2 - 10.0f);
    // The item inside carries the same tag as its menu, and it is this item that goes to
    // onMenuToBack as the sender.
    EXPECT_EQ(back->getChildren().front()->getTag(), backCase.tag);
    EXPECT_EQ(moveButtonTags().size(), 3u);  // menu, cage, back
    EXPECT_EQ(screen_->getChildByTag(kStatusPanelTag), nullptr);

    // In state 13 the tutorial no longer holds the handlers back.
    setTutorialState(13);
    auto* item = back->getChildren().front().get();
    menus()->onMenuToBack(item);
    if (backCase.tag == 2605) {
        // The hamster list is built (this fixture has no layouts, so it reports its missing
        // one).
        EXPECT_TRUE(logContains("HamListScene: the layout"));
    } else {
        // The help screen is built: the scene change to it has begun.
        driver().runSeconds(1.0);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        EXPECT_TRUE(scene && scene->getChildByTag(1000012)) << "the help screen";
    }
}

INSTANTIATE_TEST_SUITE_P(DetailScreens, BackButtonTest,
                         ::testing::Values(BackCase{SCREEN_NAME_HAM_DETAIL, 2605},
                                           BackCase{SCREEN_NAME_ALBUM, 2605},
                                           BackCase{SCREEN_NAME_ACTION_LIST, 2605},
                                           BackCase{SCREEN_NAME_HELP_DETAIL, 2604}),
                         [](const ::testing::TestParamInfo<BackCase>& info) {
                             // Googletest allows only letters, digits and underscores in these
                             // names and needs them unique, which holds as each screen is listed
                             // once.
                             return "Screen" + std::to_string(info.param.screen);
                         });

TEST_F(MenuControllerTest, CountersShowFixedDigitsAndTheCapacity) {
    user()->setFreeCoinNum(1234, true);
    // The second coin value has fewer digits than the first, so the pair shows padding to a fixed
    // six places: 1234 becomes 001234 and 56 becomes 000056.
    user()->setChargeCoinNum(56, true);
    user()->setExtentionPages(2);
    menus()->createHeaderMenu(screen_, SCREEN_NAME_MAIN);
    ASSERT_NE(statusLabel(kFreeCoinLabelTag), nullptr);
    EXPECT_EQ(statusLabel(kFreeCoinLabelTag)->getString(), "001234");
    EXPECT_EQ(statusLabel(kChargeCoinLabelTag)->getString(), "000056");
    EXPECT_EQ(statusLabel(kMaxHamsterLabelTag)->getString(), "15");
    // The hamster count is padded to two digits, so 7 would read 07.
    EXPECT_EQ(statusLabel(kHaveHamsterLabelTag)->getString(),
              (user()->getHaveHamNum() < 10 ? "0" : "") + std::to_string(user()->getHaveHamNum()));
    engine::Label* coins = statusLabel(kFreeCoinLabelTag);
    // Centre plus half the width is the right edge. Pinning that to 123 keeps the number
    // right-aligned whatever its width.
    EXPECT_FLOAT_EQ(coins->getPositionX() + coins->getContentSize().width / 2, 123.0f);
}

TEST_F(MenuControllerTest, AnUnchangedValueLeavesTheLabelUntouched) {
    user()->setFreeCoinNum(7, true);
    menus()->createHeaderMenu(screen_, SCREEN_NAME_MAIN);
    engine::Label* coins = statusLabel(kFreeCoinLabelTag);
    // A text the controller would never write shows whether the label was touched. It survives the
    // first update, so the check for a change cannot rest on the label's current text.
    coins->setString("marker");
    menus()->updateFreeCoins(screen_);
    EXPECT_EQ(coins->getString(), "marker");
    user()->setFreeCoinNum(8, true);
    menus()->updateFreeCoins(screen_);
    EXPECT_EQ(coins->getString(), "000008");
}

TEST_F(MenuControllerTest, LabelUpdatesWithoutAPanelDoNothing) {
    // The help screen's header has no status panel, so the updates find no label and must return
    // quietly.
    menus()->createHeaderMenu(screen_, SCREEN_NAME_HELP);
    menus()->updateFreeCoins(screen_);
    menus()->updateMaxHaveHamsterNum(screen_);
    EXPECT_EQ(screen_->getChildByTag(kStatusPanelTag), nullptr);
}

// Which handlers work in which tutorial state.
struct GateCase {
    const char* name;
    // A member pointer lets one test body run either handler; changes tells whether a scene change
    // is expected.
    void (MenuController::*handler)(engine::Ref*);
    int state;
    bool changes;
};

class TutorialGateTest : public MenuControllerTest,
                         public ::testing::WithParamInterface<GateCase> {};

TEST_P(TutorialGateTest, HandlersWaitForTheTutorial) {
    const GateCase& gate = GetParam();
    setTutorialState(gate.state);
    (menus()->*gate.handler)(nullptr);
    // One step lets a requested scene change take effect while its transition is still running, as
    // destination() needs.
    driver().step();
    if (gate.changes) {
        ASSERT_NE(destination(), nullptr);
        // Both handlers lead to a scene that holds the main scene layer, so one check serves the
        // cage and the camera.
        EXPECT_NE(destination()->getChildByTag(kMainSceneLayerTag), nullptr);
    } else {
        EXPECT_EQ(destination(), nullptr);
        EXPECT_EQ(runningScene(), screen_);
    }
}

// The gates open at different points: state 7 lets the cage button through but not the camera,
// which works in state 9.
INSTANTIATE_TEST_SUITE_P(
    Gates, TutorialGateTest,
    ::testing::Values(GateCase{"CageDuringTutorial", &MenuController::onMenuToMain, 3, false},
                      GateCase{"CageInState7", &MenuController::onMenuToMain, 7, true},
                      GateCase{"CageFinished", &MenuController::onMenuToMain, 13, true},
                      GateCase{"CameraInState7", &MenuController::onMenuToCamera, 7, false},
                      GateCase{"CameraInState9", &MenuController::onMenuToCamera, 9, true},
                      GateCase{"CameraFinished", &MenuController::onMenuToCamera, 13, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuControllerTest, PlusButtonsDoNothingDuringTheTutorial) {
    // State 9 already admits the camera button, yet both plus buttons must still wait.
    setTutorialState(9);
    menus()->onMenuSeedPlus(nullptr);
    menus()->onMenuHamPlus(nullptr);
    EXPECT_EQ(ScreenDriver::findInScene<PurchasePopup>(), nullptr);
    // This has to come before the later onMenuHamPlus call, whose log entry is the sign that the
    // shop was requested.
    EXPECT_FALSE(logContains("ShopScene"));
    setTutorialState(13);
    menus()->onMenuSeedPlus(nullptr);
    EXPECT_NE(ScreenDriver::findInScene<PurchasePopup>(), nullptr) << "the seed \"+\" opens it";
    menus()->onMenuHamPlus(nullptr);
    EXPECT_TRUE(logContains("ShopScene"));
}

TEST_F(MenuControllerTest, CageButtonKeepsTheCageScroll) {
    setTutorialState(13);
    engine::RefPtr<engine::Scene> cage =
        MainScene::createScene(false, engine::Vec2(-640, 0), false);
    engine::Director::getInstance()->replaceScene(cage);
    // The replacement is made current by this step. The handler can then find a cage on screen
    // whose scroll it should carry over.
    driver().step();
    ASSERT_EQ(runningScene(), cage.get());
    menus()->onMenuToMain(nullptr);
    driver().step();
    ASSERT_NE(destination(), nullptr);
    auto* next = destination()->getChildByTag<MainScene*>(kMainSceneLayerTag);
    ASSERT_NE(next, nullptr);
    // The incoming scene's cage layer starts at the old offset of -640 instead of at its default
    // place.
    EXPECT_FLOAT_EQ(next->getCageLayer()->getPositionX(), -640.0f);
}

}  // namespace
