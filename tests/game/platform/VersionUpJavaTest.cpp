#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/SettingsStore.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/VersionUpManager.h"

namespace {

class VersionUpJavaTest : public PlatformFixture {
protected:
    long resets() const {
        return std::count(logLines().begin(), logLines().end(),
                          "ReviewManager::resetReview (not connected yet)");
    }
};

TEST_F(VersionUpJavaTest, TheFirstStartOfANewerVersionResetsTheReviewOnce) {
    REQUIRE_JAVA();
    ASSERT_GT(HAMCAGE_TEST_VERSION_CODE, 0);
    EXPECT_TRUE(VersionUpManager::checkVersionUp());
    EXPECT_EQ(settings()->getIntegerForKey("old_version"), HAMCAGE_TEST_VERSION_CODE);
    EXPECT_EQ(resets(), 1);
    EXPECT_FALSE(VersionUpManager::checkVersionUp());
    EXPECT_EQ(resets(), 1);

    // Going back to an older version is no update.
    settings()->setIntegerForKey("old_version", HAMCAGE_TEST_VERSION_CODE + 5);
    EXPECT_FALSE(VersionUpManager::checkVersionUp());
    EXPECT_EQ(settings()->getIntegerForKey("old_version"), HAMCAGE_TEST_VERSION_CODE + 5);
    EXPECT_EQ(resets(), 1);
}

}  // namespace
