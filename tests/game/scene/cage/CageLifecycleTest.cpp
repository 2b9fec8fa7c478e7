/*
 * Drives the cage screen through the life of a game: opening, idling, purchases, window changes,
 * leaving for another scene and the camera mode. A test first writes a saved game with
 * importCage(), then sets the config, tutorial state or random seed it needs, and then calls
 * openCage(). After that it advances time by frames or seconds and reads the result from node
 * tags, user data, settings, the popup manager or the log. Much of this state lives in singletons
 * and static members that outlast a screen, so tests clear the log or plant a known value before
 * the step they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Label.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/ui/ListView.h"
#include "game/data/DataTable.h"
#include "game/platform/AdManager.h"
#include "game/platform/JavaPlatform.h"
#include "game/platform/MessageManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/cage/CageCameraMode.h"
#include "game/scene/cage/CageTouchHandler.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/shop/ShopScene.h"
#include "game/scene/cage/CageOutsideAnimals.h"
#include "game/scene/library/HamListScene.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/user/UserData.h"
#include "game/util/TutorialState.h"
#include "support/BuiltAssets.h"
#include "support/CageFixture.h"
#include "support/JavaSide.h"

namespace {

using namespace CageConstants;

// Each line is one placed thing. The second carries action 101, the node that the camera test
// finds by that number and whose hamster is 5.
const char* const kCage = "1,21,0,0\n2,1,101,600\n";
const char* const kAdsOn =
    R"({"ad": {"is_show_main_icon": true, "is_show_header_banner": true,
               "is_show_footer_banner": true}})";

// These tags are looked up below the first child of the header panel (tag 2008), not directly on
// the button layer.
constexpr int kFreeCoinLabelTag = 2009;
constexpr int kChargeCoinLabelTag = 2010;
constexpr int kHaveHamsterLabelTag = 2022;

class CageLifecycleTest : public CageFixture {
protected:
    // Returns an empty string when the panel, its child or the label is missing, so a lost label
    // shows up as a failed comparison instead of a crash. The check for children has to come
    // before front(), which is undefined on an empty list. Call it only once a cage is open.
    std::string headerLabel(int tag) const {
        engine::Node* panel = buttonLayer()->getChildByTag(2008);
        if (!panel || panel->getChildren().empty()) {
            return std::string();
        }
        auto* label = panel->getChildren().front()->getChildByTag<engine::Label*>(tag);
        return label ? label->getString() : std::string();
    }
    // Compares addresses only and does not look into the screen. The MainScene pointer is
    // converted to its NativeObserver base for the comparison. The list is held in a local so that
    // begin() and end() belong to the same vector.
    bool isObserver(MainScene* screen) const {
        const std::vector<NativeObserver*> observers =
            MessageManager::getInstance()->getObservers();
        return std::find(observers.begin(), observers.end(), screen) != observers.end();
    }
};

// The header is zero-padded, six digits for coins and two for hamsters, so 1234 reads "001234" and
// the sixth hamster turns "05" into "06".
TEST_F(CageLifecycleTest, TheHeaderCountersFollowTheStoreEveryFifthOfASecond) {
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    EXPECT_EQ(headerLabel(kFreeCoinLabelTag), "001000");
    EXPECT_EQ(headerLabel(kChargeCoinLabelTag), "000020");
    EXPECT_EQ(headerLabel(kHaveHamsterLabelTag), "05");

    user()->setFreeCoinNum(1234, true);
    user()->setChargeCoinNum(7, true);
    user()->addPossessingHamsterData(12);
    // At 0.1 s the old text must still stand. The next 0.15 s bring the total to 0.25 s, past the
    // 0.2 s refresh.
    driver().runSeconds(0.1);
    EXPECT_EQ(headerLabel(kFreeCoinLabelTag), "001000");
    driver().runSeconds(0.15);
    EXPECT_EQ(headerLabel(kFreeCoinLabelTag), "001234");
    EXPECT_EQ(headerLabel(kChargeCoinLabelTag), "000007");
    EXPECT_EQ(headerLabel(kHaveHamsterLabelTag), "06");
    // The visiting hamster 5 can be petted: its news shows and no other.
    int shown = 0;
    // Counting the visible icons first and then naming 2502 proves both that one shows and that it
    // is the right one.
    for (int tag = 2501; tag <= 2507; ++tag) {
        engine::Node* icon = buttonLayer()->getChildByTag(tag);
        ASSERT_NE(icon, nullptr) << tag;
        shown += icon->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(buttonLayer()->getChildByTag(2502)->isVisible());
}

TEST_F(CageLifecycleTest, DuringTheTutorialTheCountersAreNotRefreshed) {
    importCage(0, kCage);
    // Has to follow importCage(), which leaves the tutorial finished; in the other order the state
    // set here would be lost.
    setTutorialState(7);
    ASSERT_NE(openCage(), nullptr);
    user()->setFreeCoinNum(1234, true);
    // Half a second spans more than two refresh intervals, so an unchanged "001000" means the
    // refresh is held back and not merely late.
    driver().runSeconds(0.5);
    EXPECT_EQ(headerLabel(kFreeCoinLabelTag), "001000");
}

TEST_F(CageLifecycleTest, ACoinPurchaseIsCreditedOnTheNextFrameAndShownAtOnce) {
    importCage(0, kCage);
    MainScene* cage = openCage();
    ASSERT_NE(cage, nullptr);
    ASSERT_TRUE(isObserver(cage));
    const PurchaseData* pack = DataTable::getInstance()->getPurchaseData(2);
    ASSERT_NE(pack, nullptr);

    // Both reports arrive before a frame runs. Had the failed one been credited too, the balance
    // would end at 20 plus twice the pack's coins, and the buy count at 2.
    MessageManager::getInstance()->notifyPurchase(pack->productId, 0, false);
    MessageManager::getInstance()->notifyPurchase(pack->productId, 0, true);
    EXPECT_EQ(user()->getChargeCoinNum(), 20);  // not before the next frame
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 20 + pack->goldCoins);  // once: the failure is ignored
    EXPECT_EQ(user()->getBuyCount(pack->packNo), 1);
    // Built in the header's own format: a pack of 100 coins would give "000120". The label is read
    // after that single frame, without waiting for the regular refresh.
    char shown[16];
    std::snprintf(shown, sizeof shown, "%06d", 20 + pack->goldCoins);
    EXPECT_EQ(headerLabel(kChargeCoinLabelTag), shown);

    // An id that matches no pack must leave the balance as the first purchase left it.
    MessageManager::getInstance()->notifyPurchase("no.such.product", 0, true);
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 20 + pack->goldCoins);
}

TEST_F(CageLifecycleTest, TheScreenObservesThePlatformOnlyWhileItIsEntered) {
    importCage(0, kCage);
    // The RefPtr keeps the first screen alive after the second one replaces it. Without it, the
    // later isObserver() and onPurchase() calls could use a destroyed object.
    engine::RefPtr<MainScene> first(openCage());
    ASSERT_TRUE(isObserver(first.get()));
    openCage();
    driver().step();
    EXPECT_FALSE(isObserver(first.get()));
    EXPECT_TRUE(isObserver(screen()));
    // A purchase reported to the screen that left changes nothing.
    const PurchaseData* pack = DataTable::getInstance()->getPurchaseData(1);
    // Called directly because the message manager no longer lists this screen. A frame follows,
    // since a purchase is credited on the next frame, and the balance must still be 20 after it.
    first->onPurchase(pack->productId, 0, true);
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 20);
}

TEST_F(CageLifecycleTest, TheMainAdIconShowsWhileTheFinishedCageIsOnScreen) {
    useConfig(kAdsOn);
    importCage(0, kCage);
    ASSERT_NE(openCage(), nullptr);
    AdManager* ads = AdManager::getInstance();
    EXPECT_EQ(ads->getMainIconCount(), 1);
    // The count is read right after posting, with no frame in between, so the icon has to be
    // hidden within the call itself.
    engine::NotificationCenter::getInstance()->postNotification(
        engine::NotificationCenter::kWindowBackground);
    EXPECT_EQ(ads->getMainIconCount(), 0);
    engine::NotificationCenter::getInstance()->postNotification(
        engine::NotificationCenter::kWindowForeground);
    EXPECT_EQ(ads->getMainIconCount(), 1);
    openCage();  // leaving hides it, entering the next cage shows it again
    // One hide and one show balance out. A missing hide would leave 2 here, a missing show 0.
    EXPECT_EQ(ads->getMainIconCount(), 1);
}

TEST_F(CageLifecycleTest, TheTutorialStateDecidesWhatTheCageStartsAndShows) {
    // One row per tutorial state: the manager call expected in the log, and whether the cage gets
    // what belongs to the finished main tutorial. The petting tutorial is unfinished in all three
    // rows, which is why state 13 still starts something.
    struct Case {
        int state;
        bool fureaiFinished;
        const char* call;
        bool backgroundAnimals;
    };
    const Case cases[] = {
        {0, false, "TutorialManager::startTutorial()", false},
        {4, false, "TutorialManager::runNextTutorial()", false},
        {13, false, "TutorialManager::createTutorialFureaiTap(screen)", true},
    };
    useConfig(R"({"present_box": {"is_enable": true}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        importCage(0, kCage);
        // Removes a count left by an earlier cage. With the key absent, the first cage that counts
        // stores 1, and one that does not count leaves the default of -1 to be read below.
        settings()->deleteValueForKey("for_show_prebox_main_count");
        setTutorialState(c.state);
        TutorialState::setFureaiFinished(c.fureaiFinished);
        // Cleared after the setup and before the opening, so that the count of 1 below covers this
        // opening alone.
        clearLog();
        ASSERT_NE(openCage(), nullptr);
        // The checks below compare two truth values, so every row tests absence as strictly as
        // presence.
        EXPECT_EQ(logCount(c.call), 1);
        // By day: the big cat and both birds outside.
        EXPECT_EQ(cageLayer()->getChildByTag(CageOutsideAnimals::kCatLayerTag) != nullptr,
                  c.backgroundAnimals);
        EXPECT_EQ(cageLayer()->getChildByTag(CageOutsideAnimals::kLeftBirdTag) != nullptr,
                  c.backgroundAnimals);
        EXPECT_EQ(cageLayer()->getChildByTag(CageOutsideAnimals::kRightBirdTag) != nullptr,
                  c.backgroundAnimals);
        // Only the finished tutorial's cage counts towards the present box.
        EXPECT_EQ(settings()->getIntegerForKey("for_show_prebox_main_count", -1) == 1,
                  c.backgroundAnimals);
        // Among these rows the touch handler listens only in state 13. In states 0 and 4 it must
        // have no listener at all.
        EXPECT_EQ(screen()->getTouchHandler().hasScreenListener(), c.state == 13);
    }
    // Finished both: no petting tutorial either.
    importCage(0, kCage);
    // The last row has just logged a TutorialManager call, so the log must be emptied first.
    // Searching for the class name alone catches any of its calls.
    clearLog();
    openCage();
    EXPECT_FALSE(logContains("TutorialManager"));
}

TEST_F(CageLifecycleTest, TheCageFullMessageShowsOnceTheScreenIsUpAndItsButtonClosesIt) {
    importCage(0, kCage);
    // The third argument asks for the message. The popup is looked for one frame later, when the
    // screen is up.
    ASSERT_NE(openCage(false, engine::Vec2::ZERO, true), nullptr);
    driver().step();
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_FULL_HAM_MESSAGE), nullptr);
    ASSERT_TRUE(pressPopupButton(POPUP_FULL_HAM_MESSAGE, true));
    driver().step();
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_FULL_HAM_MESSAGE), nullptr);
    // Besides the message itself being gone, no other popup may have come up behind it.
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
}

// The shop button opens the shop (below), the layout button the editor (LayoutLifecycleTest).
TEST_F(CageLifecycleTest, TheHamListButtonOpensTheHamsterListAtItsTop) {
    // The list's layout files.
    engine::FileUtils::getInstance()->addSearchPath(BuiltAssets::root() + "/studio", false);
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    // Where a list left earlier was scrolled to: not where this one opens.
    HamListScene::_prevScrollPos = engine::Vec2(0.0f, 123.0f);
    // _prevScrollPos is static and shared by all lists, so the 123 planted above would reappear
    // exactly if the new list restored it.
    engine::Node* button = buttonLayer()->getChildByTag(kHamListButtonTag);
    ASSERT_NE(button, nullptr);
    // The tap aims at the first child of the button node, so that node needs at least one child.
    driver().tap(worldPoint(button->getChildren().front().get()));
    // Gives the scene change a second to run before the new scene is searched for the list.
    driver().runSeconds(1.0);
    engine::Scene* scene = settledScene();
    ASSERT_NE(scene, nullptr);
    auto* list = scene->getChildByTag<HamListScene*>(LibraryConstants::kHamListLayerTag);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->getListView()->getInnerContainerPosition().y, 123.0f);
}

TEST_F(CageLifecycleTest, TheShopButtonOpensTheShopOnTheFoodTab) {
    // The shop's layout files.
    engine::FileUtils::getInstance()->addSearchPath(BuiltAssets::root() + "/studio", false);
    importCage(1, kCage);
    ASSERT_NE(openCage(), nullptr);
    engine::Node* button = buttonLayer()->getChildByTag(kShopButtonTag);
    ASSERT_NE(button, nullptr);
    driver().tap(worldPoint(button->getChildren().front().get()));
    driver().runSeconds(1.0);
    engine::Scene* scene = settledScene();
    ASSERT_NE(scene, nullptr);
    auto* shop = scene->getChildByTag<ShopScene*>(ShopConstants::kShopLayerTag);
    ASSERT_NE(shop, nullptr);
    // The tab is checked as well as the scene, since the shop has more than one way to open.
    EXPECT_EQ(shop->getSelectedTab(), SHOP_TAB_FOOD);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup()) << "no entry popups";
}

// The exit ad is shown by the Java side, so this one needs a Java VM.
class CageBackKeyJavaTest : public CageLifecycleTest {};

// Needs the Java side, because the request is observed there: exactly one showAID call with the
// argument true. Where no VM can be started the test is skipped, not failed.
TEST_F(CageBackKeyJavaTest, TheBackKeyAsksForTheExitAdInTheNormalCage) {
    if (!JavaSide::start()) {
        GTEST_SKIP() << JavaSide::skipMessage();
    }
    JavaPlatform::configureDesktop(writableDir(), false);
    useConfig(R"({"ad": {"is_show_aid": true}})");
    importCage(0, kCage);
    MainScene* cage = openCage();
    ASSERT_NE(cage, nullptr);
    driver().pressBack();
    // Lets the key press travel through the game before the recorded calls are read.
    driver().runSeconds(0.1);
    const std::vector<JavaSide::Call> shown =
        JavaSide::callsOf(JavaSide::readCalls(writableDir()), "showAID");
    // Stands before the checks on the result because a failed ASSERT leaves the test at once and
    // would skip this call. The recorded calls are already held in a local by then.
    JavaPlatform::configureDesktop("", false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().args, "[true]");
    EXPECT_EQ(screen(), cage);  // the cage stays
}

TEST_F(CageLifecycleTest, TheCameraModeKeepsTheCatOfTheCageAndBuildsItsOwnMenu) {
    // The camera's pictures.
    engine::FileUtils::getInstance()->addSearchPath(BuiltAssets::root(), false);
    importCage(0, kCage);
    // A fixed seed makes the lrand48() sequence, and with it the draws, the same in every run.
    srand48(7);
    openCage();
    const int cat = MainScene::cat_type;
    EXPECT_GE(cat, 0);
    EXPECT_LT(cat, 4);
    // Draw until another cat comes up, then open the camera: it keeps the last one.
    int drawn = cat;
    // The limit of 20 keeps the loop from running forever. If no other cat came up by then, the
    // EXPECT_NE on drawn and cat below reports it.
    for (int i = 0; i < 20 && drawn == cat; ++i) {
        openCage();
        drawn = MainScene::cat_type;
    }
    // Starts the log afresh, so the petting checks at the end cover camera screens only.
    clearLog();
    MainScene* camera = openCage(true, engine::Vec2(-100.0f, 0.0f));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(MainScene::cat_type, drawn);
    EXPECT_TRUE(camera->isCameraMode());
    EXPECT_NE(drawn, cat);  // the normal cage draws anew
    // Camera screens never draw: however many open, the cat stays.
    for (int i = 0; i < 8; ++i) {
        // A single camera screen that drew anew could hit the same cat by chance; eight more make
        // such luck unlikely.
        openCage(true, engine::Vec2(-100.0f, 0.0f));
        EXPECT_EQ(MainScene::cat_type, drawn);
    }
    // The pointer from the first camera screen is out of date after eight more openings, so it is
    // fetched again before use.
    camera = screen();
    // The camera's controls instead of the bottom buttons, and markers in the cage.
    EXPECT_NE(buttonLayer()->getChildByTag(2026), nullptr);
    EXPECT_NE(inCage(2200), nullptr);
    EXPECT_EQ(buttonLayer()->getChildByTag(kShopButtonTag), nullptr);
    EXPECT_EQ(buttonLayer()->getChildByTag(2008), nullptr);
    // In camera mode a touch on a hamster chooses the photo target.
    driver().tap(worldPoint(inCage(101)));
    ASSERT_NE(camera->getCameraMode().getTargetFrame(), nullptr);
    // The target carries the hamster's number as its tag, not the number 101 of the action that
    // was tapped.
    EXPECT_EQ(camera->getCameraMode().getTargetFrame()->getTag(), 5);  // action 101's hamster
    driver().step();
    // No petting: neither popup asked for (one without a petting row would log its failure).
    PopupManager* popups = PopupManager::getInstance();
    EXPECT_FALSE(logContains("showFureai"));
    EXPECT_FALSE(logContains("popup 23 could not be built"));
    // A popup is first requested and built later, so both stages are checked; looking for the
    // built one alone would miss a request still waiting.
    EXPECT_FALSE(popups->isRequested(POPUP_FUREAI) || popups->getPopup(POPUP_FUREAI));
    EXPECT_FALSE(popups->isRequested(POPUP_FUREAI_HAM_SELECT) ||
                 popups->getPopup(POPUP_FUREAI_HAM_SELECT));
}

TEST_F(CageLifecycleTest, TheThanksButtonOpensTheThanksPopup) {
    // The third argument is JSON text spliced into the saved game. It begins with a comma because
    // it continues an object that already has entries.
    importCage(0, kCage, ",\n  \"thanks_ham_data\": \"5,1,1,25\\n\"");
    ASSERT_NE(openCage(), nullptr);
    // Calls the menu handler directly instead of tapping, with no sender, so the handler must cope
    // with a null one. The popup is looked for after the next frame.
    screen()->onMenuBtnThanks(nullptr);
    driver().step();
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_THANKS_COIN_LIST), nullptr);
}

}  // namespace
