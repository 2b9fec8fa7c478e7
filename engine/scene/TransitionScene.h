#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A scene that shows the change from the running scene to a new one. While it runs, the old
// scene has had onExitTransitionDidStart and the new one onEnter; when it finishes, the old
// one gets onExit and the new one onEnterTransitionDidFinish, and the new one becomes the
// running scene. Touches and keys are off meanwhile.
class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    double getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    void visitInDrawOrder(const std::function<void(Node*)>& visitor) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(double duration, RefPtr<Scene> scene);

    // Subclasses start their effect here and call finish() when it is over.
    virtual void startEffect() = 0;
    void finish();
    void setShown(bool outShown, bool inShown);

private:
    friend class Director;
    // The director hands over the scene being replaced when the transition starts.
    void setOutScene(RefPtr<Scene> scene) { outScene_ = std::move(scene); }

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    double duration_ = 0.0;
    bool outShown_ = true;
    bool inShown_ = false;
};

}  // namespace engine
