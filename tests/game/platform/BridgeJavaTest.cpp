/*
 * Checks the bridge between the game and Java in both directions. Outward, wrappers such as
 * AdBridge and IAPBridge are called, and the class, method and arguments that Java recorded are
 * compared. Inward, results come through the native entries to MessageManager, which hands each
 * one to every registered NativeObserver. Results caused by a wrapper call arrive on a later
 * frame, so tests step the driver before looking at them, while a native entry called directly
 * delivers at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/AppKeys.h"
#include "game/app/NativeReceiver.h"
#include "game/platform/AdBridge.h"
#include "game/platform/BrowserLauncher.h"
#include "game/platform/CommonBridge.h"
#include "game/platform/GAToolBridge.h"
#include "game/platform/IAPBridge.h"
#include "game/platform/JavaCall.h"
#include "game/platform/JavaPlatform.h"
#include "game/platform/MessageManager.h"
#include "game/platform/PlatformConstants.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/RectangleAd.h"
#include "game/platform/SocialBridge.h"
#include "game/user/UserData.h"
#include "game/util/TutorialState.h"

namespace {

namespace fs = std::filesystem;

// Uses the fixture's default window, where ad positions reach Java unscaled: 100, 50 stays 100,
// 50.
class BridgeJavaTest : public PlatformFixture {};

// A window twice as wide as the design area.
class BridgeWideWindowJavaTest : public PlatformFixture {
protected:
    // The design area is 640 wide, so positions are scaled by two.
    float windowWidth() const override { return 1280.0f; }
};

// Writes down every result it is handed, with its own name, into a shared list.
class RecordingObserver : public NativeObserver {
public:
    // Observers join as they are constructed, so the order of their declarations in a test is the
    // order in which they are told. The list is held by reference and must be declared before the
    // observer.
    RecordingObserver(std::string name, std::vector<std::string>& seen)
        : name_(std::move(name)), seen_(seen) {
        MessageManager::getInstance()->addObserver(this);
    }
    // MessageManager was given a bare pointer to this object, so it has to be taken out before the
    // object is gone.
    ~RecordingObserver() { MessageManager::getInstance()->removeObserver(this); }

    void onReviewComplete(int code) override { note("review " + std::to_string(code)); }
    // The enums are written as plain numbers: postLine with request code 102 gives "sns 2 102".
    void onSNSComplete(_snsType type, int code) override {
        note("sns " + std::to_string(type) + " " + std::to_string(code));
    }
    void onAdComplete(_adType type, _adEventType event, int code) override {
        note("ad " + std::to_string(type) + " " + std::to_string(event) + " " +
             std::to_string(code));
    }
    void onPurchase(std::string productId, int code, bool success) override {
        note("purchase " + productId + " " + std::to_string(code) + " " +
             (success ? "ok" : "failed"));
    }
    void onRestoreFinish(int code) override { note("restore " + std::to_string(code)); }
    void onIapPrepared(int code, bool success) override {
        note("prepared " + std::to_string(code) + (success ? " ok" : " failed"));
    }

private:
    // Observers write to one shared list, so the entries also show the order between observers,
    // which separate lists would lose.
    void note(const std::string& what) { seen_.push_back(name_ + ": " + what); }
    std::string name_;
    std::vector<std::string>& seen_;
};

TEST_F(BridgeJavaTest, EveryWrapperReachesItsJavaMethodWithItsArguments) {
    REQUIRE_JAVA();
    // The emoji lies outside the 16-bit range of a Java char, so the path arguments below also
    // test the text conversion.
    const std::string picture = writableDir() + "写真🐹.png";
    struct Case {
        std::function<void()> call;
        std::string className;
        std::string method;
        // The whole argument list as Java wrote it down: strings are quoted and floats keep a
        // decimal point, as in [true,1.5,100,50].
        std::string args;
    };
    // A wrapper called without its optional arguments must still send them, as -1.0 or -1.
    // Wrappers that return a value have it checked inside their own lambda. Lambdas that use
    // picture or the fixture capture by reference and are run within this test.
    const std::vector<Case> cases = {
        {[] { AdBridge::displayAdHeader(true); }, "NativeBridge", "displayAdHeader", "[true]"},
        {[] { AdBridge::displayAdFooter(false); }, "NativeBridge", "displayAdFooter", "[false]"},
        {[] { AdBridge::displayAGIcon(true, 1.5f, 100, 50); }, "NativeBridge", "displayAGIcon",
         "[true,1.5,100,50]"},
        {[] { AdBridge::displayAGIcon(false); }, "NativeBridge", "displayAGIcon",
         "[false,-1.0,-1,-1]"},
        {[] { AdBridge::displayAGIcon2(true, 2.0f, 3, 0); }, "NativeBridge", "displayAGIcon2",
         "[true,2.0,3,0]"},
        {[] { AdBridge::displayAGIcon2(true); }, "NativeBridge", "displayAGIcon2",
         "[true,-1.0,-1,-1]"},
        {[] { AdBridge::displayInfeedTextAd(true, 280, 10); }, "NativeBridge",
         "displayInfeedTextAd", "[true,280,10]"},
        {[] { AdBridge::displayInfeedTextAd(false); }, "NativeBridge", "displayInfeedTextAd",
         "[false,-1,-1]"},
        {[] { AdBridge::showInterstitialAd(); }, "NativeBridge", "showInterstitialAd", "[]"},
        {[] { AdBridge::showAid(true); }, "NativeBridge", "showAID", "[true]"},
        {[] { AdBridge::showAppProm(); }, "NativeBridge", "showAppProm", "[]"},
        {[] { AdBridge::showAdColony(500); }, "NativeBridge", "showAdColony", "[500]"},
        {[] { AdBridge::showUnityAds(501); }, "NativeBridge", "showUnityAds", "[501]"},
        {[] { EXPECT_TRUE(AdBridge::isReadyAdColony()); }, "NativeBridge", "isReadyAdColony", "[]"},
        {[] { EXPECT_TRUE(AdBridge::isReadyUnityAds()); }, "NativeBridge", "isReadyUnityAds", "[]"},
        {[] { BrowserLauncher::launchUrl("https://example.invalid/app/tokutei.html"); },
         "NativeBridge", "launchUrl", R"(["https://example.invalid/app/tokutei.html"])"},
        {[] { GAToolBridge::sendScreen("ケージ画面"); }, "NativeBridge", "sendScreen",
         R"(["ケージ画面"])"},
        {[] { GAToolBridge::sendEvent("c", "a", "l", "d", 7); }, "NativeBridge", "sendEvent",
         R"(["c","a","l","d",7])"},
        {[] { IAPBridge::purchase("net.hamcage.app.goldseed01", 0); }, "NativeBridge", "purchase",
         R"(["net.hamcage.app.goldseed01",0])"},
        {[] { EXPECT_EQ(IAPBridge::getPriceText("net.hamcage.app.goldseed04"), "¥1,200"); },
         "NativeBridge", "getPriceText", R"(["net.hamcage.app.goldseed04"])"},
        {[&] { SocialBridge::postFaceBook("text", picture, 100); }, "NativeBridge", "postFaceBook",
         "[\"text\",\"" + picture + "\",100]"},
        {[] { SocialBridge::postTwitter("tweet", "", 1003); }, "NativeBridge", "postTwitter",
         R"(["tweet","",1003])"},
        {[] { SocialBridge::postLine("line", 102); }, "NativeBridge", "postLine",
         R"(["line",102])"},
        {[] { SocialBridge::postInstagram("Movie/hamu_movie.mp4", true, true, 101); },
         "NativeBridge", "postInstagram", R"(["Movie/hamu_movie.mp4",true,true,101])"},
        {[] { EXPECT_FALSE(CommonBridge::isTablet()); }, "NativeBridge", "isTablet", "[]"},
        {[] { CommonBridge::initFello(); }, "NativeBridge", "initFello", "[]"},
        {[] { EXPECT_EQ(CommonBridge::getVersionCode(), HAMCAGE_TEST_VERSION_CODE); },
         "AppActivity", "getVersionCode", "[]"},
        {[&] {
             EXPECT_EQ(CommonBridge::getExternalStorageDirectory(),
                       writableDir() + "external_storage");
         },
         "FileUtil", "getExternalStorageDirectory", "[]"},
        {[&] { CommonBridge::mkdirs(writableDir() + "Pellomir/a"); }, "FileUtil", "mkdirs",
         "[\"" + writableDir() + "Pellomir/a\"]"},
        {[&] { CommonBridge::updateGallery(picture); }, "FileUtil", "updateGallery",
         "[\"" + picture + "\"]"},
        {[] { RectangleAd::initWithScale(7, "FREE", "CENTER", "TOP", 300, 250, 1.0f); },
         "RectangleAd", "initWithScale", R"([7,"FREE","CENTER","TOP",300,250,1.0])"},
        {[] { RectangleAd::changeMargin(0, -1000, 0, 0); }, "RectangleAd", "changeMargin",
         "[0,-1000,0,0]"},
        {[] { RectangleAd::show(); }, "RectangleAd", "show", "[]"},
    };
    for (const Case& c : cases) {
        // The list of calls keeps growing, so each case compares against its length just before
        // the call.
        const std::size_t before = calls().size();
        c.call();
        const std::vector<JavaSide::Call> after = calls();
        // Exactly one new call is allowed. The test stops here otherwise, because the last entry
        // would then not belong to this case, or not be its only one.
        ASSERT_EQ(after.size(), before + 1) << c.method;
        EXPECT_EQ(after.back().className, c.className);
        EXPECT_EQ(after.back().method, c.method);
        EXPECT_EQ(after.back().args, c.args) << c.method;
    }
    // Java did the work as well as recording the call: both levels of the path were made.
    EXPECT_TRUE(fs::is_directory(writableDir() + "Pellomir/a"));
}

TEST_F(BridgeWideWindowJavaTest, AdPositionsAreScaledToWindowPixels) {
    REQUIRE_JAVA();
    AdBridge::displayAGIcon(true, 1.1f, 100, 50);
    AdBridge::displayAGIcon(true);
    AdBridge::displayAGIcon2(true, 1.1f, 0, 3);
    AdBridge::displayInfeedTextAd(true, 280, -5);
    // The position doubles from 100, 50 to 200, 100, while the scale 1.1 is passed on as it is.
    // The -1 defaults are not doubled, since Java has to receive them unchanged.
    EXPECT_EQ(argsOf("displayAGIcon"),
              (std::vector<std::string>{"[true,1.1,200,100]", "[true,-1.0,-1,-1]"}));
    EXPECT_EQ(argsOf("displayAGIcon2"), std::vector<std::string>{"[true,1.1,0,6]"});
    // Only the first value is scaled, 280 to 560; the negative -5 goes through untouched, like the
    // -1 defaults.
    EXPECT_EQ(argsOf("displayInfeedTextAd"), std::vector<std::string>{"[true,560,-5]"});
}

TEST_F(BridgeJavaTest, MissingMethodsAndJavaExceptionsGiveTheFallback) {
    REQUIRE_JAVA();
    const char* bridge = PlatformConstants::NATIVE_BRIDGE_CLASS;
    // The first argument is the value to return on failure. It is true here because a plain false
    // could not be told from an ordinary empty result.
    EXPECT_TRUE(JavaCall::callBool(true, bridge, "noSuchMethod", "()Z"));
    EXPECT_EQ(JavaCall::callInt(-3, "no/such/Class", "getVersionCode", "()I"), -3);
    // The method exists, but not with an int parameter, so the lookup by signature fails.
    // callString takes no fallback argument and gives an empty string.
    EXPECT_EQ(JavaCall::callString(bridge, "getPriceText", "(I)Ljava/lang/String;", 1), "");
    // A Java method that throws is cleared and logged; the next call works.
    EXPECT_EQ(JavaCall::callInt(-1, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I",
                                std::string("not a number")),
              -1);
    // The same call with a valid number returns 42, which shows that the -1 above came from the
    // exception and not from a wrong signature.
    EXPECT_EQ(JavaCall::callInt(-1, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I",
                                std::string("42")),
              42);
    EXPECT_EQ(CommonBridge::getVersionCode(), HAMCAGE_TEST_VERSION_CODE);
}

TEST_F(BridgeJavaTest, JapaneseAndEmojiSurviveBothDirections) {
    REQUIRE_JAVA();
    // JNI's modified UTF-8 differs from standard UTF-8 exactly for characters above U+FFFF and for
    // the zero character, so the name holds both. The zero is added as a char, because a string
    // built from a literal would end at it.
    const std::string name = std::string("ひまわりの種🌻𠮷 \"quoted\" \\ tab\t") + '\0' + "end";
    std::vector<std::string> seen;
    RecordingObserver observer("o", seen);
    IAPBridge::purchase(name, 0);
    GAToolBridge::sendScreen("ふれあいハム選択ポップ🐹");
    EXPECT_EQ(argsOf("sendScreen"), std::vector<std::string>{R"(["ふれあいハム選択ポップ🐹"])"});
    ASSERT_EQ(callsOf("purchase").size(), 1u);
    // In the recorded arguments the quotes, the backslash, the tab and the zero character are
    // escaped, while the Japanese text and the emoji stay as they are.
    EXPECT_EQ(callsOf("purchase")[0].args,
              "[\"ひまわりの種🌻𠮷 \\\"quoted\\\" \\\\ tab\\t\\u0000end\",0]");
    driver().step();
    // The observer gets the name back unescaped and whole, including the part after the zero
    // character.
    EXPECT_EQ(seen, std::vector<std::string>{"o: purchase " + name + " 0 ok"});

    // A save directory with such a name comes back from Java as it went in.
    const std::string directory = writableDir() + "セーブ🐹";
    fs::create_directories(directory);
    JavaPlatform::configureDesktop(directory, false);
    EXPECT_EQ(CommonBridge::getExternalStorageDirectory(), directory + "/external_storage");
    // Only the directory itself was created above; the external_storage folder inside it was made
    // on the Java side.
    EXPECT_TRUE(fs::is_directory(directory + "/external_storage"));
}

TEST_F(BridgeJavaTest, ResultsReachEveryObserverInJoiningOrderOnTheNextFrame) {
    REQUIRE_JAVA();
    NativeReceiver::getInstance();
    std::vector<std::string> seen;
    RecordingObserver first("first", seen);
    RecordingObserver second("second", seen);
    RecordingObserver third("third", seen);
    // Leaving and joining again moves this observer to the end, so the order becomes first, third,
    // second.
    MessageManager::getInstance()->removeObserver(&second);
    MessageManager::getInstance()->addObserver(&second);

    IAPBridge::purchase("net.hamcage.app.goldseed02", 0);
    AdBridge::showAdColony(500);
    SocialBridge::postLine("line", 102);
    EXPECT_TRUE(seen.empty()) << "a result arrived inside the call that caused it";
    driver().step();
    // Results arrive in the order of the requests, and each one goes to all three observers before
    // the next result starts.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "first: purchase net.hamcage.app.goldseed02 0 ok",
                        "third: purchase net.hamcage.app.goldseed02 0 ok",
                        "second: purchase net.hamcage.app.goldseed02 0 ok",
                        "first: ad 1 1 500",
                        "third: ad 1 1 500",
                        "second: ad 1 1 500",
                        "first: sns 2 102",
                        "third: sns 2 102",
                        "second: sns 2 102",
                    }));
    EXPECT_TRUE(
        logged("NativeReceiver::onPurchase productId:net.hamcage.app.goldseed02 "
               "requestCode:0 success:1"));
    EXPECT_TRUE(logged("NativeReceiver::onAdComplete AdType:1 AdEventType:1 requestCode:500"));
    EXPECT_TRUE(logged("NativeReceiver::onSNSComplete SnsType:2 requestCode:102"));
    // Another frame must add nothing: three results for three observers make nine entries, each
    // delivered once.
    driver().step();
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(BridgeJavaTest, TheFailureSettingFailsPurchasesMoviesAndPosts) {
    REQUIRE_JAVA();
    // The second argument turns the failure setting on.
    JavaPlatform::configureDesktop(writableDir(), true);
    std::vector<std::string> seen;
    RecordingObserver observer("o", seen);
    EXPECT_FALSE(AdBridge::isReadyAdColony());
    EXPECT_FALSE(AdBridge::isReadyUnityAds());
    IAPBridge::purchase("net.hamcage.app.goldseed01", 0);
    AdBridge::showUnityAds(500);
    SocialBridge::postTwitter("tweet", "", 1003);
    // Two frames instead of one, so that a result arriving a frame late would be noticed as well.
    driver().runFrames(2);
    // Only the purchase reports its failure. The movie and the post stay silent, so a caller
    // cannot count on being told that they failed.
    EXPECT_EQ(seen, std::vector<std::string>{"o: purchase net.hamcage.app.goldseed01 0 failed"});
}

// The coin purchase popup and the shop both observe; each acts in its own next frame, outside
// the fan-out: the popup closes itself on success, the shop credits the seeds.
class DeferringPurchaseObserver : public engine::Node, public NativeObserver {
public:
    using Work = std::function<void(DeferringPurchaseObserver*, const std::string&, bool)>;
    // The observer joins only after its work is set, so no result can meet an empty function.
    static engine::RefPtr<DeferringPurchaseObserver> create(Work work) {
        engine::RefPtr<DeferringPurchaseObserver> node(new DeferringPurchaseObserver());
        node->work_ = std::move(work);
        MessageManager::getInstance()->addObserver(node.get());
        return node;
    }
    // The node may be released while MessageManager lives on, so it takes itself off the list
    // here.
    ~DeferringPurchaseObserver() override { MessageManager::getInstance()->removeObserver(this); }

    // Inside the fan-out the result is only counted and the work queued as an action. The work may
    // remove nodes, which should not happen while MessageManager is still going through its
    // observers. The product id and the success flag are captured by value because the action runs
    // after this call has returned.
    void onPurchase(std::string productId, int requestCode, bool success) override {
        ++received;
        runAction(engine::CallFunc::create(
            [this, productId, success] { work_(this, productId, success); }));
    }
    // Counts deliveries as they arrive, before the queued work has run, which lets a test tell the
    // two moments apart.
    int received = 0;

private:
    Work work_;
};

TEST_F(BridgeJavaTest, APurchaseReachesPopupAndScreenEachActingInItsNextFrame) {
    REQUIRE_JAVA();
    const int goldBefore = user()->getChargeCoinNum();
    // Zero stands for not having acted yet; the work overwrites it with the number of the frame it
    // ran in.
    unsigned long popupActedIn = 0;
    unsigned long shopActedIn = 0;
    auto shop = DeferringPurchaseObserver::create(
        [&](DeferringPurchaseObserver*, const std::string& productId, bool success) {
            shopActedIn = engine::Director::getInstance()->getTotalFrames();
            // Checks the product as well as the success flag, so a different purchase would credit
            // nothing.
            if (success && productId == "net.hamcage.app.goldseed01") {
                user()->addChargeCoinNum(10, true);
            }
        });
    auto popup = DeferringPurchaseObserver::create(
        [&](DeferringPurchaseObserver* self, const std::string&, bool success) {
            popupActedIn = engine::Director::getInstance()->getTotalFrames();
            if (success) {
                // This takes the popup out of the scene, but the local RefPtr keeps it alive for
                // the checks at the end.
                self->removeFromParent();
            }
        });
    scene()->addChild(shop);
    scene()->addChild(popup);

    IAPBridge::purchase("net.hamcage.app.goldseed01", PlatformConstants::REQUEST_CODE_PURCHASE);
    // This frame only delivers the result; the work of both observers belongs to the next one.
    driver().step();
    const unsigned long deliveredIn = engine::Director::getInstance()->getTotalFrames();
    EXPECT_EQ(shop->received, 1);
    EXPECT_EQ(popup->received, 1);
    EXPECT_EQ(shopActedIn, 0u);
    // No seeds are credited in the frame of delivery, although both observers have already been
    // told.
    EXPECT_EQ(user()->getChargeCoinNum(), goldBefore);
    driver().step();
    // Shop and popup act in the same frame, so the popup closing itself must not cost the shop its
    // turn.
    EXPECT_EQ(shopActedIn, deliveredIn + 1);
    EXPECT_EQ(popupActedIn, deliveredIn + 1);
    EXPECT_EQ(user()->getChargeCoinNum(), goldBefore + 10);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(shop->getParent(), scene());
}

TEST_F(BridgeJavaTest, EveryNativeEntryIsRegisteredWithItsSignature) {
    REQUIRE_JAVA();
    NativeReceiver::getInstance();
    const char* bridge = PlatformConstants::NATIVE_BRIDGE_CLASS;
    std::vector<std::string> seen;
    RecordingObserver observer("o", seen);
    // Each call goes from C++ to a static Java method and through it back into the native entry of
    // that name. An entry that was not registered, or registered with another signature, would
    // leave its line out of the list. The numbers differ from call to call, so swapped arguments
    // show up too.
    JavaCall::callVoid(bridge, "onAdResult", "(III)V", 2, 1, 500);
    JavaCall::callVoid(bridge, "onPurchase", "(Ljava/lang/String;IZ)V", std::string("p"), 0, false);
    JavaCall::callVoid(bridge, "onRestoreFinish", "(I)V", 7);
    JavaCall::callVoid(bridge, "onPrepared", "(IZ)V", 8, true);
    JavaCall::callVoid(bridge, "onReviewResult", "(I)V", 9);
    JavaCall::callVoid(bridge, "onSNSResult", "(II)V", 1, 100);
    // No frame is stepped before this check: a native entry called on this thread reaches the
    // observers within the call.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"o: ad 2 1 500", "o: purchase p 0 failed", "o: restore 7",
                                        "o: prepared 8 ok", "o: review 9", "o: sns 1 100"}));
    // The receiver logs each result under its own wording, with flags as 0 or 1, independent of
    // what the observers write.
    for (const char* line : {
             "NativeReceiver::onAdComplete AdType:2 AdEventType:1 requestCode:500",
             "NativeReceiver::onPurchase productId:p requestCode:0 success:0",
             "NativeReceiver::onRestoreFinish requestCode:7",
             "NativeReceiver::onIapPrepared requestCode:8 success:1",
             "NativeReceiver::onReviewComplete requestCode:9",
             "NativeReceiver::onSNSComplete SnsType:1 requestCode:100",
         }) {
        EXPECT_TRUE(logged(line)) << line;
    }

    // Back to the loading screen only once the tutorial is finished.
    engine::Director* director = engine::Director::getInstance();
    // Kept to show that the first request, made with the tutorial unfinished, leaves the running
    // scene as it was.
    engine::Scene* before = director->getRunningScene();
    JavaCall::callVoid(bridge, "changeLodingScene", "()V");
    driver().step();
    EXPECT_EQ(director->getRunningScene(), before);
    // State 13 counts as finished, so the same request now goes through.
    settings()->setIntegerForKey(TutorialState::kStateKey, 13);
    JavaCall::callVoid(bridge, "changeLodingScene", "()V");
    driver().step();
    // While the fade runs, the running scene is the transition, and the loading layer has to be
    // looked for in the scene coming in.
    auto* fade = dynamic_cast<engine::TransitionScene*>(director->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_NE(fade->getInScene()->getChildByTag(AppKeys::kLoadingLayerTag), nullptr);

    // Comes last because it ends the Director, after which no further frames of the game can be
    // checked.
    JavaCall::callVoid(bridge, "veltoEnd", "()V");
    driver().step();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

}  // namespace
