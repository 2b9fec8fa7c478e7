// The action detail's posts as the Java side records them: the four share buttons with their
// texts, pictures and request codes, and a completed tweet taking the bonus mark away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "engine/ui/NodeLookup.h"
#include "game/app/NativeReceiver.h"
#include "game/platform/JavaPlatform.h"
#include "game/popup/ActionDetailPopup.h"
#include "game/user/UserDataKeys.h"
#include "game/util/Config.h"
#include "support/JavaSide.h"
#include "support/LibraryFixture.h"

namespace {

using engine::ui::NodeLookup;

// Runs the popup against the recording Java side. Calls are recorded under writableDir(), which
// argsOf() reads back, so both must name the same directory.
class ActionShareJavaTest : public LibraryFixture {
protected:
    // The base set-up comes first. Config is parsed even without Java, and a failed parse is fatal
    // here, so the test body does not run with missing post texts.
    void SetUp() override {
        LibraryFixture::SetUp();
        javaAvailable_ = JavaSide::start();
        if (javaAvailable_) {
            JavaPlatform::configureDesktop(writableDir(), false);
            // The game's standing observer, made at start-up, pays the Twitter bonus.
            NativeReceiver::getInstance();
        }
        ASSERT_TRUE(Config::getInstance()->parseConfig(R"({
  "twitter_insentive": {"is_free_seed": true, "present_num": 50},
  "sns": {
    "facebook": {"post_string_4": "An action on Facebook"},
    "line": {"post_string_4": "An action on LINE"},
    "twitter": {"post_string_4": "An action on Twitter"}
  }
})"));
    }
    // Undoes the desktop set-up only if it was made, and does so before the base class tears down.
    void TearDown() override {
        if (javaAvailable_) {
            JavaPlatform::configureDesktop("", false);
        }
        LibraryFixture::TearDown();
    }
    // Reads the record anew on each call, so it sees posts made since the last one. Each entry is
    // one call's argument list as text, such as ["An action on LINE",102].
    std::vector<std::string> argsOf(const std::string& method) const {
        std::vector<std::string> args;
        for (const JavaSide::Call& call :
             JavaSide::callsOf(JavaSide::readCalls(writableDir()), method)) {
            args.push_back(call.args);
        }
        return args;
    }
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    static bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    bool javaAvailable_ = false;
};

TEST_F(ActionShareJavaTest, EachShareButtonPostsTheActionsPictureWithItsCode) {
    if (!javaAvailable_) {
        GTEST_SKIP() << JavaSide::skipMessage();
    }
    for (int number : {1, 2, 3}) {
        see(5, number, false);
    }
    runEmptyScene();
    engine::RefPtr<ActionDetailPopup> popup = ActionDetailPopup::createWithParam(5, 2);
    ASSERT_TRUE(popup);
    popup->show();
    driver().runFrames(3);
    // Pages count from 0 while actions count from 1, so page 1 holds action 2.
    engine::Node* page = popup->itemLayout(1);
    ASSERT_EQ(ActionDetailPopup::numberOf(page), 2);
    // Twitter is left for later, because its post changes the bonus mark checked at the end.
    for (const char* button : {"btn_fb", "btn_ig", "btn_line"}) {
        ASSERT_TRUE(touch().tapNamed(page, button, 3)) << button;
    }
    const std::vector<std::string> facebook = argsOf("postFaceBook");
    ASSERT_EQ(facebook.size(), 1u);
    // rfind from position 0 can match only at the start. The start and the end are compared apart
    // because the directory between them depends on the run.
    EXPECT_EQ(facebook[0].rfind("[\"An action on Facebook\",\"/", 0), 0u) << facebook[0];
    EXPECT_TRUE(endsWith(facebook[0], "/Hamster/ham05_act_02.png\",101]")) << facebook[0];
    const std::vector<std::string> instagram = argsOf("postInstagram");
    ASSERT_EQ(instagram.size(), 1u);
    EXPECT_TRUE(endsWith(instagram[0], "/Hamster/ham05_act_02.png\",true,false,104]"))
        << instagram[0];
    EXPECT_EQ(argsOf("postLine"), std::vector<std::string>{"[\"An action on LINE\",102]"});
    // Counted before the Twitter tap, so three taps give three reports.
    EXPECT_EQ(argsOf("sendEvent").size(), 3u) << "one report a tap";

    engine::Node* bonus = NodeLookup::seekNodeByName(page, "img_get");
    // The mark must be visible first, or finding it hidden at the end would prove nothing.
    ASSERT_TRUE(bonus->isVisible());
    ASSERT_TRUE(touch().tapNamed(page, "btn_tw", 3));
    const std::vector<std::string> twitter = argsOf("postTwitter");
    ASSERT_EQ(twitter.size(), 1u);
    EXPECT_EQ(twitter[0].rfind("[\"An action on Twitter\",\"/", 0), 0u) << twitter[0];
    EXPECT_TRUE(endsWith(twitter[0], "/Hamster/ham05_act_02.png\",1001]")) << twitter[0];
    // The post completes a frame later: the day's bonus is paid and no page offers it.
    EXPECT_TRUE(settings()->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, false));
    EXPECT_FALSE(bonus->isVisible());
}

}  // namespace
