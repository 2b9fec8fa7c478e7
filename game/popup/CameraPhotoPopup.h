#pragma once

#include <string>

#include "game/popup/ModalLayer.h"

// A popup of the camera about one photo just taken: it holds the photo's path and the node
// the camera hid for it, stands one above where it was added, and once the tutorial is over
// sits lowered over the rectangle ad, which shows while the popup is on screen.
class CameraPhotoPopup : public ModalLayer {
public:
    void remove() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    const std::string& getPhotoPath() const { return photoPath_; }

protected:
    CameraPhotoPopup() = default;
    // The frame as ModalLayer's, then the window lowered over the rectangle ad.
    bool initWithPhoto(int popupNo, int bodyHeight, Callback closeCallback, bool withCloseButton,
                       const std::string& photoPath, engine::Node* target);
    int getPopupNo() const { return popupNo_; }
    engine::Node* getTarget() const { return target_.get(); }

private:
    int popupNo_ = 0;
    std::string photoPath_;
    engine::RefPtr<engine::Node> target_;
    bool withRectangleAd_ = false;
};
