#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class MainScene;

// The touches of the cage screen. The screen's own listener scrolls the cage while a finger
// drags farther than 20 points from where it went down, and reports a touch that never did as
// a tap. Every hamster sprite has a listener of its own that claims a touch on the hamster and
// notes the hamster's action id, so overlapping hamsters under one finger are all collected, in
// the order their listeners saw the touch; a real drag forgets them. None swallows touches.
class CageTouchHandler {
public:
    explicit CageTouchHandler(MainScene* screen);
    ~CageTouchHandler();
    CageTouchHandler(const CageTouchHandler&) = delete;
    CageTouchHandler& operator=(const CageTouchHandler&) = delete;

    void installScreenListener();
    // `createHamTouchPoint`: a listener in the hamster's drawing priority.
    void addHamsterListener(engine::Sprite* hamster);
    void removeListeners();

    // `resetHamTouch`.
    void resetHamTouch() { touchedHamsters_.clear(); }
    const std::vector<int>& getTouchedHamsters() const { return touchedHamsters_; }
    bool isTapCandidate() const { return tapCandidate_; }
    int getTouchCount() const { return touchCount_; }
    bool hasScreenListener() const { return screenListener_ != nullptr; }
    int getHamsterListenerCount() const { return static_cast<int>(hamsterListeners_.size()); }

private:
    bool onScreenTouchBegan(engine::Touch* touch);
    void onScreenTouchMoved(engine::Touch* touch);
    void onScreenTouchEnded(engine::Touch* touch);
    bool onHamsterTouchBegan(engine::Sprite* hamster, engine::Touch* touch);
    void onHamsterTouchEnded();
    bool isWithinTapSlop(const engine::Vec2& point) const;

    MainScene* screen_;
    engine::Vec2 touchStart_;
    engine::Vec2 lastTouch_;
    bool tapCandidate_ = false;
    int touchCount_ = 0;
    std::vector<int> touchedHamsters_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> screenListener_;
    std::vector<engine::RefPtr<engine::EventListenerTouchOneByOne>> hamsterListeners_;
};
