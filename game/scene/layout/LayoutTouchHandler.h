#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class LayoutScene;

// The touches of the layout editor's cage. A touch that begins on the item table is left to
// the table (only its point is noted for the pick); any other is claimed, drags the cage once
// it moves farther than 20 points from where it went down, and is a tap on the position
// markers when it never did. The listener does not swallow touches.
class LayoutTouchHandler {
public:
    explicit LayoutTouchHandler(LayoutScene* screen);
    ~LayoutTouchHandler();
    LayoutTouchHandler(const LayoutTouchHandler&) = delete;
    LayoutTouchHandler& operator=(const LayoutTouchHandler&) = delete;

    void install();
    void remove();
    bool isInstalled() const { return listener_ != nullptr; }

    bool isTapCandidate() const { return tapCandidate_; }
    int getTouchCount() const { return touchCount_; }

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    bool isWithinTapSlop(const engine::Vec2& point) const;

    LayoutScene* screen_;
    engine::Vec2 touchStart_;
    engine::Vec2 lastTouch_;
    bool tapCandidate_ = false;
    int touchCount_ = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
