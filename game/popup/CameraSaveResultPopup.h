#pragma once

#include <functional>
#include <string>

#include "game/platform/NativeObserver.h"
#include "game/popup/CameraPhotoPopup.h"

// The photo is kept (popup 16): the photo with a bar of share buttons (Facebook, Instagram,
// LINE, Twitter with the day's bonus badge) once the tutorial is over. Closing it hands back
// to the camera (`onClosed`) and is an occasion for the review prompt.
class CameraSaveResultPopup : public CameraPhotoPopup, public NativeObserver {
public:
    using Closed = std::function<void()>;

    // Share buttons (their node tags on the share bar).
    enum ShareButton { SHARE_FACEBOOK = 1, SHARE_INSTAGRAM, SHARE_LINE, SHARE_TWITTER };
    static constexpr int kShareBarTag = 820;
    static constexpr int kTwitterBonusTag = 821;

    static int _tag;
    static std::string str_param;
    static int int_param;

    static engine::RefPtr<CameraSaveResultPopup> create(int popupNo, int bodyHeight,
                                                        const std::string& message,
                                                        const std::string& photoPath,
                                                        engine::Node* target,
                                                        Closed onClosed = nullptr);

    void onFacebookBtn(engine::Ref* sender);
    void onInstagramBtn(engine::Ref* sender);
    void onLineBtn(engine::Ref* sender);
    void onTwitterBtn(engine::Ref* sender);
    void onCancelBtn(engine::Ref* sender);
    // A completed tweet takes the bonus badge away.
    void onSNSComplete(_snsType type, int requestCode) override;

    void exec() override;
    void onEnter() override;
    void onExit() override;

    engine::Node* getShareBar() const;
    engine::Node* getTwitterBonus() const;

protected:
    CameraSaveResultPopup() = default;

private:
    bool initWithPhoto(int popupNo, int bodyHeight, const std::string& message,
                       const std::string& photoPath, engine::Node* target, Closed onClosed);
    void createShareBar();

    Closed onClosed_;
};
