#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The first screen: shows the splash picture while the shared resources are prepared, builds
// the master and player data, wipes the progress of a player who never finished the tutorial,
// and fades to the loading screen.
class SplashScene : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<SplashScene> create();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void nextScene(float delta);

    // A new game: the tutorial from its start and every kind of progress wiped.
    static void resetUnfinishedTutorial();

protected:
    SplashScene() = default;

private:
    void createSplashPicture();
    void prepareSharedResources();

    bool alreadyStarted_ = false;
};
