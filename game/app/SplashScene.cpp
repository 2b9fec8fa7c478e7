/*
 * Shows the start picture and walks the game from launch to the loading screen. Building the layer
 * prepares the picture and shared resources, entering it runs the version check, and the end of
 * its transition starts a timer that calls nextScene(). That step builds the data singletons, then
 * either starts Fello or wipes unfinished progress, and at last fades to the loading scene. The
 * wipe has to come before the loading scene is created, so that the scene starts from the reset
 * values.
 */
#include "game/app/SplashScene.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"
#include "engine/render/ArmatureDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "game/app/AppKeys.h"
#include "game/app/LoadingScene.h"
#include "game/app/NativeReceiver.h"
#include "game/data/DataTable.h"
#include "game/platform/AdManager.h"
#include "game/platform/CommonBridge.h"
#include "game/platform/ReviewManager.h"
#include "game/platform/VersionUpManager.h"
#include "game/popup/ReviewPrompt.h"
#include "game/ui/SceneChange.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"
#include "game/util/TutorialState.h"

namespace {

constexpr const char* kNextSceneKey = "SplashScene::nextScene";

}  // namespace

// Returns null when the layer cannot be built. The layer's tag matters outside this class:
// SaveProblemNotice looks for it on the destination scene and holds its popups back while it is
// there.
engine::RefPtr<engine::Scene> SplashScene::createScene() {
    engine::RefPtr<SplashScene> layer = create();
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, 0, AppKeys::kSplashLayerTag);
    return scene;
}

// The layer is already held by a RefPtr when init() runs, so one that fails is released on return.
engine::RefPtr<SplashScene> SplashScene::create() {
    engine::RefPtr<SplashScene> layer(new SplashScene());
    return layer->init() ? layer : nullptr;
}

bool SplashScene::init() {
    if (!Layer::init()) {
        return false;
    }
    alreadyStarted_ = false;
    createSplashPicture();
    prepareSharedResources();
    return true;
}

// A missing picture is not an error for init(): the method returns early and the screen goes on
// without it.
void SplashScene::createSplashPicture() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    engine::RefPtr<engine::Sprite> splash =
        engine::Sprite::create(getFilePath(AppKeys::kSplashPicture));
    if (!splash) {
        return;  // the texture cache has named the missing picture
    }
    // The visible area need not start at 0, so its origin is added: with an origin x of 20 and a
    // visible width of 600 the centre is at 320.
    splash->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    addChild(splash, 0, AppKeys::kMainSpriteTag);
}

void SplashScene::prepareSharedResources() {
    AdManager::getInstance()->initRectangle();
    CSCacheManager::getInstance()->loadCSViews();
    // The result is dropped because the call is made to create the observer now, ahead of later
    // ones.
    NativeReceiver::getInstance();
    ReviewPrompt::install();
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(AppKeys::kHeartAnimeFile);
}

void SplashScene::onEnter() {
    Layer::onEnter();
    VersionUpManager::checkVersionUp();
}

void SplashScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Started when the transition ends, not in onEnter(), so the delay counts from the moment the
    // picture is fully in view.
    scheduleOnce([this](float delta) { nextScene(delta); }, AppKeys::kSplashNextSceneDelay,
                 kNextSceneKey);
}

void SplashScene::nextScene(float) {
    if (alreadyStarted_) {
        return;
    }
    // Set before the work begins, so a second call returns at once and cannot build the data or
    // replace the scene twice.
    alreadyStarted_ = true;

    DataTable::getInstance();
    UserData::getInstance();
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // A store without a tutorial state reads as 0, the same value that resetUnfinishedTutorial()
    // writes.
    if (store->getIntegerForKey(TutorialState::kStateKey, 0) == TUTORIAL_STATE_FINISHED) {
        CommonBridge::initFello();
    } else {
        resetUnfinishedTutorial();
    }
    engine::RefPtr<engine::Scene> loading = LoadingScene::createScene();
    if (!loading) {
        engine::log("SplashScene: the loading screen could not be built");
        return;
    }
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kSceneChangeSeconds, loading));
}

void SplashScene::resetUnfinishedTutorial() {
    // Starting afresh is one action: a crash half way leaves the old progress whole.
    engine::SettingsTransaction action;
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    store->setIntegerForKey(TutorialState::kStateKey, 0);
    store->setBoolForKey(TutorialState::kFureaiFinishedKey, false);
    ReviewManager::getInstance()->resetReview();
    store->setStringForKey(UserDataKeys::LAST_GET_TIME, "");
    store->setStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME, "");
    store->setIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS, 0);
    store->setIntegerForKey(UserDataKeys::TODAY_SHOW_PREBOX_MOVIE_COUNT, 0);
    store->setBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, false);
    // This counter restarts at -1, unlike the ones above, which restart at 0.
    store->setIntegerForKey(UserDataKeys::FOR_SHOW_PREBOX_MAIN_COUNT, -1);
    // Called while `action` is still in scope, so the player data is reset within the same action
    // as the keys above.
    UserData::getInstance()->resetAllUserData();
}
