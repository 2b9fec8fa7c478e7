// The petting view on the headless cage: strokes and the friendliness they earn, the wait and
// its end for seeds, renaming, and the balloons, meter and hearts that show it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Armature.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "game/platform/AdManager.h"
#include "game/popup/FureaiConstants.h"
#include "game/popup/FureaiMeter.h"
#include "game/popup/FureaiPopup.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/ui/FureaiAnimation.h"
#include "game/ui/FureaiAnimationManager.h"
#include "game/user/UserData.h"
#include "support/FureaiFixture.h"

namespace {

using namespace FureaiConstants;

// Splits seconds into hours, minutes and seconds, two digits each. 7139 gives 1 hour, 118 % 60 =
// 58 minutes and 59 seconds, so "01:58:59".
std::string formatCountDown(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// Finds the view's parts by tag at the moment of each check, so the helpers keep working after the
// view has been closed and opened again.
class FureaiPopupTest : public FureaiFixture {
protected:
    FureaiPopup* openCageAndPetting(int hamsterId = 5) {
        EXPECT_NE(openCage(), nullptr);
        return openPetting(hamsterId);
    }
    // An absent balloon gives an empty text, which matches none of the greetings the tests expect.
    std::string balloonText() const {
        engine::Node* balloon = bodyChild(kBalloonTag);
        return balloon ? labelText(balloon->getChildByTag(kBalloonTextTag)) : std::string();
    }
    // Hearts are the armatures placed directly on the frame body, so another armature put there
    // would be counted too. The petting view must be open when this is called.
    int heartCount() const {
        FureaiPopup* popup = fureaiPopup();
        int hearts = 0;
        for (const auto& child : popup->getFrameBody()->getChildren()) {
            hearts += dynamic_cast<engine::Armature*>(child.get()) ? 1 : 0;
        }
        return hearts;
    }
    // A node that is missing and one that is hidden both count as not shown.
    bool shown(engine::Node* node) const { return node && node->isVisible(); }
    // The view is in one of two states. Waiting shows the panel, cover, seed button and price, and
    // petting shows the share bar and balloon. Checking all six catches a part left over from the
    // other state.
    void expectWaiting(bool waiting) const {
        EXPECT_EQ(shown(bodyChild(kWaitingPanelTag)), waiting);
        EXPECT_EQ(shown(backgroundChild(kWaitingCoverTag)), waiting);
        EXPECT_EQ(shown(backgroundChild(kSeedButtonTag)), waiting);
        EXPECT_EQ(shown(backgroundChild(kSeedPriceTag)), waiting);
        EXPECT_EQ(shown(bodyChild(kShareBarTag)), !waiting);
        EXPECT_EQ(shown(bodyChild(kBalloonTag)), !waiting);
    }
    std::string countDown() const {
        engine::Node* panel = bodyChild(kWaitingPanelTag);
        return panel ? labelText(panel->getChildByTag(kCountDownTag)) : std::string();
    }
    // Petted now: the view closed and opened again, in its waiting state.
    void petOnceAndReopen() {
        stroke();
        // An open view stays in its petting state after the stroke that starts the wait, so it is
        // closed and opened again to get the waiting one. Pointers to the earlier popup must not
        // be used after this.
        PopupManager::getInstance()->removePopup(POPUP_FUREAI);
        driver().step();
        ASSERT_EQ(fureaiPopup(), nullptr);
        ASSERT_NE(openPetting(5), nullptr);
        driver().step();
    }
};

TEST_F(FureaiPopupTest, FiftyTouchUnitsMakeAStrokeThatEarnsAPointStartsTheWaitAndBurstsHearts) {
    importPettingSave();
    FureaiPopup* popup = openCageAndPetting();
    ASSERT_NE(popup, nullptr);
    driver().runFrames(3);
    EXPECT_EQ(heartCount(), 0) << "no hearts when the view opens";
    EXPECT_EQ(balloonText(), "Hello");
    EXPECT_EQ(labelText(backgroundChild(kFriendlyNumberTag)), "0");
    expectWaiting(false);

    // Stops one move short of a full stroke. Friendliness is still 0 here, and the single move
    // sent below brings the point.
    strokeDown(39);
    EXPECT_NE(balloonText(), "Hello") << "the first touch replaces the greeting";
    EXPECT_EQ(friendliness(5), 0);
    EXPECT_TRUE(user()->canHamNadenade(5));

    driver().touchMoved(hamsterPoint());
    driver().step();
    EXPECT_EQ(friendliness(5), 1);
    EXPECT_FALSE(user()->canHamNadenade(5)) << "the first stroke starts the wait";
    // Nothing of the interval has passed yet, so the whole of it is left.
    EXPECT_EQ(user()->restTimeNextNadenade(5), UserData::NADENADE_INTERVAL);
    EXPECT_EQ(heartCount(), kHeartsPerBurst);
    EXPECT_EQ(labelText(backgroundChild(kFriendlyNumberTag)), "1");
    liftFinger();
    // The hearts leave once their movement is over, and the view stays as it was.
    driver().runSeconds(3.0);
    EXPECT_EQ(heartCount(), 0);
    // The wait has begun in the user data, but the view already open does not switch to its
    // waiting state.
    expectWaiting(false);
    EXPECT_EQ(popup->getStrokeCount(), 1);

    // What was earned is in the store.
    rebuildUserData();
    EXPECT_EQ(friendliness(5), 1);
    EXPECT_FALSE(user()->canHamNadenade(5));
}

TEST_F(FureaiPopupTest, OneOpeningEarnsFivePointsAtMostThenOnlyTheAfterPettingBalloon) {
    importPettingSave();
    FureaiPopup* popup = openCageAndPetting();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 5; ++i) {
        stroke();
    }
    EXPECT_EQ(friendliness(5), 5);
    // The fifth point alone does not end the petting. The view changes over after a delay, which
    // the 3.1 seconds below cover.
    EXPECT_FALSE(popup->isAfterPetting());
    driver().runSeconds(3.1);
    EXPECT_TRUE(popup->isAfterPetting());
    stroke();
    stroke();
    EXPECT_EQ(friendliness(5), 5) << "the sixth and seventh strokes earn nothing";
    // The counter stops with the earnings, so it stays at 5 after seven strokes.
    EXPECT_EQ(popup->getStrokeCount(), 5);
    EXPECT_EQ(balloonText(), "Thanks");
    // More touching no longer brings the random balloons back.
    strokeDown(120);
    liftFinger();
    EXPECT_EQ(balloonText(), "Thanks");
}

TEST_F(FureaiPopupTest, AfterPettingTheViewWaitsWithACountDownUntilTheTwoHoursArePassed) {
    importPettingSave();
    ASSERT_NE(openCageAndPetting(), nullptr);
    petOnceAndReopen();
    // Fetched again because the popup was replaced by the helper. The check also catches a helper
    // that gave up early, since its assertions leave only the helper.
    FureaiPopup* popup = fureaiPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->canPet());
    expectWaiting(true);
    EXPECT_EQ(countDown(), "02:00:00");
    EXPECT_EQ(labelText(backgroundChild(kSeedPriceTag)), "Pet now for 3 gold seeds");

    // The count-down follows the clock, once a second.
    engine::Clock::advance(61);
    driver().runSeconds(1.1);
    const int rest = user()->restTimeNextNadenade(5);
    // The expected text is built from the time left as it is now, so the check does not rest on
    // how many seconds the frames took.
    EXPECT_EQ(countDown(), formatCountDown(rest));
    // After 61 seconds at most 7139 are left, which is under 7140.
    EXPECT_LT(rest, 7200 - 60);

    // Strokes under the cover never reach the hamster; at its edge below the cover they do,
    // and earn nothing either.
    strokeDown(45);
    liftFinger();
    EXPECT_EQ(popup->getCurrentAnimation(), nullptr) << "the cover swallowed the touches";
    driver().touchBegan(hamsterLowerEdge());
    for (int i = 0; i < 45; ++i) {
        driver().touchMoved(hamsterLowerEdge());
        driver().step();
    }
    driver().touchEnded(hamsterLowerEdge());
    driver().step();
    EXPECT_NE(popup->getCurrentAnimation(), nullptr) << "the hamster felt these";
    // The point is still the one from before the wait, as strokes felt during it do not pay.
    EXPECT_EQ(friendliness(5), 1);

    engine::Clock::advance(2 * 3600);
    // The open view has to notice the end of the wait by itself, without being opened again.
    driver().runSeconds(1.5);
    EXPECT_TRUE(popup->canPet());
    expectWaiting(false);
    stroke();
    EXPECT_EQ(friendliness(5), 2);
}

TEST_F(FureaiPopupTest, TheSeedButtonEndsTheWaitOnlyWhenTheBalanceCoversThePrice) {
    // The cases sit on both sides of the limit. Gold fails at one seed below the price, and free
    // seeds pass at 1000 but fail at 1001, with the saved balance being 1000. A free price must
    // leave the gold untouched, and the other way round.
    const struct {
        const char* name;
        bool freeSeed;
        int price;
        int gold;
        bool paid;
    } cases[] = {
        {"enough gold seeds", false, kWaitPrice, 20, true},
        {"gold seeds short by one", false, kWaitPrice, kWaitPrice - 1, false},
        {"free seeds short", true, 1001, 20, false},
        {"free seeds", true, 1000, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the popups of the round before, so each case starts with none showing.
        PopupManager::destroyInstance();
        importPettingSave(c.gold);
        // Builds the price setting for the case, for example {"next_fureai_seed": {"is_free_seed":
        // true, "seed_num": 1000}}.
        useConfig(std::string(R"({"next_fureai_seed": {"is_free_seed": )") +
                  (c.freeSeed ? "true" : "false") + R"(, "seed_num": )" + std::to_string(c.price) +
                  "}}");
        ASSERT_NE(openCageAndPetting(), nullptr);
        petOnceAndReopen();
        // Both values are taken just before the tap, so a refused purchase can be compared with
        // the exact state it must leave alone.
        const int waitBefore = user()->restTimeNextNadenade(5);
        const int freeBefore = user()->getFreeCoinNum();
        ASSERT_GT(waitBefore, 0);

        int commits = 0;
        // Watches just the tap, so that writes made while opening and petting are not counted. It
        // is removed right after because it refers to a variable of this round.
        settings()->setCommitObserver([&commits] { ++commits; });
        tapNode(backgroundChild(kSeedButtonTag));
        settings()->setCommitObserver(nullptr);
        driver().runFrames(2);
        if (c.paid) {
            EXPECT_EQ(commits, 1) << "the seeds and the cleared wait are one write";
            EXPECT_EQ(user()->getChargeCoinNum(), c.freeSeed ? c.gold : c.gold - c.price);
            EXPECT_EQ(user()->getFreeCoinNum(), c.freeSeed ? freeBefore - c.price : freeBefore);
            EXPECT_TRUE(user()->canHamNadenade(5));
            EXPECT_TRUE(fureaiPopup()->canPet());
            expectWaiting(false);
            EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES), nullptr);
        } else {
            // A refusal must leave both balances and the remaining wait alone, and the view stays
            // waiting behind the message.
            EXPECT_EQ(user()->getChargeCoinNum(), c.gold);
            EXPECT_EQ(user()->getFreeCoinNum(), freeBefore);
            EXPECT_EQ(user()->restTimeNextNadenade(5), waitBefore);
            expectWaiting(true);
            const std::vector<std::string> texts = popupTexts(POPUP_COMMON_YES);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts.front(), "Not enough seeds.");
            ASSERT_TRUE(pressPopupButton(POPUP_COMMON_YES, true));
            driver().runFrames(2);
            EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES), nullptr);
        }
        // Loads the user data anew, so the outcome is checked in the store and not just in memory.
        rebuildUserData();
        EXPECT_EQ(user()->canHamNadenade(5), c.paid) << "as stored";
    }
}

TEST_F(FureaiPopupTest, RenamingStoresEveryKeystrokeCappedAtEightCharacters) {
    importPettingSave();
    ASSERT_NE(openCageAndPetting(), nullptr);
    engine::Node* plate = bodyChild(kNamePlateTag);
    ASSERT_NE(plate, nullptr);
    auto* editBox = dynamic_cast<engine::ui::EditBox*>(plate->getChildByTag(kNameEditBoxTag));
    ASSERT_NE(editBox, nullptr);
    EXPECT_EQ(editBox->getText(), "Daifuku");
    driver().tap(worldPoint(editBox));
    driver().step();
    ASSERT_TRUE(editBox->isEditing());

    // Three deletions turn the 7 characters of "Daifuku" into 4, and the typed ones bring them to
    // 5 and then 8. The limit counts characters, not bytes: the full name is 4 Latin letters and 4
    // kana, which take 16 bytes in UTF-8.
    const struct {
        bool backspace;
        const char* typed;
        const char* stored;
    } keys[] = {
        {true, "", "Daifuk"},
        {true, "", "Daifu"},
        {true, "", "Daif"},
        {false, "も", "Daifも"},
        {false, "ちもち", "Daifもちもち"},
        // Past eight characters nothing more goes in.
        {false, "だ", "Daifもちもち"},
        {false, "X", "Daifもちもち"},
    };
    for (const auto& key : keys) {
        // Typing past the limit still has to be accepted as input by the box. It is the name that
        // must not grow.
        ASSERT_TRUE(key.backspace ? driver().pressBackspace() : driver().typeText(key.typed));
        driver().step();
        const PossessingHamsterData* hamster = user()->getPossessingHamsterData(5);
        ASSERT_NE(hamster, nullptr);
        // The stored name, the label on the plate and the edit box are compared after each key, so
        // none of them can lag behind the others.
        EXPECT_EQ(hamster->name, key.stored);
        EXPECT_EQ(labelText(plate->getChildByTag(kNameLabelTag)), key.stored);
        EXPECT_EQ(editBox->getText(), key.stored);
    }
    rebuildUserData();
    EXPECT_EQ(user()->getPossessingHamsterData(5)->name, "Daifもちもち");
}

TEST_F(FureaiPopupTest, TheMeterFillsByItsCurveAndShowsTheNumber) {
    const struct {
        int friendliness;
        float percent;
    } cases[] = {{0, 0}, {4, 8}, {5, 10}, {92, 97}, {93, 98}, {97, 98}, {98, 98}, {100, 100}};
    // In these values the bar first doubles the number, 4 giving 8, then runs 5 ahead, 92 giving
    // 97. From 93 to 98 it holds at 98, so it looks full only at 100.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FureaiMeter::percentage(c.friendliness), c.percent) << c.friendliness;
    }
    importPettingSave(20, 50);
    ASSERT_NE(openCageAndPetting(), nullptr);
    driver().step();
    engine::Node* meter = backgroundChild(kMeterTag);
    ASSERT_NE(meter, nullptr);
    auto* bar = dynamic_cast<engine::ProgressTimer*>(meter->getChildByTag(kMeterBarTag));
    ASSERT_NE(bar, nullptr);
    // 50 lies in the stretch that runs 5 ahead, so the bar stands at 55 while the label keeps the
    // true number.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 55.0f);
    EXPECT_EQ(labelText(backgroundChild(kFriendlyNumberTag)), "50");
    EXPECT_EQ(heartCount(), 0);
}

TEST_F(FureaiPopupTest, APressedReactionLastsUntilTheFingerIsLiftedAndItsReleaseIsOver) {
    // Hamster 10 at 50 reacts only with the two pressed animations.
    importPettingSave(20, 50);
    FureaiPopup* popup = openCageAndPetting(10);
    ASSERT_NE(popup, nullptr);
    strokeDown(1);
    FureaiAnimation* pressed = popup->getCurrentAnimation();
    ASSERT_NE(pressed, nullptr);
    // Either of the two pressed animations may be picked, so both tags are accepted.
    EXPECT_TRUE(pressed->animTag() == 3 || pressed->animTag() == 4);
    // Holds the finger for 3 seconds in six steps, with a small move in each. The same animation
    // must go on, neither finishing nor being replaced by a new one.
    for (int i = 0; i < 6; ++i) {
        driver().touchMoved(hamsterPoint());
        driver().runSeconds(0.5);
        EXPECT_EQ(popup->getCurrentAnimation(), pressed);
        EXPECT_FALSE(pressed->isFinished());
    }
    liftFinger();
    // Lifting the finger starts the release movement, so the animation is not over at once but
    // within the next quarter of a second.
    EXPECT_FALSE(pressed->isFinished());
    driver().runSeconds(0.25);
    EXPECT_TRUE(pressed->isFinished());
    // The sprite must be back at its normal scale and angle, or the next animation would begin
    // from a distorted pose.
    EXPECT_NEAR(popup->getHamsterSprite()->getScaleX(), 1.0f, 1e-4f);
    EXPECT_NEAR(popup->getHamsterSprite()->getRotation(), 0.0f, 1e-4f);
}

TEST_F(FureaiPopupTest, ACancelledTouchEndsTheStrokeSoTheNextTouchIsTaken) {
    importPettingSave();
    ASSERT_NE(openCageAndPetting(), nullptr);
    driver().touchBegan(hamsterPoint());
    driver().step();
    // If the cancel did not let go of the first touch, the stroke below would be refused and
    // friendliness would stay at 0.
    driver().touchCancelled(hamsterPoint());
    driver().step();
    stroke();
    EXPECT_EQ(friendliness(5), 1);
}

TEST_F(FureaiPopupTest, BeforeThePettingTourTheCloseButtonWaitsForTheFirstStrokeWhichEarnsNothing) {
    int steps = 0;
    // The step is shared by all petting views and refers to a local counter, so it is cleared at
    // the end of the test.
    FureaiPopup::setTutorialStep([&steps] { ++steps; });
    // The last argument is spliced into the save as further JSON, which is why it starts with a
    // comma.
    importPettingSave(20, 0, ",\n  \"is_finish_fureai_tutorial\": false");
    FureaiPopup* popup = openCageAndPetting();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isEnableCloseBtn());
    EXPECT_FALSE(popup->isTutorialFinished());
    EXPECT_EQ(steps, 1) << "the tour starts with the view";
    stroke();
    EXPECT_TRUE(popup->isEnableCloseBtn());
    EXPECT_TRUE(popup->isTutorialFinished());
    EXPECT_EQ(steps, 2) << "and goes on at the first stroke";
    EXPECT_EQ(friendliness(5), 0) << "the tour pays its own point";
    EXPECT_TRUE(user()->canHamNadenade(5));
    // Ending the tour pays the one point and starts the wait, both of which the first stroke left
    // out.
    popup->onFinishTutorial();
    EXPECT_EQ(friendliness(5), 1);
    EXPECT_FALSE(user()->canHamNadenade(5));
    FureaiPopup::setTutorialStep(nullptr);
}

TEST_F(FureaiPopupTest, ThePettingTourIsRunByTheTutorialAsTheGameWiresIt) {
    importPettingSave(20, 0, ",\n  \"is_finish_fureai_tutorial\": false");
    ASSERT_NE(openCageAndPetting(), nullptr);
    // No step is set by this test, so the call has to come from the game's own wiring. It is seen
    // through the log, once at opening and once more at the first stroke.
    EXPECT_EQ(logCount("TutorialManager::runNextFureaiTutorial()"), 1);
    stroke();
    EXPECT_EQ(logCount("TutorialManager::runNextFureaiTutorial()"), 2);
}

TEST_F(FureaiPopupTest, TheBannersShowAndTheCageIconHidesWhileTheViewIsOpen) {
    useConfig(R"({"ad": {"is_show_main_icon": true, "is_show_header_banner": true,
                         "is_show_footer_banner": true}})");
    importPettingSave();
    ASSERT_NE(openCage(), nullptr);
    AdManager* ads = AdManager::getInstance();
    // Taken with the cage open and before the petting view, so the icon count is checked as a
    // change of one and its return, whatever it was at first.
    const int icon = ads->getMainIconCount();
    ASSERT_NE(openPetting(5), nullptr);
    driver().step();
    EXPECT_EQ(ads->getHeaderBannerCount(), 1);
    EXPECT_EQ(ads->getFooterBannerCount(), 1);
    EXPECT_EQ(ads->getMainIconCount(), icon - 1);
    // Closes through the view's own button, so the banners and the icon are checked along the path
    // a player takes.
    tapNode(fureaiPopup()
                ->getChildByTag(PopupConstants::kBackgroundTag)
                ->getChildByTag(PopupConstants::kCloseMenuTag));
    driver().runFrames(2);
    EXPECT_EQ(fureaiPopup(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    EXPECT_EQ(ads->getHeaderBannerCount(), 0);
    EXPECT_EQ(ads->getFooterBannerCount(), 0);
    EXPECT_EQ(ads->getMainIconCount(), icon);
}

}  // namespace
