/*
 * Moves an inner container inside a clipped view by finger, by timed scroll or by glide. Apart
 * from copying, position changes made here go through moveInnerContainerTo, which clamps, calls
 * the hook and reports SCROLLING. Touches arrive at the view's own onTouch methods or through
 * interceptTouchEvent from a widget inside; both lead to handlePress, handleMove and
 * handleRelease, which follow one touch at a time. Timed scrolls and glides share step, one
 * schedule key and autoScrolling_, so starting either, or pressing, stops the one running. init
 * has to run first, because it creates inner_.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/NodeCloner.h"
#include "engine/ui/UiConstants.h"

namespace engine {
namespace ui {
namespace {

// One key for both kinds of movement, so stopAutoScroll can unschedule whichever is running.
const char* const kStepKey = "__scroll_view_step";

// Maps 0 to 0 and 1 to 1, fast at first: halfway through the time, 0.5 gives 1 - 0.125 = 0.875 of
// the way.
float easeOutCubic(float t) {
    const float inverse = 1.0f - t;
    return 1.0f - inverse * inverse * inverse;
}

}  // namespace

RefPtr<ScrollView> ScrollView::create() {
    RefPtr<ScrollView> view(new ScrollView());
    return view->init() ? view : nullptr;
}

ScrollView::ScrollView() : scrollThreshold_(kDefaultScrollThreshold) {}

bool ScrollView::init() {
    if (!Layout::init()) {
        return false;
    }
    inner_ = Layout::create();
    // Calls the Node version by name: this class's own addChild would try to put inner_ into
    // itself.
    Node::addChild(inner_, 1, Node::INVALID_TAG);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// --- Direction and content --------------------------------------------------------------------

void ScrollView::setDirection(Direction direction) {
    // The direction filters drags and glides only. Moves from code may still use both axes, since
    // clampPosition does not look at it.
    direction_ = direction;
    moveInnerContainerTo(inner_->getPosition());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    // Copied before the resize, because the shift below needs the earlier height.
    const Size old = inner_->getContentSize();
    inner_->setContentSize(fitted);
    // Grow or shrink below the top edge, so the part shown at the top stays.
    const Vec2 position = inner_->getPosition();
    // In a view 100 high, content 300 high showing its top sits at y = -200. Growing it to 500
    // gives -200 + 300 - 500 = -400, which is again the top.
    moveInnerContainerTo(Vec2(position.x, position.y + old.height - fitted.height));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { moveInnerContainerTo(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// A view 100 high with content 300 high gives -200. The cap at 0 keeps the low end from passing
// the high end when the content is smaller than the view.
Vec2 ScrollView::getMinInnerPosition() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width),
                std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::getMaxInnerPosition() const { return Vec2::ZERO; }

Vec2 ScrollView::clampPosition(const Vec2& position) const {
    const Vec2 low = getMinInnerPosition();
    const Vec2 high = getMaxInnerPosition();
    return Vec2(std::min(high.x, std::max(low.x, position.x)),
                std::min(high.y, std::max(low.y, position.y)));
}

// With NONE a touch still becomes a drag and its events are sent, but the content stays put.
Vec2 ScrollView::alongDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::VERTICAL:
            return Vec2(0.0f, delta.y);
        case Direction::HORIZONTAL:
            return Vec2(delta.x, 0.0f);
        case Direction::BOTH:
            return delta;
        case Direction::NONE:
            break;
    }
    return Vec2::ZERO;
}

void ScrollView::moveInnerContainerTo(const Vec2& position) {
    const Vec2 clamped = clampPosition(position);
    // Pushing against an edge ends here, so neither the hook nor SCROLLING comes without a real
    // change of position.
    if (clamped == inner_->getPosition()) {
        return;
    }
    inner_->setPosition(clamped);
    onInnerContainerMoved();
    dispatchEvent(EventType::SCROLLING);
}

void ScrollView::dispatchEvent(EventType type) {
    if (callback_) {
        // The listener may release the view or install another listener, so both the view and the
        // function being run are held until it returns.
        RefPtr<ScrollView> hold(this);
        ccScrollViewCallback callback = callback_;
        callback(this, type);
    }
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // The size can change before init has created inner_. Afterwards, passing the content its own
    // size again widens it to the new view where needed and clamps its position.
    if (inner_) {
        setInnerContainerSize(inner_->getContentSize());
    }
}

// --- Moving the content from code -------------------------------------------------------------

void ScrollView::jumpToTop() {
    // Otherwise the next step of a running scroll would move the content away again.
    stopAutoScroll();
    moveInnerContainerTo(Vec2(inner_->getPositionX(), getMinInnerPosition().y));
}

void ScrollView::jumpToBottom() {
    stopAutoScroll();
    moveInnerContainerTo(Vec2(inner_->getPositionX(), 0.0f));
}

void ScrollView::jumpToLeft() {
    stopAutoScroll();
    moveInnerContainerTo(Vec2(0.0f, inner_->getPositionY()));
}

void ScrollView::jumpToRight() {
    stopAutoScroll();
    moveInnerContainerTo(Vec2(getMinInnerPosition().x, inner_->getPositionY()));
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    const float low = getMinInnerPosition().y;
    // Vertical percentages run from low up to 0: with low = -200, 25 gives -200 + 50 = -150.
    // Values outside 0 to 100 end at an edge through the clamp.
    moveInnerContainerTo(Vec2(inner_->getPositionX(), low - low * percent / 100.0f));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    const float low = getMinInnerPosition().x;
    // Left is 0 and right is low, so here 25 percent of low = -200 is simply -50.
    moveInnerContainerTo(Vec2(low * percent / 100.0f, inner_->getPositionY()));
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    // The target is worked out once, at the call, and the other axis keeps its present position.
    startAutoScroll(Vec2(inner_->getPositionX(), getMinInnerPosition().y), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), 0.0f), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll(Vec2(0.0f, inner_->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll(Vec2(getMinInnerPosition().x, inner_->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float low = getMinInnerPosition().y;
    startAutoScroll(Vec2(inner_->getPositionX(), low - low * percent / 100.0f), seconds,
                    attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const float low = getMinInnerPosition().x;
    startAutoScroll(Vec2(low * percent / 100.0f, inner_->getPositionY()), seconds, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    // Also clears gliding_, without which step would take the glide branch and ignore the target.
    stopAutoScroll();
    autoStart_ = inner_->getPosition();
    // Clamped now, so that the easing runs over a distance the content can really cover.
    autoTarget_ = clampPosition(target);
    autoDuration_ = std::max(0.0f, seconds);
    autoElapsed_ = 0.0f;
    autoAttenuated_ = attenuated;
    autoScrolling_ = true;
    if (autoDuration_ <= 0.0f) {
        // Nothing is scheduled for zero or negative seconds: the move and its end events happen
        // before this call returns.
        step(0.0f);
        return;
    }
    schedule([this](float delta) { step(delta); }, kStepKey);
}

void ScrollView::startInertia() {
    if (!inertiaEnabled_ || samples_.size() < 2) {
        return;
    }
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    const double span = last.time - first.time;
    // Times from now() advance by whole frames, so a flick inside one frame has a span of 0 and
    // would divide by zero below.
    if (span <= 0.0) {
        return;
    }
    // Average speed over the samples kept: 40 units in 0.05 seconds is 800 per second. Movement
    // across the direction is dropped first, so it cannot help to reach the minimum speed.
    const Vec2 velocity =
        alongDirection((last.location - first.location) / static_cast<float>(span));
    if (velocity.length() < kInertiaMinimumSpeed) {
        return;
    }
    stopAutoScroll();
    glideVelocity_ = velocity;
    gliding_ = true;
    autoScrolling_ = true;
    schedule([this](float delta) { step(delta); }, kStepKey);
}

// Sends no end event; a scroll that is interrupted just stops, and step alone reports one that ran
// to its end.
void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) {
        return;
    }
    autoScrolling_ = false;
    gliding_ = false;
    unschedule(kStepKey);
}

void ScrollView::step(float delta) {
    // Listeners called during the move may release the view, and its members are still used
    // afterwards.
    RefPtr<ScrollView> hold(this);
    bool finished = false;
    if (gliding_) {
        const Vec2 before = inner_->getPosition();
        moveInnerContainerTo(before + glideVelocity_ * delta);
        // Raising the factor to the elapsed time makes the slowdown independent of frame rate: two
        // steps of 0.01 slow the glide as much as one of 0.02.
        glideVelocity_ *= std::pow(kInertiaFrictionPerSecond, delta);
        // At an edge, or too slow to notice: done.
        finished =
            inner_->getPosition() == before || glideVelocity_.length() < kInertiaMinimumSpeed;
    } else {
        autoElapsed_ += delta;
        // Capped at 1, so a long last frame lands on the target and not beyond it.
        const float t = autoDuration_ > 0.0f ? std::min(1.0f, autoElapsed_ / autoDuration_) : 1.0f;
        const float eased = autoAttenuated_ ? easeOutCubic(t) : t;
        // From 0 to -200 over 0.5 seconds, attenuated, 0.25 seconds in: t = 0.5, eased = 0.875,
        // position -175.
        moveInnerContainerTo(autoStart_ + (autoTarget_ - autoStart_) * eased);
        finished = t >= 1.0f;
    }
    if (finished) {
        // Stopped before the hook and the event, so that either may start a new scroll without it
        // being cancelled here.
        stopAutoScroll();
        onAutoScrollEnded();
        dispatchEvent(EventType::AUTOSCROLL_ENDED);
    }
}

void ScrollView::onExit() {
    stopAutoScroll();
    // With the touch forgotten, later moves or a release of it fail the tracks test and are
    // ignored.
    trackedTouch_ = nullptr;
    pressedSender_ = nullptr;
    dragging_ = false;
    Layout::onExit();
}

// --- Touches ----------------------------------------------------------------------------------

double ScrollView::now() const {
    const Director* director = Director::getInstance();
    // Frame count times frame interval: frame 120 at 1/60 second is 2 seconds. Touches within one
    // frame share the same time.
    return static_cast<double>(director->getTotalFrames()) * director->getAnimationInterval();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A widget inside already showed this touch to the view.
    if (tracks(touch)) {
        // Claiming it here as well would run handlePress a second time and clear pressedSender_.
        return false;
    }
    if (!Layout::onTouchBegan(touch, event)) {
        return false;
    }
    handlePress(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleMove(touch, this);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleRelease(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    // A cancelled touch is let go like a lifted finger, so a drag still ends in SCROLLING_ENDED
    // and onRelease.
    handleRelease(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // handleMove and handleRelease can run listeners that release the view, and the call to Layout
    // still follows.
    RefPtr<ScrollView> hold(this);
    if (!isTouchEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::BEGAN:
            if (isEnabled() && isVisibleInTree()) {
                handlePress(touch);
                // Set after handlePress, which resets it.
                pressedSender_ = sender;
            }
            break;
        case TouchEventType::MOVED:
            handleMove(touch, sender);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            handleRelease(touch);
            break;
    }
    Layout::interceptTouchEvent(type, sender, touch);
}

void ScrollView::handlePress(Touch* touch) {
    // Pressing catches content that is still moving.
    stopAutoScroll();
    trackedTouch_ = touch;
    pressedSender_ = nullptr;
    dragging_ = false;
    beganLocation_ = touch->getLocation();
    lastLocation_ = beganLocation_;
    samples_.clear();
    samples_.push_back(Sample{now(), beganLocation_});
    onPress(touch);
}

void ScrollView::handleMove(Touch* touch, Widget* sender) {
    if (!tracks(touch)) {
        return;
    }
    const Vec2 location = touch->getLocation();
    if (!dragging_) {
        const Vec2 moved = location - beganLocation_;
        // Each axis is tested alone: with a threshold of 10, a move of (9, 9) is still a tap,
        // while (0, 11) starts a drag.
        if (std::fabs(moved.x) <= scrollThreshold_ && std::fabs(moved.y) <= scrollThreshold_) {
            return;
        }
        // Set first, so that the hook and the listeners below already see isDragging() as true.
        dragging_ = true;
        // The touch is the view's now: the widget it began on is not clicked.
        if (pressedSender_ && pressedSender_.get() != this) {
            pressedSender_->cancelPress();
        }
        // Moves that reach the view directly name the view itself as sender; it is skipped here
        // because its own press is cancelled just below.
        if (sender && sender != this) {
            sender->cancelPress();
        }
        cancelPress();
        onDragStarted();
        dispatchEvent(EventType::SCROLLING_BEGAN);
    }
    // lastLocation_ stays at the starting point while the touch is a tap, so the first drag step
    // includes the distance covered within the threshold.
    const Vec2 delta = alongDirection(location - lastLocation_);
    lastLocation_ = location;
    // Travel past an edge is not stored up: after the finger overshoots by 30, moving back 10
    // moves the content 10 at once.
    moveInnerContainerTo(inner_->getPosition() + delta);
    const double time = now();
    samples_.push_back(Sample{time, location});
    // Drops old samples so the glide speed reflects the latest movement, but keeps two, the least
    // startInertia can measure.
    while (samples_.size() > 2 && time - samples_.front().time > kInertiaSampleSeconds) {
        samples_.pop_front();
    }
}

void ScrollView::handleRelease(Touch* touch) {
    if (!tracks(touch)) {
        return;
    }
    // trackedTouch_ may be the last reference to the touch, which onRelease still receives.
    RefPtr<Touch> hold(touch);
    const bool dragged = dragging_;
    trackedTouch_ = nullptr;
    pressedSender_ = nullptr;
    // Cleared before the event and onRelease, so neither finds the view still dragging; the
    // earlier state is passed on as dragged.
    dragging_ = false;
    if (dragged) {
        dispatchEvent(EventType::SCROLLING_ENDED);
    }
    onRelease(touch, dragged);
}

void ScrollView::onRelease(Touch* touch, bool dragged) {
    if (dragged) {
        startInertia();
    }
}

// --- Children ---------------------------------------------------------------------------------

void ScrollView::addChild(RefPtr<Node> child, int localZOrder, int tag) {
    inner_->addChild(std::move(child), localZOrder, tag);
}

void ScrollView::addChild(RefPtr<Node> child, int localZOrder, const std::string& name) {
    inner_->addChild(std::move(child), localZOrder, name);
}

// Callers see the content directly; inner_ itself is not listed, so a search such as NodeLookup's
// steps over it.
const std::vector<RefPtr<Node>>& ScrollView::getChildren() const { return inner_->getChildren(); }

Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == inner_.get()) {
        inner_->removeChild(child, cleanup);
    } else {
        // Takes null and nodes whose parent is not the inner container.
        Node::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

// --- Copies -----------------------------------------------------------------------------------

RefPtr<Widget> ScrollView::createCloneInstance() const { return create(); }

void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) {
        return;
    }
    // The fields are set directly, so copying moves nothing and sends no event. The listener is
    // not copied.
    direction_ = view->direction_;
    scrollThreshold_ = view->scrollThreshold_;
    inertiaEnabled_ = view->inertiaEnabled_;
    NodeCloner::copyNodeProperties(view->inner_.get(), inner_.get());
}

void ScrollView::copyClonedWidgetChildren(const Widget* model) {
    Layout::copyClonedWidgetChildren(model);
    if (const auto* view = dynamic_cast<const ScrollView*>(model)) {
        // Size and position are written straight to inner_, past the clamp and without a SCROLLING
        // event.
        inner_->setContentSize(view->getInnerContainerSize());
        inner_->setPosition(view->getInnerContainerPosition());
    }
}

}  // namespace ui
}  // namespace engine
