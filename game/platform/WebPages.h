#pragma once

#include <string>

// The web pages the game opens in the system browser. Their addresses and hosts are build
// settings (scheme and host, no trailing slash, for the hosts); the paths on those hosts are
// the game's own.
class WebPages {
public:
    // The game's sticker set in the sticker shop (HAMCAGE_STICKER_SHOP_URL).
    static std::string stickerShop();
    // The maker's account page on its social network (HAMCAGE_MAKER_SOCIAL_URL).
    static std::string makerSocialPage();
    // The maker's recommended apps, on HAMCAGE_RECOMMENDED_APPS_HOST.
    static std::string recommendedApps();
    // The seller information, on the maker's web storage host HAMCAGE_SELLER_INFO_HOST.
    static std::string sellerInformation();
    // The app's page in the app store, on HAMCAGE_APP_STORE_HOST, for HAMCAGE_APP_PACKAGE_ID.
    static std::string appStorePage();

    WebPages() = delete;
};
