#pragma once

#include <string>

#include "engine/scene/Node.h"

class ModalLayer;

// What the two photo popups of the camera share: the photo on its white base, the first line
// of the message above the buttons, the window lowered over the rectangle ad once the
// tutorial is over, and the popups' names in the running scene.
class CameraPopupLayout {
public:
    static constexpr const char* kPhotoBase = "Popup/camera_img_base.png";
    static constexpr float kPhotoScale = 0.6f;
    // Heights above the bottom of the window's body, clear of the buttons along its bottom.
    static constexpr float kPhotoBaseY = 219.0f;
    static constexpr float kMessageY = 106.0f;
    static constexpr int kPhotoBaseTag = 810;
    static constexpr int kPhotoTag = 811;
    static constexpr int kMessageTag = 812;

    static bool isTutorialFinished();
    // Moves the window by (0, 50 − H/4) when the tutorial is finished; whether it did.
    static bool makeRoomForRectangleAd(ModalLayer* popup);
    // The base and the photo at 0.6 scale on it; the photo is read from `path` as it is.
    static void addPhoto(ModalLayer* popup, const std::string& path);
    static void addFirstMessageLine(ModalLayer* popup, const std::string& message);

    CameraPopupLayout() = delete;
};
