#pragma once

#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

// Runs the frame loop: one mainLoop call is one frame, made by the window or by the headless
// driver alike. A frame runs, in order: the work other threads queued for the main thread,
// the actions, the scheduled updates and timers, a pending scene change, the drawing (when
// there is a renderer) and the release of what was removed during the frame.
class Director {
public:
    static Director* getInstance();
    // The director if one was made; null otherwise (destructors use it).
    static Director* existingInstance();

    // --- Scenes ---------------------------------------------------------------------------
    // The first scene; it is entered at once.
    void runWithScene(RefPtr<Scene> scene);
    // Takes effect at the end of the current frame. A transition scene (TransitionFade)
    // replaces the running scene over its duration.
    void replaceScene(RefPtr<Scene> scene);
    // During a transition this is the transition scene.
    Scene* getRunningScene() const { return runningScene_.get(); }
    // The running scene, or during a transition the scene it leads to: where something meant
    // to stay on screen (a popup) belongs, since the transition scene itself goes away.
    Scene* getDestinationScene() const;
    // A replaceScene waits for the end of the frame.
    bool isSceneChangePending() const { return nextScene_ != nullptr; }

    // --- View -----------------------------------------------------------------------------
    void setOpenGLView(RefPtr<GLView> view);
    GLView* getOpenGLView() const { return view_.get(); }
    // The design area.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // --- Frame loop -----------------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // While stopped (the app is in the background) frames do nothing at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // While paused, actions and scheduled callbacks stand still; input and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Ends the main loop: the next frame takes the scene down and isEnded() becomes true.
    void end() { endRequested_ = true; }
    bool isEnded() const { return ended_; }

    void mainLoop(double delta);
    double getDeltaTime() const { return deltaTime_; }
    unsigned long getTotalFrames() const { return totalFrames_; }

    // Not owned; null runs frames without drawing.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // Keeps `object` alive until the current frame is over, so that code running on behalf
    // of a node that was just removed can finish.
    void releaseAtFrameEnd(RefPtr<Ref> object);

    // Takes everything down to a fresh state (tests, and a restart after end()).
    void reset();

private:
    friend class TransitionScene;

    Director();
    ~Director() = delete;

    // A transition's effect is over; a scene change asked for meanwhile still wins.
    void transitionDidFinish(TransitionScene* transition);

    void setNextScene();
    void finishTransition();
    void takeDownScene(RefPtr<Scene> scene);
    void drawScene();
    void releaseDeferred();

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<GLView> view_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::vector<RefPtr<Ref>> deferredReleases_;
    double animationInterval_ = 1.0 / 60.0;
    double deltaTime_ = 0.0;
    unsigned long totalFrames_ = 0;
    bool animating_ = true;
    bool paused_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace engine
