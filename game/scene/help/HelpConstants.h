#pragma once

// Tags, z-orders, sizes and pictures of the help screens, in one place.
namespace HelpConstants {

// --- Node tree ------------------------------------------------------------------------------
constexpr int kHelpLayerTag = 1000012;    // the HelpScene layer in its scene
constexpr int kDetailLayerTag = 1000013;  // the HelpDetailScene layer in its scene
constexpr int kLayerZ = 0;
constexpr int kBannerTag = 10000000;
constexpr int kBannerZ = 1000000;
constexpr int kBackgroundZ = 0;
constexpr int kPanelTag = 100;
constexpr int kPanelZ = 1;
constexpr int kContentZ = 1;
constexpr int kTitleZ = 1;
constexpr int kTitlePlateZ = 2;  // over the page's top edge

// --- Layout ---------------------------------------------------------------------------------
constexpr int kPanelBodyHeight = 670;
constexpr float kTopicTopFactor = 1.5f;     // the first topic's top, in button heights
constexpr float kTopicRaiseFactor = 0.75f;  // each topic's centre above its slot
constexpr float kTitleFontSize = 28.0f;
constexpr int kTitleOutlineWidth = 2;
constexpr float kDetailWidth = 484.0f;
constexpr float kDetailHeight = 602.0f;
constexpr float kBackgroundSpeed = 1.0f;
constexpr float kBackgroundDirection = 45.0f;

// --- Pictures -------------------------------------------------------------------------------
constexpr const char* kBanner = "Common/banner.png";
constexpr const char* kBackground = "Help/help_bg.png";
constexpr const char* kTopicButton = "Help/help_btn.png";
constexpr const char* kTitlePlate = "Help/help_title.png";

}  // namespace HelpConstants
