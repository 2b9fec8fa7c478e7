// The browser pages put together from the build settings: a host setting and the game's path
// must make one well-formed address (one slash between them, nothing left out).

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game/platform/WebPages.h"

namespace {

struct PageCase {
    const char* name;
    std::string (*address)();
    const char* path;  // how the address must end ("" = any path)
};

const PageCase kPages[] = {
    {"StickerShop", &WebPages::stickerShop, ""},
    {"MakerSocialPage", &WebPages::makerSocialPage, ""},
    {"RecommendedApps", &WebPages::recommendedApps, "/app/tuftel/ad.html"},
    {"SellerInformation", &WebPages::sellerInformation, "/app/tokutei.html"},
    {"AppStorePage", &WebPages::appStorePage, "/store/apps/details?id="},
};

class WebPagesTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(WebPagesTest, IsOneWellFormedAddressWithItsPath) {
    const std::string url = GetParam().address();
    static const std::regex shape("https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[^/\\s][^\\s]*)?");
    EXPECT_TRUE(std::regex_match(url, shape)) << url;
    EXPECT_EQ(url.find("//", url.find("://") + 3), std::string::npos) << url;
    const std::string path = GetParam().path;
    if (path.empty()) {
        return;
    }
    const std::string::size_type at = url.find(path);
    ASSERT_NE(at, std::string::npos) << url;
    if (path.back() == '=') {
        // The store page ends in the app's package id.
        EXPECT_TRUE(
            std::regex_match(url.substr(at + path.size()),
                             std::regex("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+")))
            << url;
    } else {
        EXPECT_EQ(at + path.size(), url.size()) << url;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, WebPagesTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
