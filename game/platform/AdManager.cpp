/*
 * Decides from the remote configuration and a set of request counts which ads to show, then passes
 * the decision to the Java-side bridges. Counted placements go through countRequest and are
 * updated from the new count; the others follow their switch and argument directly. Interstitials
 * use a counter of their own to space them out, and movie ads are drawn by weight between two
 * networks. The counts live in the single shared instance, so the screens that show and hide a
 * placement must balance their calls.
 */
#include "game/platform/AdManager.h"

#include <climits>

#include "engine/base/Random.h"
#include "game/platform/AdBridge.h"
#include "game/platform/CommonBridge.h"
#include "game/platform/RectangleAd.h"
#include "game/util/Config.h"

#ifndef HAMCAGE_RECTANGLE_SPOT_ID
#error "HAMCAGE_RECTANGLE_SPOT_ID must give the rectangle ad's spot id"
#endif

namespace {

// Configuration paths
constexpr const char* AD = "ad";
constexpr const char* IS_SHOW_INTERSTITIAL = "is_show_interstitial";
constexpr const char* SHOW_INTERSTITIAL_INTERVAL_COUNT = "show_interstitial_interval_count";
constexpr const char* IS_SHOW_FOOTER_BANNER = "is_show_footer_banner";
constexpr const char* IS_SHOW_HEADER_BANNER = "is_show_header_banner";
constexpr const char* IS_SHOW_RECTANGLE = "is_show_rectangle";
constexpr const char* IS_SHOW_MAIN_ICON = "is_show_main_icon";
constexpr const char* IS_SHOW_HEADER_BTN_SIDE = "is_show_header_btn_side";
constexpr const char* IS_SHOW_HEADER_BACKBTN_SIDE = "is_show_header_backbtn_side";
constexpr const char* IS_SHOW_AD_WALL = "is_show_ad_wall";
constexpr const char* IS_SHOW_AID = "is_show_aid";
constexpr const char* PRI_PROB_MOVIE = "pri_prob_movie";
constexpr const char* ADCOLONY = "adcolony";
constexpr const char* UNITYADS = "unityads";

// Where the icon ads and the text ad stand, in design units.
constexpr float kIconScale = 1.1f;
constexpr int kIconX = 220;
constexpr int kIconY = 10;
constexpr int kTextAdX = 280;
constexpr int kTextAdY = 10;

// The rectangle ad: phone and tablet sizes, and the margin that hides it.
constexpr int kRectangleSpotId = HAMCAGE_RECTANGLE_SPOT_ID;
constexpr const char* kRectangleSizeType = "FREE";
constexpr const char* kRectangleHorizontalOrigin = "CENTER";
constexpr const char* kRectangleVerticalOrigin = "TOP";
constexpr int kRectanglePhoneWidth = 300;
constexpr int kRectanglePhoneHeight = 250;
constexpr float kRectanglePhoneScale = 1.0f;
constexpr int kRectangleTabletWidth = 600;
constexpr int kRectangleTabletHeight = 500;
constexpr float kRectangleTabletScale = 2.0f;
constexpr int kRectangleHiddenTop = -1000;

constexpr int kMovieAttempts = 2;

bool adSwitch(const char* name) { return Config::getInstance()->getBool(AD, name, nullptr); }

// Adds one request to a counted placement; false (count untouched) when its switch is off.
bool countRequest(const char* switchName, int& count, bool show) {
    if (!adSwitch(switchName)) {
        return false;
    }
    // The count is not held at 0. A hide without an earlier show leaves -1, and the next show
    // brings it just to 0, which still means hidden, so shows and hides must come in pairs.
    count += show ? 1 : -1;
    return true;
}

void placeRectangle(bool visible) {
    // Hiding moves the ad 1000 units above its top origin instead of removing it, so it can come
    // back by a change of margin alone.
    RectangleAd::changeMargin(0, visible ? 0 : kRectangleHiddenTop, 0, 0);
}

// Uniform in 0 .. total - 1; the weights come from outside, so their sum may pass INT_MAX.
long long drawBelow(long long total) {
    // The total must be at least 1. The test is on total - 1 because that is the largest value
    // drawn, so a total of INT_MAX + 1 still fits the integer draw.
    if (total - 1 <= INT_MAX) {
        return engine::Random::uniformInt(0, static_cast<int>(total - 1));
    }
    const long long r = static_cast<long long>(engine::Random::uniform01() * total);
    // Rounding in the floating-point product could give total itself, which lies outside the
    // range, so it is pulled back to the last valid value.
    return r < total ? r : total - 1;
}

}  // namespace

AdManager* AdManager::getInstance() {
    // Kept for the life of the process, past the director's own end.
    static AdManager* instance = engine::RefPtr<AdManager>(new AdManager()).detach();
    return instance;
}

// Resets the numbers alone and tells Java nothing, so ads already on the screen stay as they are
// until the next request.
void AdManager::resetCounts() {
    headerBannerCount_ = 0;
    footerBannerCount_ = 0;
    interstitialCallCount_ = 0;
    rectangleCount_ = 0;
    mainIconCount_ = 0;
}

void AdManager::showHeaderBanner(bool show) {
    if (countRequest(IS_SHOW_HEADER_BANNER, headerBannerCount_, show)) {
        // Sends the resulting state, not the argument. If a screen and a popup have both asked for
        // the banner, one hide takes the count from 2 to 1 and the banner stays.
        AdBridge::displayAdHeader(headerBannerCount_ > 0);
    }
}

void AdManager::showFooterBanner(bool show) {
    if (countRequest(IS_SHOW_FOOTER_BANNER, footerBannerCount_, show)) {
        AdBridge::displayAdFooter(footerBannerCount_ > 0);
    }
}

void AdManager::showRectangle(bool show) {
    if (countRequest(IS_SHOW_RECTANGLE, rectangleCount_, show)) {
        placeRectangle(rectangleCount_ > 0);
    }
}

void AdManager::showMainIcon(bool show) {
    if (!countRequest(IS_SHOW_MAIN_ICON, mainIconCount_, show)) {
        return;
    }
    if (mainIconCount_ > 0) {
        AdBridge::displayAGIcon(true, kIconScale, kIconX, kIconY);
    } else {
        // Hiding needs no place of its own, so the overload with the default scale and position is
        // enough.
        AdBridge::displayAGIcon(false);
    }
}

// There is no count here: the last call wins, whoever made it.
void AdManager::showAdHeaderBtnSide(bool show) {
    if (!adSwitch(IS_SHOW_HEADER_BTN_SIDE)) {
        return;
    }
    if (show) {
        AdBridge::displayAGIcon2(true, kIconScale, kIconX, kIconY);
    } else {
        AdBridge::displayAGIcon2(false);
    }
}

void AdManager::showAdHeaderBackBtnSide(bool show) {
    if (!adSwitch(IS_SHOW_HEADER_BACKBTN_SIDE)) {
        return;
    }
    if (show) {
        AdBridge::displayInfeedTextAd(true, kTextAdX, kTextAdY);
    } else {
        AdBridge::displayInfeedTextAd(false);
    }
}

// The switch is tested before force, so a forced request is also dropped while interstitials are
// switched off.
void AdManager::showInterstitial(bool force) {
    if (!adSwitch(IS_SHOW_INTERSTITIAL)) {
        return;
    }
    if (!force) {
        const int interval =
            Config::getInstance()->getInt(AD, SHOW_INTERSTITIAL_INTERVAL_COUNT, nullptr);
        // With an interval of 3, the first two calls raise the counter to 1 and 2 and return; the
        // third finds 2 + 1 not below 3, resets it and shows the ad. An interval of 1 or less
        // shows one at each call. Forced requests skip this block and leave the counter alone.
        if (interstitialCallCount_ + 1 < interval) {
            ++interstitialCallCount_;
            return;
        }
        interstitialCallCount_ = 0;
    }
    AdBridge::showInterstitialAd();
}

void AdManager::showAdWall() {
    if (adSwitch(IS_SHOW_AD_WALL)) {
        AdBridge::showAppProm();
    } else {
        // Without the wall an interstitial takes its place, past the interval but still under the
        // interstitial switch.
        showInterstitial(true);
    }
}

void AdManager::showAid() {
    if (adSwitch(IS_SHOW_AID)) {
        AdBridge::showAid(true);
    }
}

// A network counts if it has an ad ready and a weight above 0, as showAdMovie would not normally
// draw one whose weight is 0.
bool AdManager::isReadyAdMovie() {
    Config* config = Config::getInstance();
    const int adColonyWeight = config->getInt(PRI_PROB_MOVIE, ADCOLONY, nullptr);
    const int unityAdsWeight = config->getInt(PRI_PROB_MOVIE, UNITYADS, nullptr);
    if (AdBridge::isReadyAdColony() && adColonyWeight > 0) {
        return true;
    }
    return AdBridge::isReadyUnityAds() && unityAdsWeight > 0;
}

void AdManager::showAdMovie(int requestCode) {
    Config* config = Config::getInstance();
    // Held as long long so that the sum of two large int weights cannot overflow.
    long long adColonyWeight = config->getInt(PRI_PROB_MOVIE, ADCOLONY, nullptr);
    long long unityAdsWeight = config->getInt(PRI_PROB_MOVIE, UNITYADS, nullptr);
    for (int attempt = 0; attempt < kMovieAttempts; ++attempt) {
        const long long total = adColonyWeight + unityAdsWeight;
        // Also ends the second attempt when the network just ruled out was the one with weight. No
        // movie starts then, and the caller is not told, so isReadyAdMovie should be asked first.
        if (total <= 0) {
            return;
        }
        // The first network owns the low part of the range. With weights 30 and 70 the draw is 0
        // to 99: 0 to 29 picks AdColony, 30 to 99 Unity Ads.
        if (drawBelow(total) < adColonyWeight) {
            if (AdBridge::isReadyAdColony()) {
                AdBridge::showAdColony(requestCode);
                return;
            }
            // A network that is not ready loses its weight, so the second attempt falls to the
            // other one: with 0 and 70 no draw from 0 to 69 is below 0. Two attempts therefore
            // cover both networks.
            adColonyWeight = 0;
        } else {
            if (AdBridge::isReadyUnityAds()) {
                AdBridge::showUnityAds(requestCode);
                return;
            }
            unityAdsWeight = 0;
        }
    }
}

void AdManager::initRectangle() {
    // isTablet answers true when the Java call fails, so the large size is also the fallback.
    if (CommonBridge::isTablet()) {
        RectangleAd::initWithScale(kRectangleSpotId, kRectangleSizeType, kRectangleHorizontalOrigin,
                                   kRectangleVerticalOrigin, kRectangleTabletWidth,
                                   kRectangleTabletHeight, kRectangleTabletScale);
    } else {
        RectangleAd::initWithScale(kRectangleSpotId, kRectangleSizeType, kRectangleHorizontalOrigin,
                                   kRectangleVerticalOrigin, kRectanglePhoneWidth,
                                   kRectanglePhoneHeight, kRectanglePhoneScale);
    }
    // The margin is moved off the screen before show, so the ad does not appear until
    // showRectangle brings its count above 0.
    placeRectangle(false);
    RectangleAd::show();
}
