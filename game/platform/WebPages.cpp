/*
 * Builds page addresses by plain string joining from build settings and fixed paths; a build
 * lacking one of the settings stops at the #error.
 */
#include "game/platform/WebPages.h"

#if !defined(HAMCAGE_STICKER_SHOP_URL) || !defined(HAMCAGE_MAKER_SOCIAL_URL) ||      \
    !defined(HAMCAGE_RECOMMENDED_APPS_HOST) || !defined(HAMCAGE_SELLER_INFO_HOST) || \
    !defined(HAMCAGE_APP_STORE_HOST) || !defined(HAMCAGE_APP_PACKAGE_ID)
#error "the build settings must give the web pages' addresses and hosts and the app's package id"
#endif

namespace {

// Has no leading slash, unlike the two paths below, so recommendedApps() adds one itself.
constexpr const char* kRecommendedAppsPath = "app/tuftel/ad.html";
constexpr const char* kSellerInformationPath = "/app/tokutei.html";
constexpr const char* kAppStorePath = "/store/apps/details";
constexpr const char* kAppStoreIdQuery = "?id=";

}  // namespace

std::string WebPages::stickerShop() { return HAMCAGE_STICKER_SHOP_URL; }

std::string WebPages::makerSocialPage() { return HAMCAGE_MAKER_SOCIAL_URL; }

std::string WebPages::recommendedApps() {
    return std::string(HAMCAGE_RECOMMENDED_APPS_HOST) + "/" + kRecommendedAppsPath;
}

std::string WebPages::sellerInformation() {
    return std::string(HAMCAGE_SELLER_INFO_HOST) + kSellerInformationPath;
}

// The result has the form host, "/store/apps/details?id=", package id; the id is appended as
// given, without escaping.
std::string WebPages::appStorePage() {
    return std::string(HAMCAGE_APP_STORE_HOST) + kAppStorePath + kAppStoreIdQuery +
           HAMCAGE_APP_PACKAGE_ID;
}
