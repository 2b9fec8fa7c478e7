/*
 * Sorts touches on the cage into taps, drags and touches on hamsters and calls the screen with the
 * result. The screen listener keeps the start point, the last point and the tap flag. The hamster
 * listeners add to one shared list, which a drag empties before a touch end can deliver it. As
 * nothing is swallowed, one touch can be both a tap on the cage and a touch on a hamster.
 */
#include "game/scene/cage/CageTouchHandler.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/CageConstants.h"
#include "game/util/NodeGeometry.h"

namespace {

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

CageTouchHandler::CageTouchHandler(MainScene* screen) : screen_(screen) {}

// The listeners' callbacks capture this, so they have to leave the dispatcher before the handler
// goes.
CageTouchHandler::~CageTouchHandler() { removeListeners(); }

void CageTouchHandler::installScreenListener() {
    // A second call keeps the first listener; two of them would count and scroll each touch twice.
    if (screenListener_) {
        return;
    }
    screenListener_ = engine::EventListenerTouchOneByOne::create();
    screenListener_->setSwallowTouches(false);
    screenListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onScreenTouchBegan(touch);
    };
    screenListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        onScreenTouchMoved(touch);
    };
    screenListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        onScreenTouchEnded(touch);
    };
    screenListener_->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    dispatcher()->addEventListenerWithSceneGraphPriority(screenListener_, screen_);
}

void CageTouchHandler::addHamsterListener(engine::Sprite* hamster) {
    if (!hamster) {
        return;
    }
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener =
        engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, hamster](engine::Touch* touch, engine::Event*) {
        return onHamsterTouchBegan(hamster, touch);
    };
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { onHamsterTouchEnded(); };
    listener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, hamster);
    hamsterListeners_.push_back(listener);
}

void CageTouchHandler::removeListeners() {
    // The destructor comes here too, when the director may already be gone; the references are
    // then simply dropped. A second call, as after the screen's onExit, finds nothing left to
    // remove.
    engine::Director* director = engine::Director::existingInstance();
    engine::EventDispatcher* events = director ? director->getEventDispatcher() : nullptr;
    if (screenListener_ && events) {
        events->removeEventListener(screenListener_.get());
    }
    screenListener_ = nullptr;
    for (const auto& listener : hamsterListeners_) {
        if (events) {
            events->removeEventListener(listener.get());
        }
    }
    hamsterListeners_.clear();
}

// Each axis is checked by itself, so the tap area is a square: 20 right and 20 up still passes, 21
// right does not.
bool CageTouchHandler::isWithinTapSlop(const engine::Vec2& point) const {
    // Exactly 20 points away still counts as a tap.
    return std::fabs(point.x - touchStart_.x) <= CageConstants::kTapSlop &&
           std::fabs(point.y - touchStart_.y) <= CageConstants::kTapSlop;
}

bool CageTouchHandler::onScreenTouchBegan(engine::Touch* touch) {
    touchStart_ = touch->getLocation();
    lastTouch_ = touchStart_;
    // The tap flag and both points are shared by all fingers, so the latest finger down sets them
    // anew.
    tapCandidate_ = true;
    ++touchCount_;
    return true;
}

void CageTouchHandler::onScreenTouchMoved(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    // Inside the slop only the last point follows, so scrolling begins without a jump: down at x
    // 100, then 115, then 125 gives a first movement of 10, not 25. Once the flag has fallen,
    // coming back near the start goes on scrolling.
    if (tapCandidate_ && isWithinTapSlop(point)) {
        lastTouch_ = point;
        return;
    }
    tapCandidate_ = false;
    // A drag never opens petting.
    touchedHamsters_.clear();
    const engine::Vec2 movement = point - lastTouch_;
    // The camera's target frame is offered the drag first; if it takes it, the cage stays put.
    if (screen_->moveCameraTargetFrame(point, movement)) {
        lastTouch_ = point;
        return;
    }
    if (touchCount_ > 0 && screen_->hasExtentionPage()) {
        screen_->showScrollMeter(true);
        screen_->onMoveScreen(movement.x, movement.y);
    }
    lastTouch_ = point;
}

void CageTouchHandler::onScreenTouchEnded(engine::Touch* touch) {
    --touchCount_;
    if (touchCount_ < 1 && screen_->hasExtentionPage()) {
        screen_->showScrollMeter(false);
    }
    if (tapCandidate_) {
        screen_->onTapCage(touch->getLocation());
    }
}

// Returning true claims the touch, and only then does onHamsterTouchEnded follow for this
// listener.
bool CageTouchHandler::onHamsterTouchBegan(engine::Sprite* hamster, engine::Touch* touch) {
    if (!isTouchNode(hamster, touch->getLocation(), engine::Vec2::ZERO)) {
        return false;
    }
    touchedHamsters_.push_back(hamster->getTag());
    return true;
}

void CageTouchHandler::onHamsterTouchEnded() {
    if (touchedHamsters_.empty()) {
        return;
    }
    // The first listener to see the touch end hands the whole list on; the others find it
    // empty.
    const std::vector<int> touched = std::move(touchedHamsters_);
    // Emptied before the screen is called, so nothing that happens there can deliver the same ids
    // again.
    touchedHamsters_.clear();
    screen_->onHamstersTouched(touched);
}
