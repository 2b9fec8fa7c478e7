/*
 * Moves scenes through frames, changes and shutdown. replaceScene normally just stores nextScene_,
 * and mainLoop picks it up once the actions and scheduled callbacks of the frame have run;
 * setNextScene then makes the exit, cleanup and enter calls. Scenes taken out on that path are
 * parked in deferredReleases_ until the frame is over. A TransitionScene occupies runningScene_
 * while it refers to an outgoing and an incoming scene, so changing and tearing down scenes both
 * have a separate branch for it. end() is also just a request: the next mainLoop call carries it
 * out, and later frames do nothing until reset().
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/GLView.h"
#include "engine/scene/MainThreadQueue.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"

namespace engine {
namespace {

// Before any view exists the design area is a portrait phone screen.
const Size kDefaultWinSize(640.0f, 960.0f);

// Null until the first getInstance call has built the director, so existingInstance can answer
// without creating one.
Director* g_instance = nullptr;

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* instance = [] {
        g_instance = new Director();
        return g_instance;
    }();
    return instance;
}

Director* Director::existingInstance() { return g_instance; }

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

// --- Scenes -----------------------------------------------------------------------------------

void Director::runWithScene(RefPtr<Scene> scene) {
    if (!scene) {
        log("Director::runWithScene: the scene is null");
        return;
    }
    if (runningScene_) {
        log("Director::runWithScene: a scene is already running; replacing it instead");
        replaceScene(std::move(scene));
        return;
    }
    runningScene_ = std::move(scene);
    // The local reference keeps the scene alive through both calls, even if onEnter leads to
    // runningScene_ being changed.
    RefPtr<Scene> entering = runningScene_;
    entering->onEnter();
    entering->onEnterTransitionDidFinish();
}

void Director::replaceScene(RefPtr<Scene> scene) {
    if (!scene) {
        log("Director::replaceScene: the scene is null");
        return;
    }
    if (!runningScene_) {
        runWithScene(std::move(scene));
        return;
    }
    // A second call before the change is made overwrites the first: ask for B, then C, and C alone
    // is entered.
    nextScene_ = std::move(scene);
}

void Director::transitionDidFinish(TransitionScene* transition) {
    // A call from a transition that no longer runs is ignored. Otherwise the incoming scene is
    // queued like an ordinary change, and setNextScene recognises it by its pointer.
    if (runningScene_.get() == transition && !nextScene_) {
        nextScene_ = transition->getInScene();
    }
}

void Director::setNextScene() {
    // Taken out before any enter call, so a replaceScene made from the new scene's onEnter is kept
    // for the next frame.
    RefPtr<Scene> next = std::move(nextScene_);
    auto* runningTransition = dynamic_cast<TransitionScene*>(runningScene_.get());
    if (runningTransition && next.get() == runningTransition->getInScene()) {
        finishTransition();
        return;
    }
    // A new change while a transition runs: complete that one first.
    if (runningTransition) {
        // Afterwards runningScene_ is the incoming scene, which becomes `previous` below. With A
        // fading to B and C requested, A exits, B is told its transition finished, and then B
        // exits in favour of C.
        finishTransition();
    }
    RefPtr<Scene> previous = std::move(runningScene_);
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        // The outgoing scene gets no exit or cleanup here; finishTransition does that when the
        // effect is over. The transition needs it set before onEnter.
        transition->setOutScene(previous);
        runningScene_ = next;
        transition->onEnter();
        return;
    }
    if (previous) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        previous->cleanup();
        releaseAtFrameEnd(RefPtr<Ref>(previous.get()));
    }
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::finishTransition() {
    // The caller must have checked that the running scene is a TransitionScene, because the cast
    // below is unchecked. Both scenes are read and held before the transition's cleanup, so they
    // outlive whatever it drops.
    RefPtr<Scene> transitionScene = runningScene_;
    auto* transition = static_cast<TransitionScene*>(transitionScene.get());
    RefPtr<Scene> outgoing(transition->getOutScene());
    RefPtr<Scene> incoming(transition->getInScene());
    transition->onExit();
    transition->cleanup();
    // Switched before the outgoing scene exits, so code called from that exit already sees the
    // incoming scene as the running one.
    runningScene_ = incoming;
    if (outgoing) {
        outgoing->onExit();
        outgoing->cleanup();
    }
    incoming->onEnterTransitionDidFinish();
    releaseAtFrameEnd(RefPtr<Ref>(transitionScene.get()));
    if (outgoing) {
        releaseAtFrameEnd(RefPtr<Ref>(outgoing.get()));
    }
}

// --- View -------------------------------------------------------------------------------------

void Director::setOpenGLView(RefPtr<GLView> view) { view_ = std::move(view); }

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : kDefaultWinSize;
}

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : kDefaultWinSize; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

// --- Frame loop -------------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0)) {
        log("Director::setAnimationInterval: %f is not a frame interval; unchanged", seconds);
        return;
    }
    animationInterval_ = seconds;
}

void Director::mainLoop(double delta) {
    if (ended_) {
        return;
    }
    // Tested before animating_, so end() also works while the animation is stopped. This branch
    // returns early and therefore has to release the deferred objects itself.
    if (endRequested_) {
        endRequested_ = false;
        if (nextScene_) {
            nextScene_ = nullptr;
        }
        if (runningScene_) {
            takeDownScene(std::move(runningScene_));
        }
        releaseDeferred();
        ended_ = true;
        return;
    }
    if (!animating_) {
        return;
    }
    // Paused frames still update the delta and the frame count and run the queued work; stopped
    // frames touch none of them.
    deltaTime_ = delta;
    ++totalFrames_;
    MainThreadQueue::getInstance()->runPending();
    if (!paused_) {
        actionManager_->update(delta);
        scheduler_->update(delta);
    }
    // Comes after the updates, so their callbacks finish with the old scene in place, and before
    // drawing, so the new scene is drawn in this same frame.
    if (nextScene_) {
        setNextScene();
    }
    if (renderer_) {
        drawScene();
    }
    releaseDeferred();
}

void Director::takeDownScene(RefPtr<Scene> scene) {
    // In the middle of a transition there are three scenes to shut down: the transition itself,
    // the outgoing scene and the incoming one.
    if (auto* transition = dynamic_cast<TransitionScene*>(scene.get())) {
        RefPtr<Scene> incoming(transition->getInScene());
        RefPtr<Scene> outgoing(transition->getOutScene());
        transition->onExit();
        transition->cleanup();
        if (outgoing) {
            outgoing->onExit();
            outgoing->cleanup();
        }
        incoming->onExitTransitionDidStart();
        incoming->onExit();
        incoming->cleanup();
        return;
    }
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
}

void Director::drawScene() {
    renderer_->beginFrame();
    if (runningScene_) {
        RefPtr<Scene> scene = runningScene_;
        scene->visit(*renderer_, AffineTransform::IDENTITY);
    }
    renderer_->endFrame();
}

void Director::releaseAtFrameEnd(RefPtr<Ref> object) {
    if (object) {
        deferredReleases_.push_back(std::move(object));
    }
}

void Director::releaseDeferred() {
    // Releasing may remove more nodes (destructors of their owners); loop until calm.
    while (!deferredReleases_.empty()) {
        // The swap leaves deferredReleases_ free to take new entries while the old ones are
        // destroyed at the end of this pass.
        std::vector<RefPtr<Ref>> releasing;
        releasing.swap(deferredReleases_);
    }
}

void Director::reset() {
    nextScene_ = nullptr;
    // The scene goes first, so its exit callbacks still find their listeners, actions and timers
    // registered.
    if (runningScene_) {
        takeDownScene(std::move(runningScene_));
    }
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    // Runs before the queue, the view and the renderer are dropped: destructors can still reach
    // the view, and work they queue is cleared too.
    releaseDeferred();
    MainThreadQueue::getInstance()->clear();
    view_ = nullptr;
    renderer_ = nullptr;
    animationInterval_ = 1.0 / 60.0;
    deltaTime_ = 0.0;
    totalFrames_ = 0;
    animating_ = true;
    paused_ = false;
    endRequested_ = false;
    ended_ = false;
}

Scene* Director::getDestinationScene() const {
    // With no scene running the cast yields null and the function returns null.
    if (auto* transition = dynamic_cast<TransitionScene*>(runningScene_.get())) {
        return transition->getInScene();
    }
    return runningScene_.get();
}

}  // namespace engine
