/*
 * Follows the layout editor from opening to leaving: its music, footer banner, purchase observer,
 * scroll position and tutorial state. Tests import a stored cage, enter the editor directly, from
 * the cage or through a header button, and then look at the singletons and at whichever scene is
 * running. Scene changes take time, so each of them is followed by 0.6 seconds of frames before
 * editor() or screen() is asked for the new scene. The pick, the selection frames and the tutorial
 * state are static members of LayoutScene, so they are checked apart from any one editor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/data/DataTable.h"
#include "game/platform/AdManager.h"
#include "game/platform/MessageManager.h"
#include "game/popup/PopupManager.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/scene/layout/LayoutTouchHandler.h"
#include "game/ui/MenuController.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/Config.h"
#include "support/LayoutFixture.h"

namespace {

using namespace LayoutConstants;

// Position 1 holds item 21 and position 2 holds item 1; 5, 7 and 8 are empty. Two of item 1 are
// owned, so one is spare to be placed during a test.
const char* const kPlacements = "1,21,0,0\n2,1,0,0\n5,0,0,0\n7,0,0,0\n8,0,0,0";
const char* const kOwned = "1,2\n2,1\n21,2";
const char* const kFooterOn = R"({"ad": {"is_show_footer_banner": true}})";

class LayoutLifecycleTest : public LayoutFixture {
protected:
    // The observer list holds NativeObserver pointers, so the layout is cast to that base before
    // the comparison; the address of the base part can differ from that of the whole object.
    bool isObserving(LayoutScene* layout) const {
        const auto observers = MessageManager::getInstance()->getObservers();
        return std::find(observers.begin(), observers.end(),
                         static_cast<NativeObserver*>(layout)) != observers.end();
    }
    // Taps a move button of a header (tag 2600 + button) under `node`.
    void tapMoveButton(engine::Node* node, int button) {
        // The tagged node is the menu around the button; the tap has to go to its first child. A
        // failed ASSERT leaves this helper only, and the calling test runs on.
        engine::Node* menu = node->getChildByTag(2600 + button);
        ASSERT_NE(menu, nullptr) << button;
        ASSERT_FALSE(menu->getChildren().empty());
        driver().tap(worldPoint(menu->getChildren().front().get()));
    }
};

TEST_F(LayoutLifecycleTest, TheEditorPlaysItsMusicWatchesPurchasesAndShowsTheFooterBanner) {
    ASSERT_TRUE(Config::getInstance()->parseConfig(kFooterOn));
    importEditor(0, kPlacements, kOwned);
    // Day music plays first, so that finding BGM_LAYOUT afterwards proves the editor changed it.
    AudioManager::getInstance()->playBGM(BGM_DAY);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(AudioManager::getInstance()->getCurrentBGM(), BGM_LAYOUT);
    EXPECT_TRUE(isObserving(layout));
    // The count is 1 because the config imported above switches the footer banner on.
    EXPECT_EQ(AdManager::getInstance()->getFooterBannerCount(), 1);
    EXPECT_TRUE(layout->getTouchHandler().isInstalled());
    // The banner strip and the header with its two move buttons (menu and cage).
    engine::Node* banner = layout->getChildByTag(kBannerTag);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getLocalZOrder(), kBannerZ);
    EXPECT_FLOAT_EQ(banner->getBoundingBox().getMinY(), 0.0f);
    EXPECT_NE(layout->getChildByTag(2600 + MOVE_BTN_MAIN), nullptr);
    EXPECT_NE(layout->getChildByTag(2600 + MOVE_BTN_MENU), nullptr);
    EXPECT_EQ(layout->getChildByTag(2008), nullptr);  // no coin panel
}

TEST_F(LayoutLifecycleTest, LeavingThroughTheHeaderBuildsTheCageFromTheStoreWhereItWasScrolled) {
    ASSERT_TRUE(Config::getInstance()->parseConfig(kFooterOn));
    importEditor(1, kPlacements, kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    // Position 8 lies on the second page, so the cage is scrolled one page of 640 to the left
    // before its marker is tapped. The vertical part of the move must not reach the cage scene,
    // which is expected at y 0.
    layout->onMoveScreen(-640.0f, -30.0f);
    // Something placed in the editor is on the cage it returns to.
    tapTab(kToyTabTag);
    pickItem(1);
    tapMarker(8);
    ASSERT_EQ(user()->getObjectMappingData(8)->itemNo, 1);

    tapMoveButton(layout, MOVE_BTN_MAIN);
    driver().runSeconds(0.6);
    MainScene* cage = screen();
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(editor(), nullptr);
    // The scroll along x is carried over from the editor, while y goes back to the cage's own 0.
    EXPECT_FLOAT_EQ(cage->getCageLayer()->getPositionX(), -640.0f);
    EXPECT_FLOAT_EQ(cage->getCageLayer()->getPositionY(), 0.0f);
    // Items are tagged 7000 plus their position: 7008 is the toy just placed and 7002 the one from
    // the import. Finding both shows that the cage was built from the stored records.
    EXPECT_NE(cage->getCage()->getChildByTag(7008), nullptr);
    EXPECT_NE(cage->getCage()->getChildByTag(7002), nullptr);
    EXPECT_EQ(AudioManager::getInstance()->getCurrentBGM(), BGM_DAY);
    EXPECT_EQ(AdManager::getInstance()->getFooterBannerCount(), 0);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    // The map is static and outlives the editor, so it has to be emptied on leaving or it would
    // keep entries for frames of a scene that is gone.
    EXPECT_TRUE(LayoutScene::map_select_frames.empty());
}

TEST_F(LayoutLifecycleTest, TheBackKeyReturnsToTheCageAndNightMusicPlaysAtNight) {
    importEditor(0, kPlacements, kOwned);
    // Ten at night.
    engine::Clock::setFixed(utcTime(2017, 1, 9, 22, 0, 0));
    // The clock is fixed before the editor opens, since the night pictures are already expected on
    // the first check.
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(pictureOf(layout->getCageLayer()->getChildByTag(kBackgroundTag)),
              "Background/bk2.png");
    EXPECT_EQ(pictureOf(layout->getCage()), "Background/cage2.png");
    driver().pressBack();
    driver().runSeconds(0.6);
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(isObserving(layout));
    EXPECT_EQ(AudioManager::getInstance()->getCurrentBGM(), BGM_NIGHT);
}

TEST_F(LayoutLifecycleTest, TheCagesLayoutButtonOpensTheEditorWhereTheCageWasScrolled) {
    importEditor(1, kPlacements, kOwned);
    MainScene* cage = openCage(false, engine::Vec2(-640.0f, 0.0f));
    ASSERT_NE(cage, nullptr);
    engine::Node* button = cage->getButtonLayer()->getChildByTag(CageConstants::kLayoutButtonTag);
    ASSERT_NE(button, nullptr);
    driver().tap(worldPoint(button->getChildren().front().get()));
    driver().runSeconds(0.6);
    LayoutScene* layout = editor();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->getCageLayer()->getPositionX(), -640.0f);
    // The cage was at y 0, but the editor rests at 100, the height at which the cage stands on the
    // banner. Only x follows the cage.
    EXPECT_FLOAT_EQ(layout->getCageLayer()->getPositionY(), 100.0f);
    EXPECT_EQ(LayoutScene::select_item_no, 0);
    EXPECT_FALSE(layout->isUnderMenuOpen());
}

TEST_F(LayoutLifecycleTest, TheHeadersLayoutButtonOpensTheEditor) {
    importEditor(0, kPlacements, kOwned);
    // The shop's header carries the layout button.
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<engine::Layer> shop = engine::Layer::create();
    scene->addChild(shop);
    // A bare layer is enough here: the screen name passed in decides which buttons the header
    // gets, so no real shop scene is needed.
    MenuController::getInstance()->createHeaderMenu(shop.get(), SCREEN_NAME_SHOP);
    engine::Director::getInstance()->runWithScene(scene);
    driver().step();
    tapMoveButton(shop.get(), MOVE_BTN_LAYOUT);
    driver().runSeconds(0.6);
    LayoutScene* layout = editor();
    ASSERT_NE(layout, nullptr);
    // There was no cage to take a scroll position from, so the editor starts on the first page.
    EXPECT_FLOAT_EQ(layout->getCageLayer()->getPositionX(), 0.0f);
}

TEST_F(LayoutLifecycleTest, TheOpenTabFlagOpensThePickedItemsTabAndTheFoodFlagAsks) {
    importEditor(0, kPlacements, kOwned);
    // The arguments are the picked item, whether its tab opens, and whether the player is asked to
    // put out food. The tab follows from the item: 21 opens the food tab, and 2 below opens the
    // toy tab.
    LayoutScene* layout = openEditor(21, true, false);
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->isUnderMenuOpen());
    EXPECT_EQ(layout->getOpenTab(), LayoutScene::TAB_FOOD);
    EXPECT_TRUE(LayoutScene::map_select_frames.at(21)->isVisible());

    layout = openEditor(2, true, true);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getOpenTab(), LayoutScene::TAB_TOY);
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_REQ_SET_FOOD), nullptr);
    EXPECT_EQ(texts(POPUP_REQ_SET_FOOD).front(), "Put out some food!");
    ASSERT_TRUE(pressButton(POPUP_REQ_SET_FOOD, true));
    driver().step();
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_REQ_SET_FOOD), nullptr);
}

TEST_F(LayoutLifecycleTest, ACoinPurchaseIsCreditedOnTheNextFrameAndOnlyOnSuccess) {
    importEditor(0, kPlacements, kOwned, 1000, 20);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    const PurchaseData* pack = DataTable::getInstance()->getPurchaseData(1);
    ASSERT_NE(pack, nullptr);
    // The last argument is the outcome. A failed purchase must leave the balance at 20 even after
    // a frame has passed.
    MessageManager::getInstance()->notifyPurchase(pack->productId, 7, false);
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 20);
    MessageManager::getInstance()->notifyPurchase(pack->productId, 7, true);
    // Still 20 straight after the notification: the credit waits for the next step. Checking on
    // both sides of the step pins down that delay.
    EXPECT_EQ(user()->getChargeCoinNum(), 20);
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 20 + pack->goldCoins);
    EXPECT_EQ(user()->getBuyCount(pack->packNo), 1);
    // The stored balance has to match the one in memory, or the credit would be lost on the next
    // start.
    EXPECT_EQ(settings()->getIntegerForKey("gold_coin"), 20 + pack->goldCoins);
    // An unknown product credits nothing.
    MessageManager::getInstance()->notifyPurchase("no.such.pack", 7, true);
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 20 + pack->goldCoins);
}

TEST_F(LayoutLifecycleTest, TheTutorialStateIsCopiedAndStored) {
    ASSERT_TRUE(Config::getInstance()->parseConfig(kFooterOn));
    importEditor(0, kPlacements, kOwned, 1000, 20, 4);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(LayoutScene::tutorial_state, 4);
    EXPECT_TRUE(logContains("TutorialManager::runNextTutorial()"));
    // No banner is shown at tutorial state 4, although the config asks for one.
    EXPECT_EQ(AdManager::getInstance()->getFooterBannerCount(), 0);
    LayoutScene::setTutorialState(5);
    // One call changes both the static copy and the stored value, so the two cannot drift apart.
    EXPECT_EQ(LayoutScene::tutorial_state, 5);
    EXPECT_EQ(settings()->getIntegerForKey("tutorial_state"), 5);
}

}  // namespace
