/*
 * Checks how AdManager turns the game's ad requests into calls on the Java side. A test sets the
 * switches, interval or weights with useConfig, makes requests, and compares the calls recorded by
 * Java with the arguments expected and, where a placement is counted, with AdManager's own
 * counters. Reward movies are drawn at random by weight, so those tests repeat the request and
 * check what must hold for whichever network is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/platform/AdManager.h"
#include "game/platform/JavaPlatform.h"
#include "game/platform/PlatformFixture.h"

namespace {

class AdManagerJavaTest : public PlatformFixture {
protected:
    AdManager* ads() const { return AdManager::getInstance(); }
};

TEST_F(AdManagerJavaTest, CountedBannersAreVisibleWhileTheirCountIsAboveZero) {
    REQUIRE_JAVA();
    useConfig(R"({"ad": {"is_show_footer_banner": true, "is_show_header_banner": true}})");
    ads()->showFooterBanner(true);
    ads()->showFooterBanner(true);
    ads()->showFooterBanner(false);
    EXPECT_EQ(ads()->getFooterBannerCount(), 1);
    ads()->showFooterBanner(false);
    // The count goes 1, 2, 1, 0 and each request sends whether it is above zero, so the first hide
    // still sends true.
    EXPECT_EQ(argsOf("displayAdFooter"),
              (std::vector<std::string>{"[true]", "[true]", "[true]", "[false]"}));

    // A hide without a show goes below zero; the next show only brings it back to zero.
    ads()->showHeaderBanner(false);
    EXPECT_EQ(ads()->getHeaderBannerCount(), -1);
    ads()->showHeaderBanner(true);
    EXPECT_EQ(ads()->getHeaderBannerCount(), 0);
    // The counts were -1 and then 0, neither above zero, so even the show request sends false.
    EXPECT_EQ(argsOf("displayAdHeader"), (std::vector<std::string>{"[false]", "[false]"}));
}

TEST_F(AdManagerJavaTest, APlacementWhoseSwitchIsOffChangesNothing) {
    REQUIRE_JAVA();
    // Only the JSON value true turns a placement on: false, the number 1, the string "true", null
    // and a missing key all leave it off.
    useConfig(R"({"ad": {"is_show_footer_banner": false, "is_show_main_icon": 1,
                         "is_show_rectangle": "true", "is_show_interstitial": null}})");
    ads()->showFooterBanner(true);
    ads()->showHeaderBanner(true);
    ads()->showMainIcon(true);
    ads()->showRectangle(true);
    ads()->showAdHeaderBtnSide(true);
    ads()->showAdHeaderBackBtnSide(true);
    // Even a forced interstitial needs its switch.
    ads()->showInterstitial(true);
    ads()->showAdWall();
    ads()->showAid();
    // The counters must stay put too; a show counted while the switch is off would upset later
    // pairs of show and hide.
    EXPECT_EQ(ads()->getFooterBannerCount(), 0);
    EXPECT_EQ(ads()->getHeaderBannerCount(), 0);
    EXPECT_EQ(ads()->getMainIconCount(), 0);
    EXPECT_EQ(ads()->getRectangleCount(), 0);
    std::vector<JavaSide::Call> made = calls();
    ASSERT_FALSE(made.empty());
    // The configure call made before the requests must still be the newest one.
    EXPECT_EQ(made.back().method, "configure") << "an ad call was made: " << made.back().method;
}

TEST_F(AdManagerJavaTest, IconsTextAdAndRectangleGetTheirArguments) {
    REQUIRE_JAVA();
    useConfig(R"({"ad": {"is_show_main_icon": true, "is_show_header_btn_side": true,
                         "is_show_header_backbtn_side": true, "is_show_rectangle": true}})");
    ads()->showMainIcon(true);
    ads()->showMainIcon(false);
    ads()->showAdHeaderBtnSide(true);
    ads()->showAdHeaderBtnSide(false);
    ads()->showAdHeaderBackBtnSide(true);
    ads()->showAdHeaderBackBtnSide(false);
    ads()->initRectangle();
    ads()->showRectangle(true);
    ads()->showRectangle(false);
    // A hide carries no position: -1.0, -1 and -1 are what the bridge sends when only the flag is
    // given.
    EXPECT_EQ(argsOf("displayAGIcon"),
              (std::vector<std::string>{"[true,1.1,220,10]", "[false,-1.0,-1,-1]"}));
    EXPECT_EQ(argsOf("displayAGIcon2"),
              (std::vector<std::string>{"[true,1.1,220,10]", "[false,-1.0,-1,-1]"}));
    EXPECT_EQ(argsOf("displayInfeedTextAd"),
              (std::vector<std::string>{"[true,280,10]", "[false,-1,-1]"}));
    // The desktop is a phone: the small rectangle, made out of the screen, then moved.
    EXPECT_EQ(argsOf("initWithScale"),
              std::vector<std::string>{R"([10000,"FREE","CENTER","TOP",300,250,1.0])"});
    // Hiding is done by moving: the top margin is -1000 after initRectangle, 0 when shown and
    // -1000 again when hidden. That is why show is called just once.
    EXPECT_EQ(argsOf("changeMargin"),
              (std::vector<std::string>{"[0,-1000,0,0]", "[0,0,0,0]", "[0,-1000,0,0]"}));
    EXPECT_EQ(argsOf("show").size(), 1u);
}

TEST_F(AdManagerJavaTest, EveryThirdUnforcedInterstitialIsShown) {
    REQUIRE_JAVA();
    useConfig(R"({"ad": {"is_show_interstitial": true, "show_interstitial_interval_count": 3}})");
    std::vector<std::size_t> shownAfter;
    // With an interval of 3, requests 1 and 2 only count, request 3 shows and resets the count,
    // and request 4 counts 1. The forced one follows after request 4 is noted, so it first appears
    // in the entry of request 5, and request 6 shows the third.
    for (int request = 1; request <= 6; ++request) {
        ads()->showInterstitial(false);
        shownAfter.push_back(callsOf("showInterstitialAd").size());
        if (request == 4) {
            // A forced request neither reads nor moves the count.
            ads()->showInterstitial(true);
            EXPECT_EQ(ads()->getInterstitialCallCount(), 1);
        }
    }
    EXPECT_EQ(shownAfter, (std::vector<std::size_t>{0, 0, 1, 1, 2, 3}));
    EXPECT_EQ(ads()->getInterstitialCallCount(), 0);
}

TEST_F(AdManagerJavaTest, AdWallFallsBackToAForcedInterstitial) {
    REQUIRE_JAVA();
    useConfig(R"({"ad": {"is_show_ad_wall": true, "is_show_aid": true}})");
    ads()->showAdWall();
    ads()->showAid();
    // This config replaces the first one: the ad wall and aid switches are now missing and
    // therefore off, and only interstitials are on.
    useConfig(R"({"ad": {"is_show_interstitial": true, "show_interstitial_interval_count": 5}})");
    ads()->showAdWall();
    ads()->showAid();
    EXPECT_EQ(callsOf("showAppProm").size(), 1u);
    EXPECT_EQ(argsOf("showAID"), std::vector<std::string>{"[true]"});
    // An unforced request would have had to wait for the fifth one and would have left a count of
    // 1.
    EXPECT_EQ(callsOf("showInterstitialAd").size(), 1u);
    EXPECT_EQ(ads()->getInterstitialCallCount(), 0);
}

TEST_F(AdManagerJavaTest, RewardMoviesFollowTheWeightsOfTheTwoNetworks) {
    REQUIRE_JAVA();
    // No weight: nothing is ready and nothing plays, though both networks are.
    useConfig(R"({"pri_prob_movie": {"adcolony": 0, "unityads": 0}})");
    EXPECT_FALSE(ads()->isReadyAdMovie());
    ads()->showAdMovie(500);
    EXPECT_TRUE(callsOf("showAdColony").empty());
    EXPECT_TRUE(callsOf("showUnityAds").empty());

    // A network without weight is never asked to play.
    useConfig(R"({"pri_prob_movie": {"adcolony": 0, "unityads": 5}})");
    EXPECT_TRUE(ads()->isReadyAdMovie());
    // The draw is random, so one request would prove little; ten in a row must all go to the
    // network with weight.
    for (int i = 0; i < 10; ++i) {
        ads()->showAdMovie(500);
    }
    EXPECT_EQ(argsOf("showUnityAds").size(), 10u);
    EXPECT_TRUE(callsOf("showAdColony").empty());
}

TEST_F(AdManagerJavaTest, ANetworkDrawnButNotReadyMakesTheSecondAttemptTakeTheOther) {
    REQUIRE_JAVA();
    // Neither network is ready, so every attempt asks one: after the first one fails the
    // second draw can only pick the other network.
    useConfig(R"({"pri_prob_movie": {"adcolony": 1, "unityads": 1}})");
    // Different seeds vary which network is drawn first; the outcome must hold for each.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        // With true as second argument both networks report that they are not ready.
        JavaPlatform::configureDesktop(writableDir(), true);
        // Taken after configureDesktop, so that only calls made by showAdMovie are looked at
        // below.
        const std::size_t before = calls().size();
        ads()->showAdMovie(500);
        std::vector<JavaSide::Call> asked = calls();
        asked.erase(asked.begin(), asked.begin() + static_cast<long>(before));
        // Two calls mean one readiness question per attempt, and nothing is asked to play.
        ASSERT_EQ(asked.size(), 2u) << "seed " << seed;
        EXPECT_NE(asked[0].method, asked[1].method) << "seed " << seed;
    }
    EXPECT_FALSE(ads()->isReadyAdMovie());
    EXPECT_TRUE(callsOf("showAdColony").empty());
    EXPECT_TRUE(callsOf("showUnityAds").empty());
}

TEST_F(AdManagerJavaTest, HugeWeightsDoNotOverflowTheDraw) {
    REQUIRE_JAVA();
    // Both weights are the largest 32-bit int; their sum, 4294967294, no longer fits in one.
    useConfig(R"({"pri_prob_movie": {"adcolony": 2147483647, "unityads": 2147483647}})");
    for (int i = 0; i < 20; ++i) {
        ads()->showAdMovie(500);
    }
    // Either network may be drawn, so only the sum is fixed: one movie for each request.
    EXPECT_EQ(callsOf("showAdColony").size() + callsOf("showUnityAds").size(), 20u);
}

}  // namespace
