#pragma once

// Tags, z-orders, pictures, overlay numbers and timings of the tutorial, in one place. The
// nodes the tutorial adds are children of the running scene unless said otherwise; the nodes
// it reads in the screens keep the tags their screens fix.
namespace TutorialConstants {

// --- Overlays ---------------------------------------------------------------------------------
// Numbers 0 to 41 index the picture table; 42 is not used.
constexpr int kPictureCount = 42;
// The dark overlay without a picture, shown while the player must use the pointed control.
constexpr int kPopupDark = 43;
// The invisible overlay without a picture, shown while the script waits.
constexpr int kPopupWait = 44;
constexpr int kPopupTagBase = 2000000;
constexpr int kPopupZ = 10000001;
constexpr int kFureaiPopupZ = 10010000;
constexpr unsigned char kDarkAlpha = 192;
constexpr int kPictureZ = 1;
constexpr const char* kNextButton = "Tutorial/tutorial_btn_next_select.png";
constexpr const char* kNextMarker = "Tutorial/tutorial_btn_next.png";
constexpr float kNextMarkerRight = 20.0f;
constexpr float kNextMarkerBottom = 16.0f;
constexpr float kNextMarkerBob = 4.0f;
constexpr float kNextMarkerSeconds = 0.2f;

// --- Tutorial nodes ---------------------------------------------------------------------------
constexpr int kPointerTag = 2010000;
constexpr int kEditorTabLayerTag = 2010001;
constexpr int kEditorPlaceLayerTag = 2010002;
constexpr int kWaitScreenTag = 2010003;
constexpr int kStatusPanelTag = 2010004;
constexpr int kCircleTag = 2010005;
constexpr int kStrokeHandTag = 2010006;
constexpr int kSlideTag = 2010007;
constexpr int kFureaiCoverTag = 2300;  // on the cage picture
constexpr int kBannerCoverTag = 10000000;

constexpr int kLiftedZ = 10000002;
// The hamster list button and the lottery button sit just below the pointers.
constexpr int kLiftedLowZ = 10000001;
constexpr int kPointerZ = 10000002;
constexpr int kCircleZ = 10000003;
constexpr int kBannerCoverZ = 10000003;
constexpr int kWaitScreenZ = 10000003;
constexpr int kAlbumButtonZ = 10000000;
// Where a lifted control goes once the script is past it: behind the overlays, still in front
// of the screen.
constexpr int kParkedZ = 9999999;
constexpr int kStrokeHandZ = 10010000;
constexpr int kFureaiCoverZ = 95000;

// --- What the tutorial reads in the screens ---------------------------------------------------
// The action whose hamster is the tutorial hamster, and whose visit the waiting screen forces.
constexpr int kTutorialActionId = 385;
constexpr int kForcedVisitSeconds = 600;

// --- Pointers ---------------------------------------------------------------------------------
constexpr const char* kHand1 = "Tutorial/tutorial_hand1.png";
constexpr const char* kHand2 = "Tutorial/tutorial_hand2.png";
constexpr const char* kHand3 = "Tutorial/tutorial_hand3.png";
constexpr const char* kSlide = "Tutorial/tutorial_slide.png";
constexpr const char* kRedCircle = "Tutorial/red_circle.png";
constexpr const char* kRedCircle2 = "Tutorial/red_circle2.png";
constexpr const char* kRedCircle3 = "Tutorial/red_circle3.png";
constexpr const char* kRedCircle4 = "Tutorial/red_circle4.png";
constexpr const char* kRedCircle5 = "Tutorial/red_circle5.png";
constexpr const char* kRedCircle6 = "Tutorial/red_circle6.png";
constexpr const char* kBanner = "Common/banner.png";
constexpr const char* kFureaiTapMarker = "Tutorial/ham_tutorial_natuki_tap.png";
constexpr float kHandBob = 10.0f;
constexpr float kHandBobSeconds = 0.2f;
constexpr float kCircleFadeSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kSlideDistance = 200.0f;
constexpr float kSlideSeconds = 1.0f;
constexpr float kSlidePauseSeconds = 0.2f;
constexpr float kTurnedHandDegrees = 150.0f;
constexpr float kMarkerBob = 10.0f;
constexpr float kMarkerBobSeconds = 0.2f;
constexpr float kStrokeSeconds = 0.5f;

// --- Waiting screen ---------------------------------------------------------------------------
constexpr const char* kWaitBackground = "Tutorial/ham_tutorial_anime_bg.png";
constexpr const char* kWaitText = "Tutorial/ham_tutorial_anime_text.png";
constexpr const char* kWaitAttention = "Tutorial/tutorial_attention.png";
constexpr const char* kWaitHamsterFormat = "Tutorial/ham_tutorial_anime%d.png";
constexpr float kWaitTextLift = 32.0f;
constexpr float kWaitGap = 10.0f;
constexpr float kWaitAttentionDrop = 250.0f;
constexpr float kWaitArrivalSeconds = 0.2f;
constexpr float kWaitLoopSeconds = 0.4f;
constexpr float kWaitSeconds = 3.5f;

// --- Timings ----------------------------------------------------------------------------------
constexpr float kHamsterArrivesWait = 1.0f;
constexpr float kAlbumWait = 0.5f;
constexpr float kCameraResultWait = 1.5f;

}  // namespace TutorialConstants
