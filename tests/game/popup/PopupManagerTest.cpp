/*
 * Checks how PopupManager takes requests by popup number and turns them into windows on the scene.
 * A request is on the stack at once, but its window is added or removed only when a frame runs, so
 * the tests step the driver between a request and a look at the scene. Windows are found by their
 * tag, a fixed base plus the popup number, while getPopup() and getStack() give the manager's own
 * view of the same popups. One number stands for at most one popup at a time.
 */
#include <gtest/gtest.h>

#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "game/popup/CommonMessagePopup.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupTestSupport.h"
#include "game/ui/CustomMenu.h"
#include "support/ShellFixture.h"

namespace {

using popuptest::all;
using popuptest::texts;

class PopupManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        scene_ = runEmptyScene();
    }
    PopupManager* popups() const { return PopupManager::getInstance(); }
    engine::Node* onScreen(int number) const {
        return scene_->getChildByTag(PopupConstants::kPopupTagBase + number);
    }
    // Goes through all children instead of using getChildByTag(), which stops at the first match
    // and would hide a second window with the same number.
    int countOnScreen(int number) const {
        int count = 0;
        for (const auto& child : scene_->getChildren()) {
            count += child->getTag() == PopupConstants::kPopupTagBase + number ? 1 : 0;
        }
        return count;
    }
    // Gives an empty list when the popup is not there, so callers check the size or use at(),
    // which throws instead of reading past the end.
    std::vector<CustomMenuItem*> buttons(int number) const {
        ModalLayer* popup = popups()->getPopup(number);
        return popup ? all<CustomMenuItem>(popup->getFrameBody()) : std::vector<CustomMenuItem*>();
    }

    engine::Scene* scene_ = nullptr;
};

TEST_F(PopupManagerTest, TwoRequestsInOneFrameShowTheFirstOnly) {
    int firstCalls = 0;
    int secondCalls = 0;
    popups()->showPopup(
        POPUP_COMMON_YES, [&](engine::Ref*) { ++firstCalls; }, nullptr, "first");
    // The number is already on the stack, so this request is dropped whole: neither its text nor
    // its callback may replace the first one's.
    popups()->showPopup(
        POPUP_COMMON_YES, [&](engine::Ref*) { ++secondCalls; }, nullptr, "second");
    EXPECT_EQ(onScreen(POPUP_COMMON_YES), nullptr) << "shown only at the next frame";
    driver().step();

    ASSERT_EQ(countOnScreen(POPUP_COMMON_YES), 1);
    EXPECT_EQ(texts(onScreen(POPUP_COMMON_YES)), std::vector<std::string>{"first"});
    std::vector<CustomMenuItem*> ok = buttons(POPUP_COMMON_YES);
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0]->getTag(), POPUP_COMMON_YES);
    ok[0]->activate();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(PopupManagerTest, RemoveAndShowInOneFrameReplacesAtTheNextFrame) {
    popups()->showPopup(POPUP_COMMON_YES, nullptr, nullptr, "old");
    driver().step();
    // The reference keeps the old window alive after its removal, so that its parent can still be
    // read below.
    engine::RefPtr<engine::Node> old = onScreen(POPUP_COMMON_YES);
    ASSERT_TRUE(old);

    popups()->removePopup(POPUP_COMMON_YES);
    popups()->showPopup(POPUP_COMMON_YES, nullptr, nullptr, "new");
    EXPECT_EQ(onScreen(POPUP_COMMON_YES), old.get()) << "nothing happens before the frame";
    driver().step();

    EXPECT_EQ(old->getParent(), nullptr);
    ASSERT_EQ(countOnScreen(POPUP_COMMON_YES), 1);
    EXPECT_EQ(texts(onScreen(POPUP_COMMON_YES)), std::vector<std::string>{"new"});
    // The replacement must not leave the old entry on the stack beside the new one.
    EXPECT_EQ(popups()->getStack().size(), 1u);
}

TEST_F(PopupManagerTest, APopupShownDuringAFadeStaysOnTheSceneTheFadeLeadsTo) {
    engine::RefPtr<engine::Scene> next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0, next));
    // The request falls 0.3 seconds into a fade of 1 second, and the run after it goes on to 1.3,
    // past the end of the fade.
    driver().runSeconds(0.3);
    popups()->showPopup(POPUP_COMMON_YES, nullptr, nullptr, "during the fade");
    driver().runSeconds(1.0);

    ASSERT_EQ(settledScene(), next.get());
    // The popup is looked for on the scene that stays, as one hung on the transition would vanish
    // with it.
    engine::Node* popup = next->getChildByTag(PopupConstants::kPopupTagBase + POPUP_COMMON_YES);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(texts(popup), std::vector<std::string>{"during the fade"});
    EXPECT_EQ(popups()->getStack().size(), 1u);
}

TEST_F(PopupManagerTest, RemovingARequestBeforeItsFrameShowsNothing) {
    popups()->showPopup(POPUP_COMMON_YES, nullptr, nullptr, "never");
    EXPECT_TRUE(popups()->isShowingPopup()) << "a requested popup is on the stack already";
    popups()->removePopup(POPUP_COMMON_YES);
    EXPECT_FALSE(popups()->isShowingPopup());
    // Runs past the frame at which the cancelled request would have been shown.
    driver().runFrames(3);
    EXPECT_EQ(onScreen(POPUP_COMMON_YES), nullptr);
    EXPECT_EQ(popups()->getPopup(POPUP_COMMON_YES), nullptr);
}

TEST_F(PopupManagerTest, RemovingNothingDoesNothing) {
    popups()->showPopup(POPUP_CHECKING);
    driver().step();
    popups()->removePopup(POPUP_COMMON_YES);
    // Valid numbers run from 0 to POPUP_MAX - 1, so these two lie just outside either end. The
    // popup that is really open must survive all three calls.
    popups()->removePopup(-1);
    popups()->removePopup(POPUP_MAX);
    driver().step();
    EXPECT_NE(onScreen(POPUP_CHECKING), nullptr);
}

TEST_F(PopupManagerTest, DelayedPopupAppearsAfterItsDelayAndItsButtonClosesIt) {
    popups()->showDelayPopup(1.0f, POPUP_COMMON_YES, "later");
    // The checks fall on either side of the delay, at 0.9 and about 1.1 seconds.
    driver().runSeconds(0.9);
    EXPECT_EQ(onScreen(POPUP_COMMON_YES), nullptr);
    driver().runSeconds(0.2);
    ASSERT_NE(onScreen(POPUP_COMMON_YES), nullptr);
    EXPECT_EQ(texts(onScreen(POPUP_COMMON_YES)), std::vector<std::string>{"later"});

    // No callback was passed with the request, yet the button still has to take the popup away.
    buttons(POPUP_COMMON_YES).at(0)->activate();  // onIgnore
    driver().step();
    EXPECT_EQ(onScreen(POPUP_COMMON_YES), nullptr);
    EXPECT_FALSE(popups()->isShowingPopup());
}

// Each number's button layout, as the standard message popup builds it.
TEST_F(PopupManagerTest, EveryNumberGetsTheButtonsOfItsType) {
    // All the numbers are requested within one frame, which also shows that different numbers do
    // not block each other as two equal ones do.
    for (int number = 0; number < POPUP_MAX; ++number) {
        popups()->showPopup(number, nullptr, nullptr, "text");
    }
    driver().step();
    for (int number = 0; number < POPUP_MAX; ++number) {
        size_t expected = 1;
        // Numbers 6 to 9, 25, 30 and 32 have two buttons, 12 and 29 have none, and the rest have
        // one. A new popup number is checked against one button unless it is added here.
        if ((number >= 6 && number <= 9) || number == 25 || number == 30 || number == 32) {
            expected = 2;
        } else if (number == 12 || number == 29) {
            expected = 0;
        }
        EXPECT_EQ(buttons(number).size(), expected) << "popup " << number;
        EXPECT_EQ(onScreen(number)->getLocalZOrder(), PopupConstants::kPopupZ + 1)
            << "raised by one when entered";
    }
}

TEST_F(PopupManagerTest, TheKeyTextIsUsedOnlyWithoutAMessage) {
    // Both numbers get a text under their key, so the second popup shows that a given message wins
    // over a key that exists.
    writeMessages(
        "\"popup_common_yes\" = \"from the key\";\n\"popup_common_yes_no\" = \"key two\";");
    popups()->showPopup(POPUP_COMMON_YES);
    popups()->showPopup(POPUP_COMMON_YES_NO, nullptr, nullptr, "given");
    driver().step();
    EXPECT_EQ(texts(onScreen(POPUP_COMMON_YES)), std::vector<std::string>{"from the key"});
    EXPECT_EQ(texts(onScreen(POPUP_COMMON_YES_NO)), std::vector<std::string>{"given"});
}

TEST_F(PopupManagerTest, PopupsSwallowTouchesMeantForTheSceneBelow) {
    int below = 0;
    engine::RefPtr<CustomMenu> button =
        CustomMenu::create("ja/res/Popup/btn_ok.png", [&](engine::Ref*) { ++below; });
    button->setPosition(50, 50);
    scene_->addChild(button->getMenu());
    // The first tap shows that the button works and lies under the point. Otherwise the unchanged
    // count after the second tap would prove nothing.
    driver().tap(engine::Vec2(50, 50));
    driver().step();
    ASSERT_EQ(below, 1);

    popups()->showPopup(POPUP_CHECKING);
    driver().step();
    // The same point is tapped again with the popup open; the count staying at 1 means the touch
    // did not reach the button.
    driver().tap(engine::Vec2(50, 50));
    driver().step();
    EXPECT_EQ(below, 1);
}

}  // namespace
