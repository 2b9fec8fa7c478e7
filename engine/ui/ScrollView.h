#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Touch.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

// A clipped window onto a larger inner container that the finger drags along the view's
// direction. Children added to the scroll view go into the inner container (and are found
// there by name and tag). The inner container is positioned by its bottom-left corner in the
// view: for a vertical view its y runs from (view height − inner height), the top shown, to 0,
// the bottom shown.
//
// A touch that begins on the view, or on a widget inside it that propagates its touches, is a
// tap until it moves farther than the scroll threshold along either axis from where it began;
// from then on it is a drag, the widget it began on loses its press (no click follows) and the
// content follows the finger. Letting go of a drag keeps the content gliding for a moment
// (inertia) unless that is turned off.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLLING,        // the inner container moved
        SCROLLING_BEGAN,  // a touch became a drag
        SCROLLING_ENDED,  // the finger let go of a drag
        AUTOSCROLL_ENDED  // a scroll to a place (or a glide) came to its end
    };
    using ccScrollViewCallback = std::function<void(Ref* sender, EventType type)>;

    static RefPtr<ScrollView> create();
    bool init() override;

    // --- Direction and content ------------------------------------------------------------
    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_.get(); }
    // At least the view's size. The top edge of the content stays where it is shown.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Kept within the range the content can be scrolled in.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // --- Moving the content from code -----------------------------------------------------
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 is the top (left), 100 the bottom (right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Over `seconds`; attenuated: slowing down towards the end.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    // A finger is dragging the content.
    bool isDragging() const { return dragging_; }

    // --- Touch tuning ---------------------------------------------------------------------
    void setScrollThreshold(float distance) { scrollThreshold_ = distance; }
    float getScrollThreshold() const { return scrollThreshold_; }
    void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
    void addEventListener(ccScrollViewCallback callback) { callback_ = std::move(callback); }

    // --- Children live in the inner container ---------------------------------------------
    using Node::addChild;
    void addChild(RefPtr<Node> child, int localZOrder, int tag) override;
    void addChild(RefPtr<Node> child, int localZOrder, const std::string& name) override;
    const std::vector<RefPtr<Node>>& getChildren() const override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ScrollView();

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onSizeChanged() override;
    void onExit() override;
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    // What kinds build on. A touch began on the view (or a widget in it).
    virtual void onPress(Touch* touch) {}
    // The touch went past the threshold and is now a drag.
    virtual void onDragStarted() {}
    // The touch ended; `dragged` when it had become a drag, else it was a tap.
    virtual void onRelease(Touch* touch, bool dragged);
    // The inner container moved.
    virtual void onInnerContainerMoved() {}
    // A scroll to a place (or a glide) came to its end.
    virtual void onAutoScrollEnded() {}

    // The lowest and highest position of the inner container.
    Vec2 getMinInnerPosition() const;
    Vec2 getMaxInnerPosition() const;
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    // Starts gliding on with the speed of the last part of the drag, if it was fast enough.
    void startInertia();
    // Moves the inner container (clamped) and tells whoever listens.
    void moveInnerContainerTo(const Vec2& position);
    void dispatchEvent(EventType type);
    bool tracks(const Touch* touch) const { return trackedTouch_.get() == touch; }
    const Vec2& getDragStartLocation() const { return beganLocation_; }

private:
    void handlePress(Touch* touch);
    void handleMove(Touch* touch, Widget* sender);
    void handleRelease(Touch* touch);
    void step(float delta);
    Vec2 clampPosition(const Vec2& position) const;
    Vec2 alongDirection(const Vec2& delta) const;
    double now() const;

    RefPtr<Layout> inner_;
    Direction direction_ = Direction::VERTICAL;
    float scrollThreshold_;
    bool inertiaEnabled_ = true;
    ccScrollViewCallback callback_;

    // The touch being followed.
    RefPtr<Touch> trackedTouch_;
    RefPtr<Widget> pressedSender_;
    bool dragging_ = false;
    Vec2 beganLocation_;
    Vec2 lastLocation_;
    struct Sample {
        double time;
        Vec2 location;
    };
    std::deque<Sample> samples_;

    // Moving on its own: towards a target, or gliding.
    bool autoScrolling_ = false;
    bool gliding_ = false;
    Vec2 autoStart_;
    Vec2 autoTarget_;
    float autoDuration_ = 0.0f;
    float autoElapsed_ = 0.0f;
    bool autoAttenuated_ = false;
    Vec2 glideVelocity_;
};

}  // namespace ui
}  // namespace engine
