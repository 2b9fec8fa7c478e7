/*
 * Checks that starting a newer version clears the review state once, and that the same or an older
 * version leaves it alone. Each step plants an answered review, runs the version check, and then
 * looks at its return value, the stored version and the review keys.
 */
#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/VersionUpManager.h"

namespace {

class VersionUpJavaTest : public PlatformFixture {
protected:
    // A review prompt the player has answered: reviewed, counters under way.
    void answerReview() const {
        settings()->setBoolForKey("is_review_finished", true);
        settings()->setIntegerForKey("review_show_point_counter", 3);
        settings()->setIntegerForKey("review_later_counter", 2);
    }
    // The defaults are the opposite of the reset values, so a missing key counts as not reset.
    bool reviewReset() const {
        return !settings()->getBoolForKey("is_review_finished", true) &&
               settings()->getIntegerForKey("review_show_point_counter", -1) == 0 &&
               settings()->getIntegerForKey("review_later_counter", -1) == 0;
    }
};

TEST_F(VersionUpJavaTest, TheFirstStartOfANewerVersionResetsTheReviewOnce) {
    REQUIRE_JAVA();
    ASSERT_GT(HAMCAGE_TEST_VERSION_CODE, 0);
    answerReview();
    EXPECT_TRUE(VersionUpManager::checkVersionUp());
    EXPECT_EQ(settings()->getIntegerForKey("old_version"), HAMCAGE_TEST_VERSION_CODE);
    EXPECT_TRUE(reviewReset());
    // Planted again, because the first check wiped it; otherwise the second check could not show
    // that it leaves the state untouched.
    answerReview();
    EXPECT_FALSE(VersionUpManager::checkVersionUp());
    EXPECT_FALSE(reviewReset());

    // Going back to an older version is no update.
    settings()->setIntegerForKey("old_version", HAMCAGE_TEST_VERSION_CODE + 5);
    EXPECT_FALSE(VersionUpManager::checkVersionUp());
    // The higher number stays stored: with a code of 10, old_version remains 15.
    EXPECT_EQ(settings()->getIntegerForKey("old_version"), HAMCAGE_TEST_VERSION_CODE + 5);
    EXPECT_FALSE(reviewReset());
}

}  // namespace
