/*
 * Turns raw touches into highlights, callbacks and clicks, and keeps a widget's look, size and
 * copies in step. onTouchBegan accepts a touch after checking visibility, enabling and clipping;
 * its stages go to the widgets above before the widget's own callback, so an ancestor can call
 * cancelPress and take the click away. highlighted_, bright_ and brightStyle_ together choose the
 * look. Size changes end in onSizeChanged, where a derived widget can adapt, and clone makes an
 * instance, then copies properties, then children.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeCloner.h"

namespace engine {
namespace ui {

RefPtr<Widget> Widget::create() {
    RefPtr<Widget> widget(new Widget());
    return widget->init() ? widget : nullptr;
}

Widget::Widget() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Widget::~Widget() = default;

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setBright(true);
    return true;
}

// --- Touches ----------------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(touchListener_.get());
        touchListener_ = nullptr;
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    // A value set while touches were off is stored only in swallowTouches_, so the new listener
    // gets it here.
    touchListener_->setSwallowTouches(swallowTouches_);
    // The dispatcher forgets the listener when this node goes, so `this` stays valid.
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    touchListener_->onTouchMoved = [this](Touch* touch, Event* event) {
        onTouchMoved(touch, event);
    };
    touchListener_->onTouchEnded = [this](Touch* touch, Event* event) {
        onTouchEnded(touch, event);
    };
    touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) {
        onTouchCancelled(touch, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (touchListener_) {
        touchListener_->setSwallowTouches(swallow);
    }
}

void Widget::addTouchEventListener(ccWidgetTouchCallback callback) {
    touchCallback_ = std::move(callback);
}

void Widget::addClickEventListener(ccWidgetClickCallback callback) {
    clickCallback_ = std::move(callback);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // Testing in the widget's own space lets a moved, scaled or turned widget be compared with an
    // upright box from (0, 0) to its size.
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

// Checks the clipping layouts all the way up, not just the nearest: a button scrolled out of its
// panel still contains the point but must not take a touch there.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(node);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent()) {
        if (!parent->isEnabled()) {
            return false;
        }
    }
    return true;
}

// Plain nodes in between are skipped, so the result is the nearest ancestor that is a widget.
Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!isVisibleInTree() || !isEnabled() || !isAncestorsEnabled()) {
        return false;
    }
    const Vec2& point = touch->getLocation();
    if (!hitTest(point) || !isClippingParentContainsPoint(point)) {
        return false;
    }
    // Callbacks may remove the widget from its parent; this reference keeps it alive until the
    // method returns.
    RefPtr<Widget> hold(this);
    touchBeganPosition_ = point;
    touchMovePosition_ = point;
    // Reset before the ancestors are told, since one of them may cancel the press at once.
    pressCancelled_ = false;
    setHighlighted(true);
    if (propagateTouchEvents_) {
        propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    }
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> hold(this);
    touchMovePosition_ = touch->getLocation();
    // The highlight goes out when the finger leaves and comes back when it returns, unless the
    // press was cancelled.
    if (!pressCancelled_) {
        setHighlighted(hitTest(touchMovePosition_));
    }
    if (propagateTouchEvents_) {
        propagateTouchEvent(TouchEventType::MOVED, this, touch);
    }
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> hold(this);
    touchEndPosition_ = touch->getLocation();
    if (propagateTouchEvents_) {
        propagateTouchEvent(TouchEventType::ENDED, this, touch);
    }
    // Worked out after the ancestors were told, as they may cancel the press, and before the
    // highlight is cleared, as it reads highlighted_. A press lifted outside the widget ends in
    // cancelUpEvent.
    const bool clicked = highlighted_ && !pressCancelled_ && hitTest(touchEndPosition_);
    setHighlighted(false);
    if (clicked) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> hold(this);
    touchEndPosition_ = touch->getLocation();
    setHighlighted(false);
    if (propagateTouchEvents_) {
        propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    }
    cancelUpEvent();
}

// Lasts until the next touch begins: later moves do not light the widget again, and lifting the
// finger gives no click.
void Widget::cancelPress() {
    pressCancelled_ = true;
    setHighlighted(false);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // Hands the event up one widget at a time with the first sender unchanged, until no widget is
    // above.
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::pushDownEvent() {
    if (touchCallback_) {
        RefPtr<Widget> hold(this);
        touchCallback_(this, TouchEventType::BEGAN);
    }
}

void Widget::moveEvent() {
    if (touchCallback_) {
        RefPtr<Widget> hold(this);
        touchCallback_(this, TouchEventType::MOVED);
    }
}

void Widget::releaseUpEvent() {
    RefPtr<Widget> hold(this);
    // The touch callback may replace the click callback; the click heard is the one set now.
    ccWidgetClickCallback click = clickCallback_;
    if (touchCallback_) {
        // The copy runs, so a callback that replaces touchCallback_ does not destroy the function
        // being executed.
        ccWidgetTouchCallback callback = touchCallback_;
        callback(this, TouchEventType::ENDED);
    }
    if (click) {
        click(this);
    }
}

void Widget::cancelUpEvent() {
    if (touchCallback_) {
        RefPtr<Widget> hold(this);
        ccWidgetTouchCallback callback = touchCallback_;
        callback(this, TouchEventType::CANCELED);
    }
}

// --- State ------------------------------------------------------------------------------------

void Widget::setEnabled(bool enabled) {
    // Disabling also dulls the look, whereas setBright alone changes the look and leaves the
    // widget touchable.
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    if (!bright) {
        brightStyle_ = BrightStyle::NONE;
    } else {
        // highlighted_ is kept up even while the widget is dull, so one made bright during a press
        // shows as pressed.
        brightStyle_ = highlighted_ ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL;
    }
    applyBrightStyle();
}

// A style set while bright_ is false is stored, but the disabled look stays.
void Widget::setBrightStyle(BrightStyle style) {
    brightStyle_ = style;
    applyBrightStyle();
}

void Widget::applyBrightStyle() {
    if (!bright_) {
        onPressStateChangedToDisabled();
    } else if (brightStyle_ == BrightStyle::HIGHLIGHT) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Widget::setHighlighted(bool highlighted) {
    // Moves call this again and again; the look is applied only on a change.
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    if (bright_) {
        brightStyle_ = highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL;
    }
    applyBrightStyle();
}

// --- Size -------------------------------------------------------------------------------------

void Widget::setContentSize(const Size& size) {
    // Remembered even when not used: if 200 by 50 is set on a widget that follows its 80 by 30
    // picture, it stays 80 by 30, and ignoreContentAdaptWithSize(false) brings back 200 by 50.
    customSize_ = size;
    Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

void Widget::updateContentSizeWithTextureSize(const Size& size) {
    Node::setContentSize(ignoreSize_ ? size : customSize_);
    onSizeChanged();
}

void Widget::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    onDisplayedColorChanged();
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    onDisplayedColorChanged();
}

// --- Copies -----------------------------------------------------------------------------------

RefPtr<Widget> Widget::clone() const {
    RefPtr<Widget> copy = createCloneInstance();
    if (!copy) {
        log("Widget::clone: the widget \"%s\" could not be copied", getName().c_str());
        return nullptr;
    }
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

RefPtr<Widget> Widget::createCloneInstance() const { return create(); }

void Widget::copyProperties(const Widget* model) {
    // Set directly, as ignoreContentAdaptWithSize would already resize the copy; the sizes are
    // settled further down.
    ignoreSize_ = model->ignoreSize_;
    NodeCloner::copyNodeProperties(model, this);
    copySpecialProperties(model);
    // The kind's own properties may have sized the widget by its picture; the model's sizes win.
    customSize_ = model->customSize_;
    Node::setContentSize(model->getContentSize());
    onSizeChanged();
    setSwallowTouches(model->swallowTouches_);
    propagateTouchEvents_ = model->propagateTouchEvents_;
    setTouchEnabled(model->touchEnabled_);
    // Written without setEnabled, which would make the look follow the flag; a model that is
    // enabled but dull keeps that mix.
    enabled_ = model->enabled_;
    setBright(model->bright_);
}

void Widget::copyClonedWidgetChildren(const Widget* model) {
    NodeCloner::cloneChildren(model, this);
}

}  // namespace ui
}  // namespace engine
