/*
 * Switches to a new loading screen, whose worker then runs the catch-up again.
 */
#include "game/app/NativeBridgeEntries.h"

#include "game/app/LoadingScene.h"
#include "game/ui/SceneChange.h"
#include "game/util/TutorialState.h"

void changeLodingScene() {
    if (!TutorialState::isFinished()) {
        return;
    }
    changeScene(LoadingScene::createScene(), kSceneChangeSeconds);
}
