#pragma once

// Settings keys, values, tags and z-orders of the start-up, splash and loading screens and of
// the navigation every screen shares, in one place.
namespace AppKeys {

// Scene tags.
constexpr int kSplashLayerTag = 1000005;
constexpr int kLoadingLayerTag = 1000014;
constexpr int kMainSpriteTag = 100;

// The loading bar.
constexpr int kProgressContainerTag = 2036;
constexpr int kProgressBaseTag = 2037;
constexpr int kProgressMeterTag = 2038;
constexpr int kProgressPointTag = 2040;
constexpr float kProgressStep = 5.0f;  // percentage points a frame, at most
constexpr float kProgressY = 110.0f;
constexpr int kProgressExtraMaximum = 10;

// Start-up.
constexpr float kDesignWidth = 640.0f;
constexpr double kFrameInterval = 1.0 / 60.0;
constexpr const char* kViewName = "My Game";
constexpr float kSplashNextSceneDelay = 0.1f;
constexpr int kWorkerPauseMilliseconds = 300;

// Pictures and files.
constexpr const char* kSplashPicture = "Common/splash_android.png";
constexpr const char* kLoadingFrameFormat = "Common/loading_%d.png";
constexpr const char* kLogoPicture = "Common/logo.png";
constexpr const char* kNowLoadingFrameFormat = "Common/nowloading_%d.png";
constexpr const char* kProgressBasePicture = "Common/progress_base.png";
constexpr const char* kProgressMeterPicture = "Common/progress_meter.png";
constexpr const char* kProgressPointPicture = "Common/progress_point.png";
constexpr const char* kHeartAnimeFile = "anim/HeartAnime/HeartAnime.ExportJson";

// Usage tracking.
constexpr int kLoadingScreenType = 31;

}  // namespace AppKeys
