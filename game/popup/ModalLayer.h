#pragma once

#include <functional>

#include "engine/base/Size.h"
#include "engine/scene/Layer.h"
#include "game/popup/IPopup.h"

namespace engine {
class Scale9Sprite;
}

// A dialog window over everything: a screen-wide colour layer (grey or clear) holding the
// three-piece frame (top, stretchable body, bottom) and optionally a close button; it swallows
// every touch that begins anywhere on the screen, so nothing below it reacts. It joins the
// popup stack when it is built and leaves it when it exits.
class ModalLayer : public engine::Layer, public IPopup {
public:
    using Callback = std::function<void(engine::Ref* sender)>;

    // Null when a frame picture cannot be read.
    static engine::RefPtr<ModalLayer> create(int bodyHeight, Callback closeCallback,
                                             bool withCloseButton, bool grayBackground);
    static engine::RefPtr<ModalLayer> create(int bodyHeight, Callback closeCallback);

    // The popup manager's hooks: put the popup on screen and take it off. Nothing here.
    virtual void exec() {}
    virtual void remove() {}
    void show() override { exec(); }
    void dismiss() override { remove(); }

    // --- Frame ----------------------------------------------------------------------------
    engine::Scale9Sprite* getFrameBody() const;
    // Moves the window: body, top, bottom and the close button's nodes.
    void addModalBaseLocalPos(float dx, float dy);
    const engine::Size& getTopSize() const { return topSize_; }
    const engine::Size& getBottomSize() const { return bottomSize_; }
    const engine::Size& getFrameSize() const { return frameSize_; }

    void setEnableCloseBtn(bool enabled) { closeButtonEnabled_ = enabled; }
    bool isEnableCloseBtn() const { return closeButtonEnabled_; }
    void menuCloseCallback(engine::Ref* sender);
    // Scheduled every half second; a hook that does nothing here.
    void IntervalTimerHandler(float delta);

    void onExit() override;

protected:
    ModalLayer() = default;
    ~ModalLayer() override;
    bool initWithParameters(int bodyHeight, Callback closeCallback, bool withCloseButton,
                            bool grayBackground);
    // What exec() and remove() do for the popups the manager shows: into the running scene
    // above everything, as popup `popupNo`; out of wherever that put it, even when a scene
    // change has begun since.
    void addToRunningScene(int popupNo);
    void removeFromScreen();

private:
    bool createFrame(engine::Node* background, int bodyHeight);
    bool createCloseButton(engine::Node* background);
    void swallowAllTouches();

    Callback closeCallback_;
    bool closeButtonEnabled_ = true;
    engine::Size topSize_;
    engine::Size bottomSize_;
    engine::Size frameSize_;
};
