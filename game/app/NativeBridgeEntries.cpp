#include "game/app/NativeBridgeEntries.h"

#include "engine/platform/SettingsStore.h"
#include "game/app/AppKeys.h"
#include "game/app/LoadingScene.h"
#include "game/app/SceneChange.h"

void changeLodingScene() {
    if (engine::SettingsStore::getInstance()->getIntegerForKey(AppKeys::TUTORIAL_STATE, 0) !=
        AppKeys::TUTORIAL_STATE_FINISHED) {
        return;
    }
    changeScene(LoadingScene::createScene(), AppKeys::kSceneChangeSeconds);
}
