#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"

// The tutorial's explanation overlay: a dark (or, for the waiting overlay, invisible) layer of
// the visible size that takes every touch, so that nothing of the screen below reacts; only
// what the tutorial lifted above it can be touched. Numbers 0 to 41 show their picture with a
// "next" button that runs the callback once the touch is handled.
class TutorialPopup : public engine::Layer {
public:
    static engine::RefPtr<TutorialPopup> create(int popupNo, int tag, std::function<void()> onNext);

    int getPopupNo() const { return popupNo_; }
    // Where the touch that last began on the overlay was; false before any.
    bool getLastTouchLocation(engine::Vec2& location) const;
    // The picture path of an overlay number, or null for 42 to 44 and anything else.
    static const char* pictureOf(int popupNo);

    void onExit() override;

private:
    TutorialPopup() = default;
    using engine::Layer::init;
    bool init(int popupNo, int tag, std::function<void()> onNext);
    void createCover();
    void createTouchListener();
    void createPicture(int tag);
    void onNext();

    int popupNo_ = 0;
    std::function<void()> onNext_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    bool touched_ = false;
    engine::Vec2 lastTouch_;
};
