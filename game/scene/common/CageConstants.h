#pragma once

#include "game/ui/UiConstants.h"

// Tags, z-orders, pictures, settings keys and timings of the cage screen, in one place. Other
// screens, the header and the tutorial find the cage's nodes by these tags.
namespace CageConstants {

// --- Node tree ------------------------------------------------------------------------------
constexpr int kScreenTag = UiConstants::kMainSceneLayerTag;  // the MainScene layer in its scene
constexpr int kScreenZ = 0;
constexpr int kCageLayerTag = UiConstants::kCageLayerTag;  // the scrolling layer
constexpr int kCageLayerZ = 0;
constexpr int kDayBackgroundTag = 1001;
constexpr int kNightBackgroundTag = 1002;
constexpr int kBackgroundZ = 0;
constexpr int kCatLayerTag = 1003;
constexpr int kCatLayerZ = 2;
constexpr int kCageTag = UiConstants::kCageTag;
constexpr int kCageZ = 3;
constexpr int kOutsideAnimalFirstTag = 1005;
constexpr int kOutsideAnimalLastTag = 1008;
constexpr int kOutsideAnimalZ = 1;
constexpr int kNightLightTag = 10000;
constexpr int kNightLightZ = 91000;

constexpr int kMenuLayerTag = 2000;
constexpr int kMenuLayerZ = 100000;
constexpr int kScrollMeterTag = 2001;
constexpr int kScrollMeterZ = 100001;
constexpr int kMeterMarkerTag = 2002;
constexpr int kMeterMarkerZ = 100002;
constexpr int kButtonLayerTag = 2003;
constexpr int kButtonLayerZ = 100001;
constexpr int kHamListButtonTag = 2004;
constexpr int kHamListButtonZ = 100002;
constexpr int kShopButtonTag = 2005;
constexpr int kShopButtonZ = 100003;
constexpr int kLayoutButtonTag = 2006;
constexpr int kLayoutButtonZ = 100004;
constexpr int kCloverZ = 100003;
constexpr int kNewsIconFirstTag = 2501;
constexpr int kNewsIconLastTag = 2507;
constexpr int kPresentBoxTag = 2700;
// Camera mode's controls and target layer, which the tutorial lifts and points at.
constexpr int kCameraHamOnTag = 2026;
constexpr int kCameraPageOffTag = 2030;
constexpr int kCameraWholeOffTag = 2031;
constexpr int kCameraTargetLayerTag = 2200;

// Items and hamsters inside the cage: every position owns a band of 1000 z values.
constexpr int kPositionZBand = 1000;
constexpr int kBackImageZ = 200;
constexpr int kMainImageZ = 400;
constexpr int kMainImageTagBase = 7000;
constexpr int kBackImageTagBase = 5000;
constexpr int kHamsterZBehindBack = 100;  // depth class 0
constexpr int kHamsterZBehindItem = 300;  // depth class 1
constexpr int kHamsterZInFront = 500;     // any other depth class

// --- Layout ---------------------------------------------------------------------------------
constexpr float kHamListButtonX = 197.0f;
constexpr float kShopButtonX = 372.0f;
constexpr float kLayoutButtonX = 547.0f;
constexpr float kMeterBottomMargin = 10.0f;
constexpr float kMarkerDrop = 5.0f;
constexpr float kCatLayerBaseX = 320.0f;
constexpr float kCatLayerParallax = 0.5f;

// --- Touch ----------------------------------------------------------------------------------
// A touch that stays within this many points of its start (in x and in y) is a tap.
constexpr float kTapSlop = 20.0f;

// --- Pictures -------------------------------------------------------------------------------
constexpr const char* kBackgroundFormat = "Background/bk%d.png";
constexpr const char* kCageFormat = "Background/cage%d.png";
constexpr const char* kNightLight = "Background/bk2_light.png";
constexpr const char* kScrollMeter = "Background/meter.png";
constexpr const char* kMeterMarker = "Background/meter_icon.png";
constexpr const char* kHamListButton = "Menu/btn_album.png";
constexpr const char* kShopButton = "Menu/btn_shop.png";
constexpr const char* kLayoutButton = "Menu/btn_layout.png";
constexpr const char* kClover = "ActionScene/clover_l.png";
constexpr const char* kObjectFolder = "Object/";
constexpr const char* kHamsterFolder = "Hamster/";
constexpr int kDayPicture = 1;
constexpr int kNightPicture = 2;

// --- Timings --------------------------------------------------------------------------------
constexpr float kRefreshSeconds = 0.2f;

}  // namespace CageConstants
