#include <gtest/gtest.h>

#include <set>

#include "engine/platform/SettingsStore.h"
#include "game/user/HamNameMessage.h"
#include "game/user/UserData.h"
#include "game/util/StringUtil.h"
#include "support/GameFixture.h"

namespace {

class HamNameMessageTest : public GameFixture {};

TEST_F(HamNameMessageTest, NamesOneOwnedHamsterEverywhereInTheText) {
    user()->setPossessingHamsterName(10, "Potato");
    std::set<std::string> seen;
    for (int draw = 0; draw < 60; ++draw) {
        seen.insert(replaceHamNameMessage("[NAME] and [NAME]"));
    }
    // The fixture owns hamsters 5, 10 and 14; each draw names one of them in both places.
    EXPECT_EQ(seen,
              (std::set<std::string>{"Ham5 and Ham5", "Potato and Potato", "Ham14 and Ham14"}));
    EXPECT_EQ(replaceReviewMessage("Hi\\n[NAME]").find("Hi\n"), 0u);
}

TEST_F(HamNameMessageTest, WithoutHamstersTheTextComesBackUnchanged) {
    // A stored list that decodes to nothing: the player owns no hamster at all.
    settings()->setStringForKey("possessing_hamster_data", "undecodable\n");
    rebuildUserData();
    ASSERT_TRUE(user()->getHaveHamIds().empty());
    EXPECT_EQ(replaceHamNameMessage("hello [NAME]"), "hello [NAME]");
}

TEST_F(HamNameMessageTest, AHamsterIsCalledByItsGivenNameElseByItsKindsName) {
    user()->setPossessingHamsterName(10, "Potato");
    EXPECT_EQ(hamsterName(10), "Potato");  // owned and renamed
    EXPECT_EQ(hamsterName(5), "Ham5");     // owned under its kind's name
    EXPECT_EQ(hamsterName(1), "Ham1");     // not owned: its kind's name
    EXPECT_EQ(hamsterName(99), "");        // no such hamster
}

}  // namespace
