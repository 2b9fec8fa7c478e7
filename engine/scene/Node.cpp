/*
 * Keeps a tree of nodes and carries transforms, colour, opacity and lifecycle events from parents
 * down to children. Setters mark the transform or the child order dirty, and the work is done on
 * the next read; opacity and colour are instead pushed through the subtree at once. Entering and
 * leaving a running tree resumes and pauses what the scheduler, action manager and event
 * dispatcher hold for a node. Callbacks may change the tree while it is being walked, so the
 * lifecycle walks use a snapshot and check each child's parent again, and detached nodes are kept
 * until the end of the frame.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"

namespace engine {
namespace {

// Increases with every insertion or reorder, so equal z-orders keep the order of arrival.
std::uint64_t g_nextOrderOfArrival = 1;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (const RefPtr<Node>& child : children_) {
        // A child can outlive this node through another reference, so its back pointer must not
        // dangle.
        child->parent_ = nullptr;
    }
    // Forget this node everywhere it is known without touching it again.
    if (Director* director = Director::existingInstance()) {
        // The used flags and the listener count spare nodes that never registered anything a
        // lookup in each system.
        if (usedActions_) {
            director->getActionManager()->forgetTarget(this);
        }
        if (usedScheduler_) {
            director->getScheduler()->unscheduleAllForTarget(this);
        }
        if (listenerCount_ > 0) {
            director->getEventDispatcher()->removeEventListenersForTarget(this);
        }
    }
    if (observesNotifications_) {
        NotificationCenter::getInstance()->removeAllObservers(this);
    }
}

RefPtr<Node> Node::create() {
    RefPtr<Node> node(new Node());
    return node->init() ? node : nullptr;
}

bool Node::init() { return true; }

// --- Tree -----------------------------------------------------------------------------------

void Node::addChild(RefPtr<Node> child) {
    // Read in separate statements because the order of evaluating call arguments is not fixed:
    // next to std::move(child) the pointer could already be empty. A null child passes through and
    // is reported by insertChild().
    const int localZOrder = child ? child->localZOrder_ : 0;
    const int tag = child ? child->tag_ : INVALID_TAG;
    addChild(std::move(child), localZOrder, tag);
}

void Node::addChild(RefPtr<Node> child, int localZOrder) {
    const int tag = child ? child->tag_ : INVALID_TAG;
    addChild(std::move(child), localZOrder, tag);
}

void Node::addChild(RefPtr<Node> child, int localZOrder, int tag) {
    // Passing false for setName keeps the name the child already has; the empty string is only a
    // filler.
    insertChild(std::move(child), localZOrder, tag, std::string(), false);
}

void Node::addChild(RefPtr<Node> child, int localZOrder, const std::string& name) {
    const int tag = child ? child->tag_ : INVALID_TAG;
    insertChild(std::move(child), localZOrder, tag, name, true);
}

void Node::insertChild(RefPtr<Node> child, int localZOrder, int tag, const std::string& name,
                       bool setName) {
    if (!child) {
        log("Node::addChild: the child is null; nothing added");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: the child already has a parent; remove it from there first");
        return;
    }
    // A parentless child can still be the root of the tree this node sits in. Adding it would
    // close a loop, and the walks up through parent_ would never end.
    if (child->isAncestorOrSelf(this)) {
        log("Node::addChild: a node cannot be added below itself");
        return;
    }
    // Taken before the move below, which leaves child empty.
    Node* added = child.get();
    added->parent_ = this;
    added->localZOrder_ = localZOrder;
    added->orderOfArrival_ = g_nextOrderOfArrival++;
    added->tag_ = tag;
    if (setName) {
        added->name_ = name;
    }
    children_.push_back(std::move(child));
    reorderDirty_ = true;
    // The child's displayed values still reflect its earlier surroundings, so they are recomputed
    // for the whole added subtree before it enters.
    added->updateDisplayedOpacity(parentOpacityForChildren());
    added->updateDisplayedColor(parentColorForChildren());

    if (running_) {
        // onEnter() may remove the node again, so it is held here and its parent is checked before
        // the second call. If this node's own transition is still under way, the child gets that
        // call later, along with its siblings.
        RefPtr<Node> hold(added);
        added->onEnter();
        if (transitionFinished_ && added->parent_ == this) {
            added->onEnterTransitionDidFinish();
        }
    }
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // INVALID_TAG is what untagged nodes carry, so searching for it would return an arbitrary one
    // of them. Where several children share a tag, the first in the current storage order is
    // returned, and a pending sort can change which one that is.
    if (tag == INVALID_TAG) {
        return nullptr;
    }
    for (const RefPtr<Node>& child : children_) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    for (const RefPtr<Node>& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    // The root may be a plain node that was never put in a scene; the cast then gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) {
        return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("Node::removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    Node* child = getChildByName(name);
    if (!child) {
        log("Node::removeChildByName: no child named \"%s\"", name.c_str());
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The size is read again each round because exit callbacks may remove further children. Going
    // from the back spares the vector from shifting the remaining ones.
    while (!children_.empty()) {
        detachChild(children_.size() - 1, cleanup);
    }
}

// Runs the exit callbacks and the cleanup while the child is still linked, so they can reach the
// parent, and unlinks it afterwards. Without cleanup, actions and scheduled callbacks stay
// registered but paused, and the onEnter() of a later addChild() resumes them.
void Node::detachChild(std::size_t index, bool cleanup) {
    RefPtr<Node> child = children_[index];
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The exit callbacks may have changed the children; find the child again.
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const RefPtr<Node>& c) { return c.get() == child.get(); });
    // A callback has already removed the child through a nested call, which also did the unlinking
    // and the delayed release.
    if (it == children_.end()) {
        return;
    }
    child->parent_ = nullptr;
    children_.erase(it);
    // Whoever is running code of this node in this frame keeps a valid pointer.
    Director::getInstance()->releaseAtFrameEnd(RefPtr<Ref>(child.get()));
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) {
        return;
    }
    child->localZOrder_ = localZOrder;
    // A new arrival number puts the child last among equal z-orders, even if its z-order is
    // unchanged. With A as 1 and B as 2, both at z 0, reordering A to 0 gives it 3, and it is then
    // drawn after B.
    child->orderOfArrival_ = g_nextOrderOfArrival++;
    reorderDirty_ = true;
}

void Node::sortAllChildren() { sortChildrenIfNeeded(); }

void Node::sortChildrenIfNeeded() const {
    if (!reorderDirty_) {
        return;
    }
    // std::sort is not stable, but arrival numbers differ between siblings, so no two children
    // compare equal and the result is fully determined.
    std::sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->localZOrder_ != b->localZOrder_) {
            return a->localZOrder_ < b->localZOrder_;
        }
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

// Climbs from the given node to its root, so the cost depends on depth and not on the size of the
// subtree.
bool Node::isAncestorOrSelf(const Node* node) const {
    for (const Node* n = node; n; n = n->parent_) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

// Lets callers loop while callbacks add or remove children, which would invalidate iterators into
// children_. The pointers do not own anything; they stay valid because detachChild() delays the
// release. A child may have left by the time its turn comes, so callers compare its parent_ first.
std::vector<Node*> Node::childSnapshot() const {
    sortChildrenIfNeeded();
    std::vector<Node*> snapshot;
    snapshot.reserve(children_.size());
    for (const RefPtr<Node>& child : children_) {
        snapshot.push_back(child.get());
    }
    return snapshot;
}

void Node::setLocalZOrder(int localZOrder) {
    // Goes through the parent so that its children are sorted again. Without a parent the value is
    // just stored, and addChild(child) picks it up later.
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

// --- Geometry ---------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

// Rebuilds the cached matrix only after a setter marked it dirty. For size 100x50, anchor (0.5,
// 0.5), position (200, 100) and scale 2, the anchor is (50, 25) in points and the translation is
// 200 - 2 * 50 = 100 and 100 - 2 * 25 = 50. The bottom-left corner thus lands on (100, 50) and the
// anchor on (200, 100).
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) {
        return transform_;
    }
    // position * rotation * scale * (point - anchor), the anchor being the pivot.
    const Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    // Cancels the anchor offset subtracted below, so an unscaled, unrotated node has its corner
    // exactly at the position. Scale and rotation still pivot on the anchor, which moves the
    // corner away from it.
    if (ignoreAnchorPointForPosition_) {
        x += anchor.x;
        y += anchor.y;
    }
    float cosine = 1.0f;
    float sine = 0.0f;
    // Skipping the trigonometry for unrotated nodes also keeps the factors at exactly 1 and 0.
    if (rotation_ != 0.0f) {
        const double radians = rotation_ * M_PI / 180.0;
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
    const float a = cosine * scaleX_;
    // The minus sign makes positive angles clockwise with y pointing up: at 90 degrees and scale
    // 1, a = 0 and b = -1, so (1, 0) turns to (0, -1).
    const float b = -sine * scaleX_;
    const float c = sine * scaleY_;
    const float d = cosine * scaleY_;
    transform_ = AffineTransform(a, b, c, d, x - (a * anchor.x + c * anchor.y),
                                 y - (b * anchor.x + d * anchor.y));
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().invert();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        // The node's own transform comes first and each ancestor's follows, from the nearest to
        // the root. Swapping the operands would apply the ancestors in the wrong order.
        transform = transform.concat(p->getNodeToParentTransform());
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, contentSize_));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // A world point lying on the anchor gives (0, 0); the counterpart below adds the same offset
    // before converting.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    // The result for a null touch looks the same as a touch at the node's origin, so callers that
    // care must check the pointer themselves.
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

// --- Colour -----------------------------------------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) {
    realOpacity_ = opacity;
    // 255 is the neutral factor, used when there is no parent or the parent does not cascade.
    updateDisplayedOpacity(parent_ ? parent_->parentOpacityForChildren() : 255);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    updateDisplayedOpacity(parent_ ? parent_->parentOpacityForChildren() : 255);
}

std::uint8_t Node::parentOpacityForChildren() const {
    // A node that does not cascade shields its descendants from its ancestors' opacity too, not
    // just from its own.
    return cascadeOpacity_ ? displayedOpacity_ : 255;
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow 8 bits before the division, which
    // rounds down: 128 under a parent at 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<std::uint8_t>(realOpacity_ * parentOpacity / 255);
    const std::uint8_t forChildren = parentOpacityForChildren();
    for (const RefPtr<Node>& child : children_) {
        child->updateDisplayedOpacity(forChildren);
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateDisplayedColor(parent_ ? parent_->parentColorForChildren() : Color3B::WHITE);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    updateDisplayedColor(parent_ ? parent_->parentColorForChildren() : Color3B::WHITE);
}

Color3B Node::parentColorForChildren() const {
    return cascadeColor_ ? displayedColor_ : Color3B::WHITE;
}

// Works like the opacity, channel by channel: a red of 200 under a parent red of 128 gives 25600 /
// 255 = 100. White leaves the child's colour unchanged.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<std::uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<std::uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<std::uint8_t>(realColor_.b * parentColor.b / 255));
    const Color3B forChildren = parentColorForChildren();
    for (const RefPtr<Node>& child : children_) {
        child->updateDisplayedColor(forChildren);
    }
}

// --- Lifecycle --------------------------------------------------------------------------------

void Node::onEnter() {
    if (running_) {
        return;
    }
    // A callback further down may drop the last other reference to this node, and the loop still
    // needs it.
    RefPtr<Node> hold(this);
    // Set before the children enter: a child added by one of their callbacks is not in the
    // snapshot, but insertChild() sees the flag and enters it directly.
    running_ = true;
    // Whatever was scheduled or started before entering was registered as paused, and starts
    // running here.
    resume();
    for (Node* child : childSnapshot()) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    RefPtr<Node> hold(this);
    // Set before the loop for the same reason as running_ in onEnter(): children added by
    // callbacks receive this event from insertChild().
    transitionFinished_ = true;
    for (Node* child : childSnapshot()) {
        if (child->parent_ == this && child->running_) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    RefPtr<Node> hold(this);
    for (Node* child : childSnapshot()) {
        if (child->parent_ == this && child->running_) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    if (!running_) {
        return;
    }
    RefPtr<Node> hold(this);
    // Cleared first, so children added by exit callbacks are not entered, and a nested onExit()
    // returns at once.
    running_ = false;
    transitionFinished_ = false;
    pause();
    for (Node* child : childSnapshot()) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Reaches children whether or not they are running, since paused nodes can still have actions and
// callbacks registered. Event listeners are left in place.
void Node::cleanup() {
    RefPtr<Node> hold(this);
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : childSnapshot()) {
        if (child->parent_ == this) {
            child->cleanup();
        }
    }
}

// --- Scheduling -------------------------------------------------------------------------------

void Node::update(float) {}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // Stays set after unscheduling; it records that the scheduler may know this node, and the
    // destructor relies on it.
    usedScheduler_ = true;
    // The lambda holds a bare this, so the destructor has to unschedule it. Calling update()
    // through it reaches the override of a derived class. The last argument registers the callback
    // as paused until the node enters.
    scheduler()->scheduleUpdate([this](float delta) { update(delta); }, this, priority, !running_);
}

void Node::unscheduleUpdate() {
    if (usedScheduler_) {
        scheduler()->unscheduleUpdate(this);
    }
}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0.0f, key);
}

// The other forms end up here. An interval of 0.5 with repeat 2 and delay 1 means three calls,
// after about 1, 1.5 and 2 seconds.
void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    usedScheduler_ = true;
    scheduler()->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Repeat counts the calls after the first, so 0 means a single call.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (usedScheduler_) {
        scheduler()->unschedule(key, this);
    }
}

void Node::unscheduleAllCallbacks() {
    if (usedScheduler_) {
        scheduler()->unscheduleAllForTarget(this);
    }
}

bool Node::isScheduled(const std::string& key) const {
    return usedScheduler_ && scheduler()->isScheduled(key, this);
}

// onExit() calls this, but it can also be called on a running node, which then stays entered while
// its callbacks, actions and listeners stand still.
void Node::pause() {
    Director* director = Director::getInstance();
    if (usedScheduler_) {
        director->getScheduler()->pauseTarget(this);
    }
    if (usedActions_) {
        director->getActionManager()->pauseTarget(this);
    }
    if (listenerCount_ > 0) {
        director->getEventDispatcher()->pauseEventListenersForTarget(this);
    }
}

void Node::resume() {
    Director* director = Director::getInstance();
    if (usedScheduler_) {
        director->getScheduler()->resumeTarget(this);
    }
    if (usedActions_) {
        director->getActionManager()->resumeTarget(this);
    }
    if (listenerCount_ > 0) {
        director->getEventDispatcher()->resumeEventListenersForTarget(this);
    }
}

// --- Actions ----------------------------------------------------------------------------------

Action* Node::runAction(RefPtr<Action> action) {
    if (!action) {
        log("Node::runAction: the action is null");
        return nullptr;
    }
    // An action stores its target, so one object cannot serve two nodes at a time.
    if (action->getTarget()) {
        log("Node::runAction: the action is already running on a node; create a new one");
        return nullptr;
    }
    usedActions_ = true;
    Action* running = action.get();
    actionManager()->addAction(std::move(action), this, !running_);
    // The action manager has taken over the reference. The caller gets a borrowed pointer that
    // must not be used once the action is gone.
    return running;
}

void Node::stopAllActions() {
    if (usedActions_) {
        actionManager()->removeAllActionsFromTarget(this);
    }
}

void Node::stopAction(Action* action) {
    if (usedActions_ && action) {
        actionManager()->removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    if (usedActions_) {
        actionManager()->removeActionByTag(tag, this);
    }
}

void Node::stopAllActionsByTag(int tag) {
    if (usedActions_) {
        actionManager()->removeAllActionsByTag(tag, this);
    }
}

Action* Node::getActionByTag(int tag) const {
    // A node that never ran an action answers without asking the manager.
    return usedActions_ ? actionManager()->getActionByTag(tag, this) : nullptr;
}

int Node::getNumberOfRunningActions() const {
    return usedActions_ ? actionManager()->getNumberOfRunningActionsInTarget(this) : 0;
}

// --- Drawing ----------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Returning here hides the whole subtree, because children are reached only through their
    // parent's visit.
    if (!visible_) {
        return;
    }
    // Passing the combined matrix down saves each child from climbing to the root as
    // getNodeToWorldTransform() does.
    const AffineTransform world = getNodeToParentTransform().concat(parentTransform);
    sortChildrenIfNeeded();
    std::size_t i = 0;
    // The sort puts negative z-orders first, and i carries over to the second loop. Children at
    // -1, 0 and 3 give the order: child -1, this node, child 0, child 3.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, world);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

// Has to split the children at z 0 just as visit() does, or the touch order would no longer match
// what is on screen.
void Node::visitInDrawOrder(const std::function<void(Node*)>& visitor) {
    sortChildrenIfNeeded();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visitInDrawOrder(visitor);
    }
    visitor(this);
    for (; i < children_.size(); ++i) {
        children_[i]->visitInDrawOrder(visitor);
    }
}

}  // namespace engine
