/*
 * Maps frame pixels to design points and turns raw input into events for the dispatcher. A change
 * of frame size, design size or policy ends in updateScale(), which derives the scales and
 * viewport that both conversions read. Pixel touches are converted first and then join design-unit
 * input in dispatchTouch(), which holds one Touch per id from its start until it ends or is
 * cancelled.
 */
#include "engine/scene/GLView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/InputObserver.h"
#include "engine/scene/Touch.h"

namespace engine {
namespace {

const Size kDefaultFrameSize(640.0f, 960.0f);

}  // namespace

RefPtr<GLView> GLView::create(const std::string& viewName) {
    return createWithFrameSize(viewName, kDefaultFrameSize);
}

RefPtr<GLView> GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
    return RefPtr<GLView>(new GLView(viewName, frameSize));
}

GLView::GLView(const std::string& viewName, const Size& frameSize)
    : viewName_(viewName), frameSize_(frameSize), designSize_(frameSize) {
    updateScale();
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Written as a negated comparison so that NaN is rejected too; `width <= 0` would let it
    // through.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        log("GLView::setDesignResolutionSize: %.1f x %.1f is not a size; unchanged", width, height);
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

// For a 640 x 1136 frame and a 640 x 960 design the raw scales are 1 and about 1.183. SHOW_ALL
// takes 1 and centres a 640 x 960 viewport at y = 88; NO_BORDER takes 1.183, and the viewport
// starts about 58.7 pixels left of the frame.
void GLView::updateScale() {
    if (!(frameSize_.width > 0.0f) || !(frameSize_.height > 0.0f) || !(designSize_.width > 0.0f) ||
        !(designSize_.height > 0.0f)) {
        // Unit scales keep the conversions from dividing by zero while either size is empty.
        scaleX_ = scaleY_ = 1.0f;
        viewport_ = Rect(Vec2::ZERO, frameSize_);
        return;
    }
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::EXACT_FIT:
            break;
        case ResolutionPolicy::NO_BORDER:
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::SHOW_ALL:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            // Overwrites the requested design width so that the area fills the frame: a 960 x 640
            // design in a 1136 x 640 frame becomes 1136 x 640 at scale 1.
            designSize_.width = frameSize_.width / scaleX_;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            designSize_.height = frameSize_.height / scaleY_;
            break;
    }
    const float width = designSize_.width * scaleX_;
    const float height = designSize_.height * scaleY_;
    viewport_ =
        Rect((frameSize_.width - width) / 2.0f, (frameSize_.height - height) / 2.0f, width, height);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    }
    return designSize_;
}

// Half of the design area's overflow is cut on each side. In the NO_BORDER example at
// updateScale(), about 540.8 of 640 points are visible across, so the origin is at x = 49.6.
Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        return Vec2((designSize_.width - visible.width) / 2.0f,
                    (designSize_.height - visible.height) / 2.0f);
    }
    return Vec2::ZERO;
}

// Frame y runs down and design y runs up, so y is flipped before the viewport offset comes off.
// With SHOW_ALL as at updateScale(), pixel (320, 88) is 1048 from the bottom and becomes (320,
// 960), the design's top edge. Points in the border fall outside the design area; nothing is
// clamped.
Vec2 GLView::convertToDesign(const Vec2& framePoint) const {
    const float fromBottom = frameSize_.height - framePoint.y;
    return Vec2((framePoint.x - viewport_.origin.x) / scaleX_,
                (fromBottom - viewport_.origin.y) / scaleY_);
}

Vec2 GLView::convertToFrame(const Vec2& designPoint) const {
    const float fromBottom = designPoint.y * scaleY_ + viewport_.origin.y;
    return Vec2(designPoint.x * scaleX_ + viewport_.origin.x, frameSize_.height - fromBottom);
}

void GLView::handleTouchBegan(int id, float frameX, float frameY) {
    dispatchTouch(EventTouch::EventCode::BEGAN, id, convertToDesign(Vec2(frameX, frameY)));
}

void GLView::handleTouchMoved(int id, float frameX, float frameY) {
    dispatchTouch(EventTouch::EventCode::MOVED, id, convertToDesign(Vec2(frameX, frameY)));
}

void GLView::handleTouchEnded(int id, float frameX, float frameY) {
    dispatchTouch(EventTouch::EventCode::ENDED, id, convertToDesign(Vec2(frameX, frameY)));
}

void GLView::handleTouchCancelled(int id, float frameX, float frameY) {
    dispatchTouch(EventTouch::EventCode::CANCELLED, id, convertToDesign(Vec2(frameX, frameY)));
}

void GLView::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& designPoint) {
    // Told before the id lookup, so the observer also hears moves and ends that are dropped below.
    if (InputObserver* observer = InputObserver::getObserver()) {
        observer->onTouch(code, id, designPoint);
    }
    RefPtr<Touch> touch;
    if (code == EventTouch::EventCode::BEGAN) {
        touch = Touch::create(id, designPoint);
        touches_[id] = touch;
    } else {
        auto it = touches_.find(id);
        if (it == touches_.end()) {
            return;  // a move or end without a start (the start fell into a transition)
        }
        touch = it->second;
        touch->moveTo(designPoint);
        // The local `touch` still holds a reference after the erase, so the raw pointer given to
        // the event stays valid during the dispatch.
        if (code != EventTouch::EventCode::MOVED) {
            touches_.erase(it);
        }
    }
    EventTouch event(code, {touch.get()});
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::dispatchKey(EventKeyboard::KeyCode key, bool pressed) {
    if (InputObserver* observer = InputObserver::getObserver()) {
        observer->onKey(key, pressed);
    }
    EventKeyboard event(key, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace engine
