/*
 * Tests the reward for a Twitter post: addTwitterInsentive() credits free or gold seeds as the
 * configuration says, at most once a day, and a notice follows a second later. Each test writes
 * its messages and parses its configuration before the call, then runs the driver's clock and
 * reads the notice from PopupManager.
 */
#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "engine/render/Scale9Sprite.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupTestSupport.h"
#include "game/popup/TwitterInsentive.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/Config.h"
#include "support/ShellFixture.h"

namespace {

class TwitterInsentiveTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        runEmptyScene();
        writeMessages(
            "\"popup_add_coin_text\" = \"%s x %d for your post\";\n"
            "\"free_coin\" = \"Seeds\";\n\"gold_coin\" = \"Gold seeds\";");
    }
    void TearDown() override {
        // Config is a shared instance, so the values parsed by one test are dropped before the
        // next.
        Config::destroyInstance();
        ShellFixture::TearDown();
    }
    std::vector<std::string> noticeTexts() const {
        // Without a notice the list is empty, which is how a test sees that none is up yet.
        ModalLayer* popup = PopupManager::getInstance()->getPopup(POPUP_COMMON_YES);
        return popup ? popuptest::texts(popup->getFrameBody()) : std::vector<std::string>();
    }
};

TEST_F(TwitterInsentiveTest, PaysOnceADayAndTellsASecondLater) {
    ASSERT_TRUE(Config::getInstance()->parseConfig(
        R"({"twitter_insentive": {"is_free_seed": true, "present_num": 30}})"));
    const int before = user()->getFreeCoinNum();
    addTwitterInsentive();
    addTwitterInsentive();
    // Both calls fall on one day, so the sum is 30 and not 60.
    EXPECT_EQ(user()->getFreeCoinNum(), before + 30);
    EXPECT_TRUE(settings()->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED));

    // The checks at 0.9 and 1.1 s lie on either side of the one second delay.
    driver().runSeconds(0.9);
    EXPECT_TRUE(noticeTexts().empty());
    driver().runSeconds(0.2);
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"Seeds x 30 for your post"});
}

TEST_F(TwitterInsentiveTest, GoldSeedsWhenTheConfigurationSaysSo) {
    ASSERT_TRUE(Config::getInstance()->parseConfig(
        R"({"twitter_insentive": {"is_free_seed": false, "present_num": 5}})"));
    const int free = user()->getFreeCoinNum();
    const int gold = user()->getChargeCoinNum();
    addTwitterInsentive();
    EXPECT_EQ(user()->getFreeCoinNum(), free);
    EXPECT_EQ(user()->getChargeCoinNum(), gold + 5);
    driver().runSeconds(1.1);
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"Gold seeds x 5 for your post"});
}

TEST_F(TwitterInsentiveTest, AMessageWithStrayPercentSignsIsShownAsItIs) {
    writeMessages("\"popup_add_coin_text\" = \"%n%x %s %d %s\";\n\"free_coin\" = \"Seeds\";");
    ASSERT_TRUE(Config::getInstance()->parseConfig(
        R"({"twitter_insentive": {"is_free_seed": true, "present_num": 2}})"));
    addTwitterInsentive();
    driver().runSeconds(1.1);
    // Only the first %s and the first %d are filled in; the rest is copied as text. Used as a
    // printf format, the message would make %n write through an argument nobody passed.
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"%n%x Seeds 2 %s"});
}

}  // namespace
