#pragma once

// Tags, z-orders, positions and pictures of the menu screen, in one place. Other code (the
// header's coin credit, tests, the tutorial) finds the screen's nodes by these tags.
namespace MenuConstants {

// --- Node tree ------------------------------------------------------------------------------
constexpr int kScreenTag = 1000004;  // the MenuScene layer in its scene
constexpr int kScreenZ = 0;
constexpr int kBackgroundTag = 10;
constexpr int kBackgroundZ = 0;
constexpr int kBannerTag = 10000000;
constexpr int kBannerZ = 1000000;
constexpr int kFrameLayerTag = 11;
constexpr int kFrameLayerZ = 1;
constexpr int kBoardTag = 12;
constexpr int kBoardZ = 20;
constexpr int kRopeTag = 13;
constexpr int kRopeZ = 10;
constexpr int kCatTag = 14;
constexpr int kCatZ = 12;
constexpr int kCatPrZ = 12;
constexpr int kUpperHamTag = 15;
constexpr int kUpperHamZ = 22;
constexpr int kUpperHamPrZ = 22;
constexpr int kWalkingHamZ = 22;
constexpr int kWalkingHamButtonTagBase = 100;  // plus the walking hamster's kind, 1 to 5
constexpr int kWalkingHamButtonZ = 23;
constexpr int kWalkingHamPrZ = 23;
constexpr int kBoardButtonZ = 10;
constexpr int kCloverZ = 11;

// Buttons on the board, by tag. 22 is not used.
constexpr int kShopButton = 16;
constexpr int kLayoutButton = 17;
constexpr int kZukanButton = 18;
constexpr int kItemButton = 19;
constexpr int kCameraButton = 20;
constexpr int kSwitchButton = 21;
constexpr int kHelpButton = 23;
constexpr int kLineButton = 24;
constexpr int kTwitterButton = 25;
constexpr int kOsusumeButton = 26;

// --- Layout ---------------------------------------------------------------------------------
constexpr float kFrameLayerRaise = 100.0f;  // the frame layer's origin is at (W/2, (H + 100)/2)
constexpr float kBoardY = -18.0f;
constexpr float kCatCentreX = 183.0f;       // minus half the board's width
constexpr float kUpperHamCentreX = 510.0f;  // minus half the board's width
constexpr float kUpperHamBottomAboveBoard = 446.0f;
constexpr float kWalkingHamRightMargin = 20.0f;
constexpr float kWalkingHamBottom = 55.0f;  // above the frame layer's lower screen band
constexpr float kCloverShiftX = 20.0f;
constexpr float kCloverShiftY = 30.0f;

struct BoardButton {
    int tag;
    float x;
    float y;
    const char* picture;
};

constexpr BoardButton kShop = {kShopButton, 188.0f, 339.0f, "MenuScene/btn_shop.png"};
constexpr BoardButton kLayout = {kLayoutButton, 134.0f, 208.0f, "MenuScene/btn_layout.png"};
constexpr BoardButton kZukan = {kZukanButton, 229.0f, 98.0f, "MenuScene/btn_zukan.png"};
constexpr BoardButton kItem = {kItemButton, 426.0f, 279.0f, "MenuScene/btn_item.png"};
constexpr BoardButton kCamera = {kCameraButton, 417.0f, 158.0f, "MenuScene/btn_camera.png"};
constexpr BoardButton kHelp = {kHelpButton, 425.0f, 75.0f, "MenuScene/btn_help.png"};
constexpr BoardButton kTwitter = {kTwitterButton, 171.0f, -36.0f, "MenuScene/btn_tw.png"};
constexpr BoardButton kOsusume = {kOsusumeButton, 300.0f, -36.0f, "MenuScene/btn_osusume.png"};
constexpr float kLineX = 45.0f;
constexpr float kLineY = -36.0f;
// The switch sits between the owned-items and the camera buttons, where the board is free.
constexpr float kSwitchX = 426.0f;
constexpr float kSwitchY = 213.0f;

// --- Pictures -------------------------------------------------------------------------------
constexpr const char* kBackground = "MenuScene/bg.png";
constexpr const char* kBanner = "Common/banner.png";
constexpr const char* kBoard = "MenuScene/menu_kanban.png";
constexpr const char* kRope = "MenuScene/menu_himo.png";
constexpr const char* kPrLabel = "MenuScene/pr.png";
constexpr const char* kLine = "MenuScene/btn_line.png";
constexpr const char* kLineDisabled = "MenuScene/btn_line_disable.png";
constexpr const char* kSwitchNoon = "MenuScene/btn_switch_noon.png";
constexpr const char* kSwitchNight = "MenuScene/btn_switch_night.png";
constexpr const char* kClover = "ActionScene/clover_l.png";
constexpr const char* kCatSeasonFormat = "MenuScene/ad_cat_season_%d.png";
constexpr const char* kCatBaseFormat = "MenuScene/ad_cat_base_%d.png";
constexpr const char* kUpperHamBaseFormat = "MenuScene/ad_upper_ham_base_%d.png";
constexpr const char* kWalkingHamFrameFormat = "MenuScene/ad_under_ham%d_%d.png";
constexpr const char* kWalkingHamButton = "MenuScene/ad_under_ham.png";

// --- Random animals -------------------------------------------------------------------------
constexpr int kCatDraws = 11;  // 0: the month's cat, 1 to 10: a base cat
constexpr int kUpperHamPictures = 15;
constexpr int kWalkingHamKinds = 5;

// --- Remote switches ------------------------------------------------------------------------
constexpr const char* kAdSection = "ad";
constexpr const char* kShowInterstitial = "is_show_interstitial";
constexpr const char* kShowAdWall = "is_show_ad_wall";
constexpr const char* kEnableLineStamp = "is_enable_line_stamp";

}  // namespace MenuConstants
