/*
 * Builds the cage screen from two sibling layers, the cage with its pictures and a menu above it,
 * and keeps the header counters current. createScene wraps the layer that create makes, and init
 * stores the mode and the sizes before it builds the layers, which depend on them. The counter
 * timer and the full-cage message wait until the scene change has ended. Scrolling moves the cage
 * layer alone, so the menu stays in place.
 */
#include "game/scene/MainScene.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/app/AppKeys.h"
#include "game/app/BackEventController.h"
#include "game/popup/PopupManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

namespace {

constexpr int kDayBackgroundTag = 1001;
constexpr int kNightBackgroundTag = 1002;
constexpr int kCageTag = 1004;
constexpr int kCageZ = 3;
constexpr int kMenuLayerTag = 2000;
constexpr int kMenuLayerZ = 100000;
constexpr int kButtonLayerTag = 2003;
constexpr int kButtonLayerZ = 100001;
constexpr float kRefreshSeconds = 0.2f;
constexpr const char* kRefreshKey = "MainScene::updateHeaderCounters";
constexpr const char* kBackgroundFormat = "Background/bk%d.png";
constexpr const char* kCageFormat = "Background/cage%d.png";

}  // namespace

engine::RefPtr<engine::Scene> MainScene::createScene(bool cameraMode,
                                                     const engine::Vec2& cagePosition,
                                                     bool showCageFull) {
    // A layer that fails to initialise gives no scene at all, so the caller gets null and not an
    // empty scene.
    engine::RefPtr<MainScene> layer = create(cameraMode, cagePosition, showCageFull);
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, 0, UiConstants::kMainSceneLayerTag);
    return scene;
}

engine::RefPtr<engine::Scene> MainScene::createScene(bool cameraMode, bool showCageFull) {
    // Zero opens the cage unscrolled; a refill uses the other overload to hand over the old scroll
    // position.
    return createScene(cameraMode, engine::Vec2::ZERO, showCageFull);
}

engine::RefPtr<MainScene> MainScene::create(bool cameraMode, const engine::Vec2& cagePosition,
                                            bool showCageFull) {
    engine::RefPtr<MainScene> layer(new MainScene());
    return layer->init(cameraMode, cagePosition, showCageFull) ? layer : nullptr;
}

bool MainScene::init(bool cameraMode, const engine::Vec2& cagePosition, bool showCageFull) {
    if (!Layer::init()) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    cameraMode_ = cameraMode;
    showCageFull_ = showCageFull;
    visibleSize_ = director->getVisibleSize();
    visibleOrigin_ = director->getVisibleOrigin();
    // Read once: onEnterTransitionDidFinish tests this copy, so a state stored after init does not
    // start the counter timer. A missing key counts as 0.
    tutorialState_ =
        engine::SettingsStore::getInstance()->getIntegerForKey(AppKeys::TUTORIAL_STATE, 0);

    createBackground(cagePosition);
    createMenu();
    BackEventController::setBackEventLisner(this,
                                            cameraMode_ ? TRANSITION_MAIN : TRANSITION_EXIT_AD);
    return true;
}

void MainScene::createBackground(const engine::Vec2& cagePosition) {
    engine::RefPtr<engine::LayerColor> cage = engine::LayerColor::create(
        engine::Color4B(0, 0, 255, 255), visibleSize_.width, visibleSize_.height);
    // All cage pictures are children of this layer, so its position is the scroll offset that
    // onMoveScreen changes and a refill carries over.
    cage->setPosition(cagePosition);
    addChild(cage, 0, UiConstants::kCageLayerTag);

    const bool night = UserData::getInstance()->isNight();
    for (int kind : {1, 2}) {
        engine::RefPtr<engine::Sprite> background =
            engine::Sprite::create(getFilePath(formatString(kBackgroundFormat, kind)));
        if (!background) {
            continue;
        }
        background->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        background->setPosition(engine::Vec2::ZERO);
        // Kind 1 is day and kind 2 night. Both are added, but one is hidden: by day kind 1 gives
        // false == false and shows, kind 2 gives false == true and does not.
        background->setVisible(night == (kind == 2));
        // The last picture that loads sets the size, which is the night one when both do; a
        // picture that fails to load is skipped and leaves the size alone.
        backgroundSize_ = background->getContentSize();
        cage->addChild(background, 0, kind == 1 ? kDayBackgroundTag : kNightBackgroundTag);
    }
    // Unlike the backgrounds, only the cage picture for the current time of day is created.
    engine::RefPtr<engine::Sprite> picture =
        engine::Sprite::create(getFilePath(formatString(kCageFormat, night ? 2 : 1)));
    if (picture) {
        // Placed at the middle of the background, not of the screen: a background of 1280 by 960
        // gives (640, 480).
        picture->setPosition(backgroundSize_.width / 2.0f, backgroundSize_.height / 2.0f);
        cage->addChild(picture, kCageZ, kCageTag);
    }
}

void MainScene::createMenu() {
    engine::RefPtr<engine::LayerColor> menuLayer = engine::LayerColor::create(
        engine::Color4B(0, 0, 0, 0), visibleSize_.width, visibleSize_.height);
    addChild(menuLayer, kMenuLayerZ, kMenuLayerTag);
    engine::RefPtr<engine::LayerColor> buttonLayer = engine::LayerColor::create(
        engine::Color4B(0, 0, 0, 0), visibleSize_.width, visibleSize_.height);
    // The buttons lie one level below the menu layer, so getButtonLayer() has to go through both
    // tags.
    menuLayer->addChild(buttonLayer, kButtonLayerZ, kButtonLayerTag);
    MenuController::getInstance()->createHeaderMenu(buttonLayer,
                                                    cameraMode_ ? SCREEN_NAME_CAMERA : SCREEN_NAME_MAIN);
}

engine::Node* MainScene::getCageLayer() const { return getChildByTag(UiConstants::kCageLayerTag); }

engine::Node* MainScene::getButtonLayer() const {
    engine::Node* menuLayer = getChildByTag(kMenuLayerTag);
    return menuLayer ? menuLayer->getChildByTag(kButtonLayerTag) : nullptr;
}

void MainScene::onMoveScreen(float dx, float) {
    if (engine::Node* cage = getCageLayer()) {
        // Scrolling is horizontal only; the vertical distance is ignored.
        cage->setPositionX(cage->getPositionX() + dx);
    }
}

void MainScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // While the tutorial is unfinished the counters get no timed refresh. Otherwise they are
    // updated five times a second.
    if (tutorialState_ == AppKeys::TUTORIAL_STATE_FINISHED) {
        schedule([this](float delta) { updateHeaderCounters(delta); }, kRefreshSeconds,
                 kRefreshKey);
    }
    if (showCageFull_) {
        PopupManager::getInstance()->showPopup(
            POPUP_FULL_HAM_MESSAGE, [this](engine::Ref* sender) { onNoEffectBtn(sender); });
    }
}

void MainScene::updateHeaderCounters(float) {
    // Looked up on every tick rather than kept in a field; all four counters are updated in this
    // same layer.
    engine::Node* buttons = getButtonLayer();
    MenuController* menu = MenuController::getInstance();
    menu->updateFreeCoins(buttons);
    menu->updateChargeCoins(buttons);
    menu->updateHaveHamsterNum(buttons);
    menu->updateMaxHaveHamsterNum(buttons);
}

void MainScene::onNoEffectBtn(engine::Ref* sender) {
    // The message asks for no decision, so the press is just passed on to the popup manager.
    PopupManager::getInstance()->onIgnore(sender);
}
