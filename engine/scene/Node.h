#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class Touch;

// A node of the scene tree. Parents own their children; children are drawn (and touched, in
// reverse) by local z-order, equal z-orders in the order they were added. Removing a node
// never destroys it inside the current frame, so a callback may remove its own node.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static RefPtr<Node> create();
    virtual bool init();

    // --- Tree -----------------------------------------------------------------------------
    // The tree operations below are virtual so that a container which keeps its content in an
    // inner node (a scroll view) can take children there; the other forms call these.
    void addChild(RefPtr<Node> child);
    void addChild(RefPtr<Node> child, int localZOrder);
    virtual void addChild(RefPtr<Node> child, int localZOrder, int tag);
    virtual void addChild(RefPtr<Node> child, int localZOrder, const std::string& name);

    Node* getParent() const { return parent_; }
    // In drawing order (sorted on demand).
    virtual const std::vector<RefPtr<Node>>& getChildren() const;
    int getChildrenCount() const { return static_cast<int>(getChildren().size()); }
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    template <typename T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    // Removal of something that is not there does nothing. `cleanup` also stops the
    // removed nodes' actions and scheduled callbacks for good.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    void sortAllChildren();

    // --- Identity -------------------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(RefPtr<Ref> object) { userObject_ = std::move(object); }
    Ref* getUserObject() const { return userObject_.get(); }

    // --- Geometry -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes place their bottom-left corner at the position, whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // Mirrors the node's own picture only; children and geometry are unaffected.
    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    virtual void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }

    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- Colour ---------------------------------------------------------------------------
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return realOpacity_; }
    // Own opacity times the parent's displayed opacity when the parent cascades.
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- Lifecycle ------------------------------------------------------------------------
    // Overrides call the base first (enter) or last (exit). Scheduling, actions and touch
    // listeners of a node run only between onEnter and onExit; calling onEnter on a node
    // outside any scene marks it running (a manager that lives outside scenes does this).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled callbacks of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- Scheduling -----------------------------------------------------------------------
    virtual void update(float delta);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Every frame.
    void schedule(std::function<void(float)> callback, const std::string& key);
    // Every `interval` seconds; scheduling a key again changes its interval.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // First after `delay`, then every `interval`, `repeat` + 1 times in all.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses (resumes) this node's scheduled callbacks, actions and event listeners.
    void pause();
    void resume();

    // --- Actions --------------------------------------------------------------------------
    Action* runAction(RefPtr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // --- Drawing --------------------------------------------------------------------------
    // Visits visible nodes: children below z 0, the node itself (draw), the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // What the node itself paints; nothing for a plain node.
    virtual void draw(Renderer& renderer, const AffineTransform& transform);
    // Calls `visitor` for this subtree in drawing order, hidden nodes included; touch
    // priority is the reverse of this order.
    virtual void visitInDrawOrder(const std::function<void(Node*)>& visitor);

protected:
    Node();
    ~Node() override;

    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void markTransformDirty() { transformDirty_ = true; }

private:
    friend class EventDispatcher;
    friend class NotificationCenter;

    void insertChild(RefPtr<Node> child, int localZOrder, int tag, const std::string& name,
                     bool setName);
    void detachChild(std::size_t index, bool cleanup);
    void sortChildrenIfNeeded() const;
    bool isAncestorOrSelf(const Node* node) const;
    std::vector<Node*> childSnapshot() const;
    std::uint8_t parentOpacityForChildren() const;
    Color3B parentColorForChildren() const;

    // Tree.
    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool reorderDirty_ = false;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    // Identity.
    int tag_ = INVALID_TAG;
    std::string name_;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;

    // Geometry.
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool visible_ = true;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    // Colour.
    std::uint8_t realOpacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    // Lifecycle and bookkeeping of what other systems hold for this node.
    bool running_ = false;
    bool transitionFinished_ = false;
    bool usedScheduler_ = false;
    bool usedActions_ = false;
    int listenerCount_ = 0;
    bool observesNotifications_ = false;
};

}  // namespace engine
