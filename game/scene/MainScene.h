#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The cage screen, normal or in camera mode. This build lays out its frame: the scrolling cage
// layer with the day and night backgrounds, the menu and button layers with the header, the
// back key and the periodic refresh of the header's counters.
class MainScene : public engine::Layer {
public:
    // The scene holding a new cage screen (z 0, tag 1000000); null when it cannot be built.
    static engine::RefPtr<engine::Scene> createScene(bool cameraMode,
                                                     const engine::Vec2& cagePosition,
                                                     bool showCageFull);
    static engine::RefPtr<engine::Scene> createScene(bool cameraMode, bool showCageFull);
    static engine::RefPtr<MainScene> create(bool cameraMode, const engine::Vec2& cagePosition,
                                            bool showCageFull);

    virtual bool init(bool cameraMode, const engine::Vec2& cagePosition, bool showCageFull);

    // Scrolls the cage layer by dx; dy is ignored.
    void onMoveScreen(float dx, float dy);

    bool isCameraMode() const { return cameraMode_; }
    bool isShowCageFull() const { return showCageFull_; }
    engine::Node* getCageLayer() const;
    engine::Node* getButtonLayer() const;

    void onEnterTransitionDidFinish() override;

protected:
    MainScene() = default;

private:
    void createBackground(const engine::Vec2& cagePosition);
    void createMenu();
    void updateHeaderCounters(float delta);
    void onNoEffectBtn(engine::Ref* sender);

    bool cameraMode_ = false;
    bool showCageFull_ = false;
    int tutorialState_ = 0;
    engine::Size visibleSize_;
    engine::Vec2 visibleOrigin_;
    engine::Size backgroundSize_;
};
