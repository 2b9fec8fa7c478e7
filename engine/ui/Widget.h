#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/TextureResType.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

// The base of the widgets: a node that can take touches and tells listeners about them.
//
// A touch-enabled widget claims a touch that begins on it (hitTest, inside every clipping
// container above it, the widget and its ancestors visible and enabled) and, by default,
// swallows it. While pressed it is highlighted; it loses the highlight when the finger leaves
// it. Lifting the finger on a highlighted widget reports ENDED and a click; otherwise CANCELED.
// A widget that propagates touch events also shows them to the widgets above it
// (interceptTouchEvent), which is how a scroll container scrolls a drag that begins on a button
// inside it; when the container takes the drag over, the button's press is cancelled and no
// click follows.
//
// Positions of touches are in the design space of the scene (world points).
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    using TextureResType = ui::TextureResType;
    using ccWidgetTouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ccWidgetClickCallback = std::function<void(Ref* sender)>;

    static RefPtr<Widget> create();
    bool init() override;

    // --- Touches --------------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    void addTouchEventListener(ccWidgetTouchCallback callback);
    void addClickEventListener(ccWidgetClickCallback callback);

    // Whether a world point lies on the widget (its content rectangle).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping container above the widget shows the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // The current press became something else (a container's scroll): the widget is no longer
    // highlighted and the touch ends as CANCELED, without a click.
    void cancelPress();
    // Sees the touches of the widgets below that propagate them; passes them further up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // The nearest widget above this node, passing over plain nodes; null at the top.
    Widget* getWidgetParent() const;

    // --- State ----------------------------------------------------------------------------
    // A disabled widget takes no touches and, as every widget below it, is shown not bright.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Not bright: shown greyed (or with a disabled picture, where the widget has one).
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return brightStyle_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    // --- Size -----------------------------------------------------------------------------
    // While the widget ignores the size set, the size is kept for later and the widget keeps
    // the size of what it shows.
    void setContentSize(const Size& size) override;
    // Ignoring the size set means taking the size of what the widget shows (its picture or
    // text) and following it when that changes. Pictures and texts start so; containers and
    // edit boxes keep the size they are given.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    // The size last set, whether it is shown or ignored.
    const Size& getCustomSize() const { return customSize_; }
    // The size of what the widget shows, before any stretching.
    virtual Size getVirtualRendererSize() const { return customSize_; }

    // --- Copies ---------------------------------------------------------------------------
    // A deep copy of the widget and everything below it that shares no node with it. The copy
    // has the same look, names, tags and touch settings; listeners, callbacks, user data,
    // actions and schedules are the original's own and are not copied.
    RefPtr<Widget> clone() const;

protected:
    Widget();
    ~Widget() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // The look of the press states.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // The content size changed; the widget lays its pictures out again.
    virtual void onSizeChanged() {}
    // The displayed colour or opacity changed; the widget passes it to its pictures.
    virtual void onDisplayedColorChanged() {}

    // What the listeners hear.
    void pushDownEvent();
    void moveEvent();
    virtual void releaseUpEvent();
    void cancelUpEvent();
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // Copying: a new widget of the same kind, then what is special to the kind; then the
    // children (a container may place them elsewhere).
    virtual RefPtr<Widget> createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model) {}
    virtual void copyClonedWidgetChildren(const Widget* model);

    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

    // What the widget shows now has `size`; a widget that ignores the size set takes it.
    void updateContentSizeWithTextureSize(const Size& size);

    bool isVisibleInTree() const;
    bool isAncestorsEnabled() const;
    void applyBrightStyle();

private:
    void copyProperties(const Widget* model);

    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressCancelled_ = false;
    bool ignoreSize_ = false;
    Size customSize_;
    BrightStyle brightStyle_ = BrightStyle::NONE;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
};

}  // namespace ui
}  // namespace engine
