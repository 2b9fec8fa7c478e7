#pragma once

#include "game/scene/common/CageConstants.h"

// Tags, z-orders, pictures and sizes of the cage's camera mode, in one place. The tutorial and
// the tests find the camera's nodes by these tags.
namespace CameraConstants {

// --- Controls (each a pair of buttons on the button layer; the tag is the node's and the
//     item's) ------------------------------------------------------------------------------
constexpr int kHamOnTag = CageConstants::kCameraHamOnTag;
constexpr int kPageOnTag = 2027;
constexpr int kWholeOnTag = 2028;
constexpr int kHamOffTag = 2029;
constexpr int kPageOffTag = CageConstants::kCameraPageOffTag;
constexpr int kWholeOffTag = CageConstants::kCameraWholeOffTag;
constexpr int kControlZ = 100001;

// --- Frames and markers ---------------------------------------------------------------------
constexpr int kWholeFrameTag = 2032;  // also the whole-cage shutter's tag
constexpr int kPageFrameTag = 2033;   // also the page shutter's tag
constexpr int kFrameZ = 95000;
constexpr int kTargetLayerTag = CageConstants::kCameraTargetLayerTag;  // the markers layer in the cage, the frame layer on the
                                       // button layer, and the hamster shot's capture tag
constexpr int kTargetLayerZ = 95000;
constexpr int kTargetFrameZ = 1;
constexpr int kMarkerOpacity = 224;
// The crop frame's border is not in the picture.
constexpr float kTargetFrameBorder = 8.0f;

// --- Layout ---------------------------------------------------------------------------------
constexpr float kControlMargin = 10.0f;
constexpr float kShutterLowering = 106.0f;  // the shutter is centred at (W/2, (H − 106)/2 + 24)
constexpr float kShutterRaise = 24.0f;

// --- Shots ----------------------------------------------------------------------------------
constexpr int kPhotosPerHamster = 50;
// A pending shot waits this many frames (popup 12 is on screen by then).
constexpr int kShotWaitFrames = 2;
constexpr const char* kPagePhotoFormat = "screenshot_%s.png";
constexpr const char* kWholePhotoFormat = "screenshot_full_%s.png";
constexpr const char* kHamsterPhotoFormat = "%d_screenshot_%s.png";
constexpr const char* kHamsterPhotoRetryFormat = "%d_screenshot_%s_%d.png";

// --- Pictures -------------------------------------------------------------------------------
constexpr const char* kHamOnPicture = "Menu/menu_btn_camera_ham_on.png";
constexpr const char* kHamOffPicture = "Menu/menu_btn_camera_ham_off.png";
constexpr const char* kPageOnPicture = "Menu/menu_btn_camera_cage_on.png";
constexpr const char* kPageOffPicture = "Menu/menu_btn_camera_cage_off.png";
constexpr const char* kWholeOnPicture = "Menu/menu_btn_camera_cage_all_on.png";
constexpr const char* kWholeOffPicture = "Menu/menu_btn_camera_cage_all_off.png";
constexpr const char* kMarkerPicture = "Menu/camera_target.png";
constexpr const char* kTargetFramePicture = "Menu/camera_area.png";
constexpr const char* kShotFramePicture = "Menu/camera_area_all.png";
constexpr const char* kShutterPicture = "Menu/camera_all_tap.png";

}  // namespace CameraConstants
