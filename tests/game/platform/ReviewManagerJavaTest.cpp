/*
 * Drives the review question from counting to answer, through the real popup and the recorded Java
 * calls. Each test loads a configuration or leaves it empty, reports occasions until the popup
 * appears, and answers by tapping a button. What happened is then read from three places: the
 * popup's text, the counters in the settings store and the calls that reached Java.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/ReviewManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ReviewPrompt.h"
#include "support/BuiltAssets.h"
#include "support/ScreenDriver.h"

namespace {

class ReviewManagerJavaTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The popup frame's pictures.
        engine::FileUtils::getInstance()->addSearchPath(BuiltAssets::root(), false);
        // Starts without any popup left from an earlier test, since occasion() judges by what the
        // popup manager holds.
        PopupManager::destroyInstance();
        ReviewPrompt::install();
    }
    void TearDown() override {
        PopupManager::destroyInstance();
        // ReviewManager is a singleton that outlives this test, so its prompt is emptied here.
        ReviewManager::getInstance()->setPrompt({});
        PlatformFixture::TearDown();
    }

    // One occasion; whether it brought the prompt on screen.
    bool occasion() {
        // The popup is looked up only after two frames, which gives a requested prompt time to
        // appear.
        ReviewManager::getInstance()->showReviewPopup();
        driver().runFrames(2);
        return PopupManager::getInstance()->getPopup(POPUP_COMMON_REVIEW) != nullptr;
    }
    // Taps one of the two buttons (true for review now, false for later) and checks that the popup
    // has closed within two frames. It needs an open prompt, so call it only after occasion()
    // returned true.
    void answer(bool reviewNow) {
        ScreenDriver screen(driver());
        ASSERT_TRUE(screen.tapPopupButton(POPUP_COMMON_REVIEW, reviewNow));
        driver().runFrames(2);
        ASSERT_EQ(PopupManager::getInstance()->getPopup(POPUP_COMMON_REVIEW), nullptr);
    }
    // The default of -1 tells a key that was never written from a stored 0.
    int counter(const char* key) const { return settings()->getIntegerForKey(key, -1); }
};

TEST_F(ReviewManagerJavaTest, ThePromptFollowsTheConfiguredCountsUntilThePlayerReviews) {
    // The skip works by returning from the function it stands in, so it has to be in the test
    // body, not in a helper.
    REQUIRE_JAVA();
    useConfig(R"({"review": {"show_point_count": 2, "later_count": 3,
                             "review_string": "Do you like the game?"}})");
    // Two occasions are counted, the third asks.
    EXPECT_FALSE(occasion());
    // The counter climbs 0, 1, 2; once it has reached show_point_count (2), the next occasion asks
    // instead of counting.
    EXPECT_EQ(counter(ReviewManager::REVIEW_SHOW_POINT_COUNTER), 1);
    EXPECT_FALSE(occasion());
    EXPECT_EQ(counter(ReviewManager::REVIEW_SHOW_POINT_COUNTER), 2);
    ASSERT_TRUE(occasion());
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_REVIEW), "Do you like the game?");
    answer(false);
    // Answering later loads the counter with later_count. It then runs 3, 2, 1, and the occasion
    // that finds 1 asks again.
    EXPECT_EQ(counter(ReviewManager::REVIEW_LATER_COUNTER), 3);
    EXPECT_EQ(argsOf("sendEvent").size(), 1u);  // "later" is reported

    // Later: two occasions count down, the third asks again.
    EXPECT_FALSE(occasion());
    EXPECT_EQ(counter(ReviewManager::REVIEW_LATER_COUNTER), 2);
    EXPECT_FALSE(occasion());
    EXPECT_EQ(counter(ReviewManager::REVIEW_LATER_COUNTER), 1);
    ASSERT_TRUE(occasion());
    answer(true);

    // Review now opens the store page once, and the question never comes again.
    const std::vector<std::string> opened = argsOf("launchUrl");
    ASSERT_EQ(opened.size(), 1u);
    // Arguments are recorded as the text of a JSON array, hence the brackets and quotes around the
    // address.
    EXPECT_EQ(opened.front(), "[\"" + ReviewManager::getStoreUrl() + "\"]");
    EXPECT_NE(ReviewManager::getStoreUrl().find("/store/apps/details?id="), std::string::npos);
    EXPECT_TRUE(settings()->getBoolForKey(ReviewManager::IS_REVIEW_FINISHED));
    // Five occasions are more than either count needs (three each), so a prompt that was merely
    // postponed would show up here.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(occasion());
    }
    EXPECT_EQ(argsOf("launchUrl").size(), 1u);

    // A new start: everything from the beginning.
    ReviewManager::getInstance()->resetReview();
    // The default is true, so this passes only if the reset really stored false.
    EXPECT_FALSE(settings()->getBoolForKey(ReviewManager::IS_REVIEW_FINISHED, true));
    EXPECT_EQ(counter(ReviewManager::REVIEW_SHOW_POINT_COUNTER), 0);
    EXPECT_EQ(counter(ReviewManager::REVIEW_LATER_COUNTER), 0);
    EXPECT_FALSE(occasion());
}

TEST_F(ReviewManagerJavaTest, WithoutAConfigurationEveryOccasionAsksWithThePopupsOwnText) {
    REQUIRE_JAVA();
    BuiltAssets assets("en");
    ASSERT_TRUE(occasion());
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_REVIEW).rfind("Thanks for playing!", 0), 0u);
    answer(false);
    // With no later_count configured the wait is 0, so the very next occasion asks again.
    EXPECT_EQ(counter(ReviewManager::REVIEW_LATER_COUNTER), 0);
    EXPECT_TRUE(occasion());
}

TEST_F(ReviewManagerJavaTest, TheMessageNamesOneOfTheOwnedHamsters) {
    REQUIRE_JAVA();
    useConfig(R"({"review": {"review_string": "[NAME] says thanks!"}})");
    ASSERT_TRUE(occasion());
    const std::string text = ScreenDriver::popupText(POPUP_COMMON_REVIEW);
    EXPECT_EQ(text.find("[NAME]"), std::string::npos) << text;
    EXPECT_NE(text.find("says thanks!"), std::string::npos) << text;
    // The bare ending has 13 characters; a longer text proves that [NAME] was replaced by
    // something and not just removed.
    EXPECT_GT(text.size(), std::string(" says thanks!").size());
}

}  // namespace
