#pragma once

#include <map>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/EventKeyboard.h"
#include "engine/scene/EventTouch.h"

namespace engine {

class Touch;

enum class ResolutionPolicy {
    EXACT_FIT,     // stretch the design area over the frame
    NO_BORDER,     // fill the frame, cutting the design area's overflow
    SHOW_ALL,      // show the whole design area, bordered where the aspects differ
    FIXED_HEIGHT,  // keep the design height, widen the design area to the frame's aspect
    FIXED_WIDTH,   // keep the design width, heighten the design area to the frame's aspect
};

// The surface the game shows on: the frame (window or screen) in pixels, the design area in
// points and how one maps onto the other. Input enters here: a window passes pixel positions
// (origin top-left, y down), the headless driver design positions; both reach the dispatcher
// the same way.
class GLView : public Ref {
public:
    static RefPtr<GLView> create(const std::string& viewName);
    static RefPtr<GLView> createWithFrameSize(const std::string& viewName, const Size& frameSize);

    const std::string& getViewName() const { return viewName_; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels from the bottom-left.
    const Rect& getViewPortRect() const { return viewport_; }

    Vec2 convertToDesign(const Vec2& framePoint) const;
    Vec2 convertToFrame(const Vec2& designPoint) const;

    // Input in frame pixels (a window).
    void handleTouchBegan(int id, float frameX, float frameY);
    void handleTouchMoved(int id, float frameX, float frameY);
    void handleTouchEnded(int id, float frameX, float frameY);
    void handleTouchCancelled(int id, float frameX, float frameY);
    // Input in design units (the headless driver, and the end of the pixel path).
    void dispatchTouch(EventTouch::EventCode code, int id, const Vec2& designPoint);
    void dispatchKey(EventKeyboard::KeyCode key, bool pressed);

protected:
    GLView(const std::string& viewName, const Size& frameSize);

private:
    void updateScale();

    std::string viewName_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Rect viewport_;
    std::map<int, RefPtr<Touch>> touches_;
};

}  // namespace engine
