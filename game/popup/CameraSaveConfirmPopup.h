#pragma once

#include <functional>
#include <string>

#include "game/popup/CameraPhotoPopup.h"

// Keep this photo? (popup 15): the photo just taken of one hamster with yes and no. Yes adds
// it to the hamster's album and goes on to the kept-photo popup; no deletes the file. Either
// way the target node (the camera's crop frame) is shown again.
class CameraSaveConfirmPopup : public CameraPhotoPopup {
public:
    // What the camera hears of a kept photo: the kept-photo popup has been asked for, and it
    // has been closed.
    struct Kept {
        std::function<void()> shown;
        std::function<void()> closed;
    };

    // The popup number, the photo path and a spare number of the popup shown last.
    static int _tag;
    static std::string str_param;
    static int int_param;

    static engine::RefPtr<CameraSaveConfirmPopup> create(int popupNo, int bodyHeight,
                                                         const std::string& message,
                                                         const std::string& photoPath,
                                                         engine::Node* target, Kept kept = {});

    // The hamster a photo belongs to: the number before the first '_' of its file name.
    static int hamsterIdOfPhoto(const std::string& photoPath);

    void onSaveCameraTargetBtn(engine::Ref* sender);
    void onCancelBtn(engine::Ref* sender);

    void exec() override;

protected:
    CameraSaveConfirmPopup() = default;

private:
    bool initWithPhoto(int popupNo, int bodyHeight, const std::string& message,
                       const std::string& photoPath, engine::Node* target, Kept kept);
    void showTargetAgain();

    Kept kept_;
};
