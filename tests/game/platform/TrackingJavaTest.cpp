/*
 * Checks the analytics calls that arrive on the Java side, comparing each recorded argument list
 * as JSON text. Screens and events are sent directly through TrackingController, while the petting
 * and tweet tests trigger them indirectly through user data and the social bridge. Recorded calls
 * pile up in order during a test, so the expectations depend on the order of sending, and the
 * tweet test has to cut off what earlier cases left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "game/app/NativeReceiver.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/SocialBridge.h"
#include "game/platform/TrackingController.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"

namespace {

class TrackingJavaTest : public PlatformFixture {};

TEST_F(TrackingJavaTest, ScreenNamesAreSentWithTheirLabels) {
    REQUIRE_JAVA();
    // The second argument is appended to the screen's label, as "_START" shows; an empty one
    // leaves the label as it is.
    TrackingController::sendScreenTracking(SCREEN_FUREAI_SELECT_HAM_POP, "");
    TrackingController::sendScreenTracking(SCREEN_TUTORIAL_MAIN, "_START");
    TrackingController::sendScreenTracking(SCREEN_LOADING, "");
    EXPECT_EQ(
        argsOf("sendScreen"),
        (std::vector<std::string>{R"(["ふれあいハム選択ポップ"])",
                                  R"(["チュートリアル（メイン）_START"])", R"(["ローディング"])"}));
}

TEST_F(TrackingJavaTest, EventDetailsAreBuiltByEventNumber) {
    REQUIRE_JAVA();
    struct Case {
        _e_event_type event;
        int number;
        std::string text;
        std::string args;
    };
    // Each event picks its own details: a food purchase uses text and number ("ひまわりの種_3個購入"), the
    // gacha only the number ("2回目"), the "before" event only the text despite its 9, and the
    // completed petting neither. The price row uses the R"x( delimiter because its text contains
    // )" and would end a plain raw string early. In the food selection row, \\t stands for the two
    // characters of a JSON-escaped tab.
    const Case cases[] = {
        {EVENT_SHOP_FOOD_BUY, 3, "ひまわりの種",
         R"(["おみせ画面","ごはん購入","ごはん購入_確定","ひまわりの種_3個購入",0])"},
        {EVENT_SHOP_TOY_BUY, 12, "回し車",
         R"(["おみせ画面","おもちゃ購入","おもちゃ購入_確定","回し車_12個購入",0])"},
        {EVENT_SHOP_GACHA_BUY, 2, "ignored",
         R"(["おみせ画面","ハムガチャ購入","ハムガチャ購入_確定","2回目",0])"},
        {EVENT_SHOP_CAGE_EXTENTION_BUY, 3, "",
         R"(["おみせ画面","ケージ拡張購入","ケージ拡張購入_確定","3回目",0])"},
        {EVENT_SHOP_FOOD_BEFORE, 9, "ひまわりの種",
         R"(["おみせ画面","ごはん購入","ごはん購入_前","ひまわりの種_前",0])"},
        {EVENT_SHOP_EXCHANGE_DONE, 0, "タネ交換パック",
         R"(["おみせ画面","タネ交換","タネ交換_確定","タネ交換パック_確定",0])"},
        // The price text goes out unchanged, even with what looks like a format in it.
        {EVENT_PURCHASE, 0, "¥120 (100%s off)",
         R"x(["課金（黄金のタネ購入）ポップ","課金","課金","¥120 (100%s off)",0])x"},
        {EVENT_ITEM_FOOD_SELECT, 0, "ひまわりの種",
         "[\"もちもの画面\",\"ごはん選択\\t\",\"ごはん選択\",\"ひまわりの種選択\",0]"},
        {EVENT_LAYOUT_TOY_SET, 0, "回し車",
         R"(["もようがえ画面","おもちゃ配置時","おもちゃ選択","回し車選択",0])"},
        {EVENT_FUREAI_COMPLETE, 5, "ignored",
         R"(["ふれあいポップ","ふれあい","ふれあい完了","",0])"},
    };
    for (const Case& c : cases) {
        TrackingController::sendEventTracking(c.event, c.number, c.text);
    }
    const std::vector<std::string> sent = argsOf("sendEvent");
    // Must be an ASSERT: the loop below indexes `cases` by the number of sent events, and extra
    // ones would run past the array.
    ASSERT_EQ(sent.size(), std::size(cases));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i], cases[i].args) << "event " << cases[i].event;
    }
}

TEST_F(TrackingJavaTest, EventsWithoutDetailSendTheStoredFormat) {
    REQUIRE_JAVA();
    TrackingController::sendEventTracking(EVENT_REVIEW_LATER);
    TrackingController::sendEventTracking(EVENT_MENU_AD_UPPER_HAM_WALL);
    TrackingController::sendEventTracking(EVENT_SHOP_FOOD_BEFORE);
    // Without a text nothing is filled in, so the last event goes out with its %s still in place,
    // unlike the same event in the table above.
    EXPECT_EQ(argsOf("sendEvent"), (std::vector<std::string>{
                                       R"(["レビューポップ","レビュー","あとで","",0])",
                                       R"(["めにゅう画面","広告","上ハム_ウォール広告","",0])",
                                       R"(["おみせ画面","ごはん購入","ごはん購入_前","%s_前",0])",
                                   }));
}

TEST_F(TrackingJavaTest, EndingThePettingWaitReportsEvent9) {
    REQUIRE_JAVA();
    user()->doneHamNadenade(5);
    user()->resetTimeHamNadenade(5);
    // The whole list is compared, so the two calls together must report exactly one event.
    EXPECT_EQ(argsOf("sendEvent"),
              std::vector<std::string>{R"(["ふれあいポップ","ふれあい","ふれあいリセット","",0])"});
}

TEST_F(TrackingJavaTest, ACompletedTweetIsReportedByRequestCodeAndEarnsTheBonus) {
    REQUIRE_JAVA();
    // The result is dropped on purpose: the call makes sure the receiver exists before the first
    // post completes.
    NativeReceiver::getInstance();
    struct Case {
        bool twitter;
        int requestCode;
        std::vector<std::string> events;
        int bonuses;
    };
    // Codes 1000 to 1003 each name the screen the tweet came from. Code 104 has no event but still
    // earns the bonus, and a Facebook post with 1003 brings neither, so the code alone does not
    // decide.
    const Case cases[] = {
        {true, 1000, {R"(["ハムずかん_あるばむ画像詳細ポップ","SNS投稿","twitter","",0])"}, 1},
        {true, 1001, {R"(["ハムずかん_あくしょん画像詳細ポップ","SNS投稿","twitter","",0])"}, 1},
        {true, 1002, {R"(["カメラ_アルバム保存完了ポップ","SNS投稿","twitter","",0])"}, 1},
        {true, 1003, {R"(["ふれあいポップ","SNS投稿","twitter","",0])"}, 1},
        {true, 104, {}, 1},
        {false, 1003, {}, 0},
    };
    for (const Case& c : cases) {
        const std::size_t eventsBefore = argsOf("sendEvent").size();
        // A new day for each case, so that every tweet may earn the bonus.
        settings()->setBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, false);
        if (c.twitter) {
            SocialBridge::postTwitter("tweet", "", c.requestCode);
        } else {
            SocialBridge::postFaceBook("post", "", c.requestCode);
        }
        // The outcome is read only after one step of the driver.
        driver().step();
        std::vector<std::string> events = argsOf("sendEvent");
        // Drops the events of earlier cases: by the third case two are already recorded, and only
        // what follows them is compared.
        events.erase(events.begin(), events.begin() + static_cast<long>(eventsBefore));
        EXPECT_EQ(events, c.events) << c.requestCode;
        // The flag was cleared at the start of the case, so finding it set means this post earned
        // the bonus.
        EXPECT_EQ(settings()->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, false),
                  c.bonuses == 1)
            << c.requestCode;
    }
}

}  // namespace
