// The petting view's posts and reports as the Java side records them: the four share buttons
// with their texts, files and request codes, the day's Twitter bonus paid once, the petting
// event and the screen reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "game/app/NativeReceiver.h"
#include "game/platform/JavaPlatform.h"
#include "game/popup/FureaiConstants.h"
#include "game/popup/FureaiPopup.h"
#include "game/popup/PopupManager.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "support/FureaiFixture.h"
#include "support/JavaSide.h"

namespace {

using namespace FureaiConstants;

// Runs the petting popup against the recording Java side and reads back the calls it wrote under
// writableDir(). SetUp() only notes whether the Java side started; a test that depends on it
// begins with REQUIRE_JAVA().
class FureaiShareJavaTest : public FureaiFixture {
protected:
    void SetUp() override {
        FureaiFixture::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it is checked
        // here before the Java side is started on a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        javaAvailable_ = JavaSide::start();
        if (javaAvailable_) {
            JavaPlatform::configureDesktop(writableDir(), false);
            // The game's standing observer, made at start-up, pays the Twitter bonus.
            NativeReceiver::getInstance();
        }
    }
    void TearDown() override {
        if (javaAvailable_) {
            // The configuration is set through a static call and would outlast this test object,
            // so it is cleared before the base fixture goes.
            JavaPlatform::configureDesktop("", false);
        }
        FureaiFixture::TearDown();
    }
    // Returns the argument text of each recorded call to the method. The record is read afresh
    // every time, so a later call also includes what was posted earlier in the same test.
    std::vector<std::string> argsOf(const std::string& method) const {
        std::vector<std::string> args;
        for (const JavaSide::Call& call :
             JavaSide::callsOf(JavaSide::readCalls(writableDir()), method)) {
            args.push_back(call.args);
        }
        return args;
    }
    // Counts calls, not occurrences: a call that holds the text twice still adds one.
    int callsContaining(const std::string& method, const std::string& text) const {
        int count = 0;
        for (const std::string& args : argsOf(method)) {
            count += args.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    void tapShare(int tag) {
        engine::Node* bar = bodyChild(kShareBarTag);
        // A failed ASSERT leaves only this helper, so the calling test carries on after it.
        ASSERT_NE(bar, nullptr);
        tapNode(bar->getChildByTag(tag));
        driver().runFrames(3);  // the post's result comes a frame later
    }
    static bool endsWith(const std::string& text, const std::string& end) {
        // The length check must come first: with a text shorter than the ending, the unsigned
        // subtraction would wrap round and compare() would throw.
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    bool javaAvailable_ = false;
};

// This is a macro because GTEST_SKIP() returns from the function it stands in; inside a helper
// method it would not end the test. The do-while makes it one statement.
#define REQUIRE_JAVA()                               \
    do {                                             \
        if (!javaAvailable_) {                       \
            GTEST_SKIP() << JavaSide::skipMessage(); \
        }                                            \
    } while (false)

TEST_F(FureaiShareJavaTest, EachShareButtonPostsItsTextAndFileWithItsRequestCode) {
    REQUIRE_JAVA();
    importPettingSave();
    ASSERT_NE(openCage(), nullptr);
    ASSERT_NE(openPetting(5), nullptr);
    driver().step();
    EXPECT_EQ(callsContaining("sendScreen", "ふれあいポップ"), 1);

    tapShare(kFacebookTag);
    tapShare(kInstagramTag);
    tapShare(kLineTag);
    const std::vector<std::string> facebook = argsOf("postFaceBook");
    ASSERT_EQ(facebook.size(), 1u);
    // rfind() from position 0 can match only at the very start, so this is a prefix check. The
    // head and tail of the arguments are fixed here and the directory between them is left open.
    EXPECT_EQ(facebook[0].rfind("[\"Petting time on Facebook\",\"/", 0), 0u) << facebook[0];
    EXPECT_TRUE(endsWith(facebook[0], "/ja/res/Sns/sns_post_img.png\",100]")) << facebook[0];
    const std::vector<std::string> instagram = argsOf("postInstagram");
    ASSERT_EQ(instagram.size(), 1u);
    EXPECT_EQ(instagram[0].rfind("[\"/", 0), 0u) << instagram[0];
    EXPECT_TRUE(endsWith(instagram[0], "/ja/res/Movie/hamu_movie.mp4\",true,true,101]"))
        << instagram[0];
    EXPECT_EQ(argsOf("postLine"), std::vector<std::string>{"[\"Petting time on LINE\",102]"});
    for (const char* network : {"\"Facebook\"", "\"Instagram\"", "\"LINE\""}) {
        EXPECT_EQ(callsContaining("sendEvent", network), 1) << network;
    }
    EXPECT_EQ(user()->getFreeCoinNum(), 1000) << "only Twitter pays a bonus";
}

TEST_F(FureaiShareJavaTest, TheTwitterPostPaysTheDaysBonusOnceAndHidesTheBadge) {
    REQUIRE_JAVA();
    importPettingSave();
    ASSERT_NE(openCage(), nullptr);
    ASSERT_NE(openPetting(5), nullptr);
    driver().step();
    engine::Node* badge = bodyChild(kTwitterBadgeTag);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());

    int commits = 0;
    // The observer captures a local by reference and counts only the writes of the first Twitter
    // tap. It has to be cleared before commits goes out of scope.
    settings()->setCommitObserver([&commits] { ++commits; });
    tapShare(kTwitterTag);
    settings()->setCommitObserver(nullptr);
    EXPECT_EQ(commits, 1) << "the bonus and its mark are one write";
    EXPECT_EQ(argsOf("postTwitter"),
              std::vector<std::string>{"[\"Petting time on Twitter\",\"\",1003]"});
    // The bonus is 50 on top of the 1000 coins in the save.
    EXPECT_EQ(user()->getFreeCoinNum(), 1050);
    EXPECT_TRUE(settings()->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, false));
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(callsContaining("sendEvent", "\"twitter\""), 1) << "reported with the result";

    // The second tap still posts, which makes two calls in the record, but the mark set by the
    // first one keeps the balance at 1050.
    tapShare(kTwitterTag);
    EXPECT_EQ(argsOf("postTwitter").size(), 2u);
    EXPECT_EQ(user()->getFreeCoinNum(), 1050) << "once a day";

    // A view opened after the post shows no badge.
    PopupManager::getInstance()->removePopup(POPUP_FUREAI);
    // The removal is carried out at a frame, so the old view has to be gone before openPetting()
    // makes the next one.
    driver().runFrames(2);
    ASSERT_NE(openPetting(5), nullptr);
    EXPECT_FALSE(bodyChild(kTwitterBadgeTag)->isVisible());
}

TEST_F(FureaiShareJavaTest, AStrokeIsReportedAndTheCloseButtonReportsTheClosing) {
    REQUIRE_JAVA();
    importPettingSave();
    ASSERT_NE(openCage(), nullptr);
    ASSERT_NE(openPetting(5), nullptr);
    // Each of the two strokes earns a point, hence the two reports expected below.
    stroke();
    stroke();
    // One report per point earned.
    EXPECT_EQ(callsContaining("sendEvent", "ふれあい完了"), 2);
    fureaiPopup()->onCancelBtn(nullptr);
    driver().runFrames(2);
    // The closing report's name begins with the opening report's name, so searching for the
    // shorter text here would count both.
    EXPECT_EQ(callsContaining("sendScreen", "ふれあいポップクローズ"), 1);
}

TEST_F(FureaiShareJavaTest, BeforeThePettingTourIsDoneTheShareButtonsPostNothing) {
    REQUIRE_JAVA();
    // The last argument is spliced into the save's JSON behind another field, hence its leading
    // comma.
    importPettingSave(20, 0, ",\n  \"is_finish_fureai_tutorial\": false");
    ASSERT_NE(openCage(), nullptr);
    ASSERT_NE(openPetting(5), nullptr);
    FureaiPopup* popup = fureaiPopup();
    // The handlers are called directly instead of tapping, so the result does not hinge on whether
    // the buttons can be reached on screen.
    popup->onBtnFacebook(nullptr);
    popup->onBtnInstagram(nullptr);
    popup->onBtnLine(nullptr);
    popup->onBtnTwitter(nullptr);
    driver().runFrames(3);
    for (const char* method : {"postFaceBook", "postInstagram", "postLine", "postTwitter"}) {
        EXPECT_TRUE(argsOf(method).empty()) << method;
    }
    EXPECT_EQ(user()->getFreeCoinNum(), 1000);
}

}  // namespace
