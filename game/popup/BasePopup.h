#pragma once

#include "engine/base/Size.h"
#include "engine/ui/Layout.h"
#include "game/popup/IPopup.h"

// The base of the shop and item dialogs: a screen-wide layout that takes every touch, darkens
// what lies behind it and holds one content view (built by the subclass) in the middle, or
// above the rectangle ad. It is on the popup stack while it is in a scene.
class BasePopup : public engine::ui::Layout, public IPopup {
public:
    // The content view.
    virtual engine::RefPtr<engine::ui::Layout> popupView() = 0;
    virtual bool isOutAreaGray() { return true; }
    virtual bool isOutAreaCancelable() { return false; }
    virtual bool withRectangleAD() { return false; }
    // Builds the view and puts the popup into the running scene.
    void show() override;
    void dismiss() override;

    engine::Size getWinSize() const;
    // The content view once shown; null before.
    engine::ui::Layout* getView() const { return view_; }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    BasePopup() = default;
    ~BasePopup() override;
    // The button `name` below `layout`, if there is one, zooms when pressed and closes the
    // popup with the button sound; with `picture` it first shows that picture in every state.
    void bindCloseButton(engine::Node* layout, const char* name, const char* picture = nullptr);

private:
    engine::ui::Layout* view_ = nullptr;
};
