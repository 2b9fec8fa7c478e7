#pragma once

#include <string>

#include "game/popup/ModalLayer.h"
#include "game/popup/PopupConstants.h"

// The standard message box: a grey-backed window with up to three centred lines and the
// buttons of its type. The right button of a pair calls the OK callback, the left one the
// cancel callback; every button's item carries the popup number as its tag.
class CommonMessagePopup : public ModalLayer {
public:
    static engine::RefPtr<CommonMessagePopup> create(int type, int popupNo, int bodyHeight,
                                                     const std::string& message,
                                                     Callback okCallback, Callback cancelCallback,
                                                     bool withRectangleAd);
    static engine::RefPtr<CommonMessagePopup> create(int type, int popupNo, int bodyHeight,
                                                     const std::string& message,
                                                     Callback okCallback, Callback cancelCallback);

    // Into the running scene, above everything; out of it again.
    void exec() override;
    void remove() override;

    int getPopupNo() const { return popupNo_; }
    bool isWithRectangleAd() const { return withRectangleAd_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    CommonMessagePopup() = default;

private:
    bool initWithMessage(int type, int popupNo, int bodyHeight, const std::string& message,
                         Callback okCallback, Callback cancelCallback, bool withRectangleAd);
    void createButtons(int type, Callback okCallback, Callback cancelCallback);

    int popupNo_ = 0;
    bool withRectangleAd_ = false;
};
