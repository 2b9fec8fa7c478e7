/*
 * Sorts the claimed touches on the layout screen into drags and taps and reports them to
 * LayoutScene. install() hangs one listener on the screen's node; its callbacks lead to
 * onTouchBegan, which claims or declines the touch, then to onTouchMoved and onTouchEnded. These
 * share tapCandidate_, which is true from the claim until the first move beyond the slop or the
 * lift.
 */
#include "game/scene/layout/LayoutTouchHandler.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutScene.h"

LayoutTouchHandler::LayoutTouchHandler(LayoutScene* screen) : screen_(screen) {}

LayoutTouchHandler::~LayoutTouchHandler() { remove(); }

void LayoutTouchHandler::install() {
    if (listener_) {
        return;
    }
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBegan(touch);
    };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener_, screen_);
}

void LayoutTouchHandler::remove() {
    // Runs from the destructor too, when the director may be gone; listener_ is cleared either
    // way, so install() can register again.
    engine::Director* director = engine::Director::existingInstance();
    if (listener_ && director) {
        director->getEventDispatcher()->removeEventListener(listener_.get());
    }
    listener_ = nullptr;
}

bool LayoutTouchHandler::isWithinTapSlop(const engine::Vec2& point) const {
    // Exactly 20 points away still counts as a tap.
    return std::fabs(point.x - touchStart_.x) <= LayoutConstants::kTapSlop &&
           std::fabs(point.y - touchStart_.y) <= LayoutConstants::kTapSlop;
}

bool LayoutTouchHandler::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    if (screen_->isOnItemTable(point)) {
        screen_->setTableTouchPoint(point);
        // Declining means no move or end follows for this touch, so touchCount_ must not rise
        // here.
        return false;
    }
    touchStart_ = point;
    lastTouch_ = point;
    tapCandidate_ = true;
    ++touchCount_;
    return true;
}

void LayoutTouchHandler::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    if (tapCandidate_ && isWithinTapSlop(point)) {
        // Following the finger inside the slop keeps the cage from jumping when the drag starts:
        // from x 100 via 115 to 125 it moves by 10, not 25.
        lastTouch_ = point;
        return;
    }
    tapCandidate_ = false;
    const engine::Vec2 movement = point - lastTouch_;
    screen_->onMoveScreen(movement.x, movement.y);
    lastTouch_ = point;
}

void LayoutTouchHandler::onTouchEnded(engine::Touch* touch) {
    --touchCount_;
    if (tapCandidate_) {
        tapCandidate_ = false;
        screen_->onTapCage(touch->getLocation());
    }
}
