/*
 * Builds the cage screen, for normal play or for taking photos, and passes what happens on it to
 * its helpers. init puts the layers together in a fixed order, because later steps find the nodes
 * of earlier ones by tag. Touches and timers start only when the transition in has finished, and
 * onExit takes the listeners and observers off. The touch handler reports taps, drags and touched
 * hamsters back here, and cameraMode_ decides whether the camera helper or the bowl and petting
 * helpers get them.
 */
#include "game/scene/cage/MainScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/action/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NotificationCenter.h"
#include "game/data/DataTable.h"
#include "game/platform/AdManager.h"
#include "game/platform/MessageManager.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/CageBowlFlow.h"
#include "game/scene/cage/CageCameraMode.h"
#include "game/scene/cage/CageNotices.h"
#include "game/scene/cage/CageOutsideAnimals.h"
#include "game/scene/cage/CagePettingEntry.h"
#include "game/scene/cage/CageReports.h"
#include "game/scene/cage/CageTouchHandler.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/common/CageItemView.h"
#include "game/scene/common/CageObjectLoader.h"
#include "game/scene/common/CloverWiggle.h"
#include "game/scene/common/CoinPackCredit.h"
#include "game/scene/common/ScreenLayers.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/SceneChange.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

namespace {

using namespace CageConstants;

constexpr const char* kRefreshKey = "MainScene::refreshHeader";
constexpr int kCatTypes = 4;

// The cage screen of the running scene, if that is what it shows.
MainScene* runningCageScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByTag<MainScene*>(kScreenTag) : nullptr;
}

}  // namespace

// Shared by all instances: a camera-mode screen is a separate MainScene and finds here the type, 0
// to 3, that the last normal one drew. It is 0 until one has been drawn.
int MainScene::cat_type = 0;
int MainScene::select_item_no = 0;
int MainScene::select_pos_no = 0;
int MainScene::movie_present_type = 0;
float MainScene::camera_base_org_pos_x = 0.0f;
float MainScene::camera_base_org_pos_y = 0.0f;

// --- Making one ------------------------------------------------------------------------------

engine::RefPtr<engine::Scene> MainScene::createScene(bool cameraMode,
                                                     const engine::Vec2& cagePosition,
                                                     bool showCageFull) {
    engine::RefPtr<MainScene> layer = create(cameraMode, cagePosition, showCageFull);
    // A failed init gives a null layer; no scene is made then, and the caller has to expect null.
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, kScreenZ, kScreenTag);
    return scene;
}

engine::RefPtr<engine::Scene> MainScene::createScene(bool cameraMode, bool showCageFull) {
    return createScene(cameraMode, engine::Vec2::ZERO, showCageFull);
}

engine::RefPtr<MainScene> MainScene::create(bool cameraMode, const engine::Vec2& cagePosition,
                                            bool showCageFull) {
    engine::RefPtr<MainScene> layer(new MainScene());
    return layer->init(cameraMode, cagePosition, showCageFull) ? layer : nullptr;
}

// No layer exists yet when the helpers are given this, so nodes can be looked up through it only
// after init has built them.
MainScene::MainScene()
    : touch_(std::make_unique<CageTouchHandler>(this)),
      bowl_(std::make_unique<CageBowlFlow>(this)),
      camera_(std::make_unique<CageCameraMode>(this)),
      notices_(std::make_unique<CageNotices>(this)),
      outsideAnimals_(std::make_unique<CageOutsideAnimals>(this)),
      petting_(std::make_unique<CagePettingEntry>()) {}

// Defined in this source, where the helper classes are included: a unique_ptr can delete its
// object only when the type is complete.
MainScene::~MainScene() = default;

bool MainScene::init(bool cameraMode, const engine::Vec2& cagePosition, bool showCageFull) {
    if (!Layer::init()) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    cameraMode_ = cameraMode;
    showCageFull_ = showCageFull;
    visibleSize_ = director->getVisibleSize();
    visibleOrigin_ = director->getVisibleOrigin();
    // Has to come before the create calls below, since isTutorialFinished answers from the state
    // stored here.
    readSettings();
    touch_->resetHamTouch();

    if (!cameraMode_) {
        // Camera mode photographs the cat the cage showed.
        cat_type = static_cast<int>(lrand48() % kCatTypes);
    }
    AudioManager::getInstance()->playBGM(UserData::getInstance()->isNight() ? BGM_NIGHT : BGM_DAY);

    // The order matters: createObject loads into the cage node that createBackground adds, and
    // getCage finds it only once it hangs in the tree.
    createBackground(cagePosition);
    createObject();
    createMenu();
    // Meant for the time between the two tutorials: the main one is done, the petting one is not.
    if (isTutorialFinished() && !fureaiTutorialFinished_) {
        TutorialManager::getInstance()->createTutorialFureaiTap(this);
    }
    if (cameraMode_) {
        camera_->createCameraTargetTap(getCage());
    }
    BackEventController::setBackEventLisner(this,
                                            cameraMode_ ? TRANSITION_MAIN : TRANSITION_EXIT_AD);
    observeWindowNotifications();
    return true;
}

void MainScene::readSettings() {
    // Both are copies taken at this moment. Progress made later does not reach isTutorialFinished
    // until this runs again.
    tutorialState_ = TutorialState::getState();
    fureaiTutorialFinished_ = TutorialState::isFureaiFinished();
}

void MainScene::observeWindowNotifications() {
    // Both callbacks capture this, and onExit removes them again. The ad icon follows the window,
    // shown in the foreground and hidden in the background, but camera mode leaves it alone.
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, engine::NotificationCenter::kWindowForeground, [this](engine::Ref*) {
        if (!cameraMode_) {
            AdManager::getInstance()->showMainIcon(true);
        }
    });
    center->addObserver(this, engine::NotificationCenter::kWindowBackground, [this](engine::Ref*) {
        if (!cameraMode_) {
            AdManager::getInstance()->showMainIcon(false);
        }
    });
}

// --- Background and night --------------------------------------------------------------------

std::vector<std::string> MainScene::openingPictures(bool isNight) {
    // Gives two paths by day and three by night, when the light is added. The background for the
    // other time of day is left out, because backgroundSprite puts off reading it.
    const int timeOfDay = isNight ? kNightPicture : kDayPicture;
    std::vector<std::string> pictures = {getFilePath(formatString(kBackgroundFormat, timeOfDay)),
                                         getFilePath(formatString(kCageFormat, timeOfDay))};
    if (isNight) {
        pictures.push_back(getFilePath(kNightLight));
    }
    return pictures;
}

engine::RefPtr<engine::Sprite> MainScene::backgroundSprite(int picture, bool shown) {
    // The one hidden at the start is read only when the time of day first shows it.
    const std::string file = getFilePath(formatString(kBackgroundFormat, picture));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    return ScreenLayers::bottomLeftSprite(shown ? cache->addImage(file)
                                                : cache->addImageReadWhenDrawn(file));
}

// What scrolls goes into cageLayer, which starts where the caller says, so a screen can open at a
// given scroll position. Both backgrounds are added and only their visibility differs, which lets
// the night filter be switched without building anything again.
void MainScene::createBackground(const engine::Vec2& cagePosition) {
    // Never seen: the background covers it.
    engine::RefPtr<engine::LayerColor> cageLayer = engine::LayerColor::create(
        engine::Color4B(0, 0, 255, 255), visibleSize_.width, visibleSize_.height);
    cageLayer->setPosition(cagePosition);
    addChild(cageLayer, kCageLayerZ, kCageLayerTag);

    // Read once, so that the backgrounds, the light and the cage picture agree even if night falls
    // while they are being made.
    const bool isNight = UserData::getInstance()->isNight();
    engine::RefPtr<engine::Sprite> day = backgroundSprite(kDayPicture, !isNight);
    engine::RefPtr<engine::Sprite> night = backgroundSprite(kNightPicture, isNight);
    if (day) {
        backgroundSize_ = day->getContentSize();
        cageLayer->addChild(day, kBackgroundZ, kDayBackgroundTag);
    }
    if (night) {
        // The day picture decides the size, and the night one does so only if the day one did not
        // load. The cage below is centred by this size, so it has to be known by then.
        if (!day) {
            backgroundSize_ = night->getContentSize();
        }
        cageLayer->addChild(night, kBackgroundZ, kNightBackgroundTag);
    }

    // Comes after both backgrounds are in the layer, because the filter methods find them by tag.
    // Outside animals are made here only by day and only after the tutorial.
    if (isNight) {
        showNightFilter();
    } else {
        hideNightFilter();
        if (isTutorialFinished()) {
            outsideAnimals_->createOutsideAnimals(cageLayer);
        }
    }
    if (isTutorialFinished()) {
        createNuko();
    }

    engine::RefPtr<engine::Sprite> cage = engine::Sprite::create(
        getFilePath(formatString(kCageFormat, isNight ? kNightPicture : kDayPicture)));
    // Without this sprite getCage returns null, and a tap on the normal cage then does nothing.
    if (cage) {
        cage->setPosition(backgroundSize_.width / 2.0f, backgroundSize_.height / 2.0f);
        cageLayer->addChild(cage, kCageZ, kCageTag);
    }
}

void MainScene::showNightFilter() {
    engine::Node* cageLayer = getCageLayer();
    if (!cageLayer) {
        return;
    }
    // The light is created the first time night is shown; later calls find it by tag and just make
    // it visible, so it is never added twice.
    if (engine::Node* light = cageLayer->getChildByTag(kNightLightTag)) {
        light->setVisible(true);
    } else if (engine::RefPtr<engine::Sprite> created =
                   ScreenLayers::bottomLeftSprite(kNightLight)) {
        cageLayer->addChild(created, kNightLightZ, kNightLightTag);
    }
    if (engine::Node* day = cageLayer->getChildByTag(kDayBackgroundTag)) {
        day->setVisible(false);
    }
    if (engine::Node* night = cageLayer->getChildByTag(kNightBackgroundTag)) {
        night->setVisible(true);
    }
}

void MainScene::hideNightFilter() {
    engine::Node* cageLayer = getCageLayer();
    if (!cageLayer) {
        return;
    }
    // After a start by day there may be no light yet, and then there is nothing to hide. A light
    // that exists stays in the layer for the next night.
    if (engine::Node* light = cageLayer->getChildByTag(kNightLightTag)) {
        light->setVisible(false);
    }
    if (engine::Node* day = cageLayer->getChildByTag(kDayBackgroundTag)) {
        day->setVisible(true);
    }
    if (engine::Node* night = cageLayer->getChildByTag(kNightBackgroundTag)) {
        night->setVisible(false);
    }
}

void MainScene::createNuko() { outsideAnimals_->createNuko(getCageLayer(), cat_type); }

// --- Items and hamsters ----------------------------------------------------------------------

void MainScene::createObject() { loadObjectAndHamster(); }

void MainScene::loadObjectAndHamster() {
    // The callback gives a hamster its listener only where the screen takes touches as well, so in
    // the normal cage a hamster loaded during the tutorial does not react to them.
    CageObjectLoader loader(getCage(), visibleSize_.width, [this](engine::Sprite* hamster) {
        if (hasScreenTouch()) {
            touch_->addHamsterListener(hamster);
        }
    });
    loader.loadAll();
}

// --- Menu ------------------------------------------------------------------------------------

void MainScene::createMenu() {
    engine::RefPtr<engine::LayerColor> menuLayer =
        ScreenLayers::transparent(visibleSize_.width, visibleSize_.height);
    // The menu layer hangs beside the cage layer, not in it, so it stays still while the cage
    // scrolls.
    addChild(menuLayer, kMenuLayerZ, kMenuLayerTag);
    createScrollMeter(menuLayer);
    engine::RefPtr<engine::LayerColor> buttonLayer =
        ScreenLayers::transparent(visibleSize_.width, visibleSize_.height);
    // The buttons have a layer of their own so that showScrollMeter can hide them together while
    // the meter and the present box stay. It is attached before it is filled, because
    // updateNewsIcon reaches it through getButtonLayer.
    menuLayer->addChild(buttonLayer, kButtonLayerZ, kButtonLayerTag);

    // Camera mode ends here with its own controls: it gets no present box, bottom buttons, news
    // icon or header.
    if (cameraMode_) {
        camera_->createCameraModeMenu(buttonLayer);
        return;
    }
    if (isTutorialFinished()) {
        notices_->createPresentBox(menuLayer);
    }
    createNormalModeMenu(buttonLayer);
}

void MainScene::createScrollMeter(engine::Node* menuLayer) {
    // Shown only while the cage scrolls: its pictures are read when first drawn.
    engine::TextureCache::ReadWhenDrawnScope readWhenShown;
    engine::RefPtr<engine::Sprite> meter = engine::Sprite::create(getFilePath(kScrollMeter));
    if (!meter) {
        return;
    }
    const engine::Size size = meter->getContentSize();
    meter->setPosition(visibleSize_.width / 2.0f, size.height / 2.0f + kMeterBottomMargin);
    meter->setVisible(false);
    menuLayer->addChild(meter, kScrollMeterZ, kScrollMeterTag);

    engine::RefPtr<engine::Sprite> marker = engine::Sprite::create(getFilePath(kMeterMarker));
    if (marker) {
        // The marker starts at the meter's left end, flipped as onMoveScreen flips it for a drag
        // to the left, the direction that leads away from the first page.
        marker->setFlippedX(true);
        marker->setPosition(0.0f, size.height / 2.0f - kMarkerDrop);
        meter->addChild(marker, kMeterMarkerZ, kMeterMarkerTag);
    }
}

void MainScene::createNormalModeMenu(engine::Node* buttonLayer) {
    createBottomButton(buttonLayer, kHamListButton, kHamListButtonX, kHamListButtonZ,
                       kHamListButtonTag, &MainScene::onMenuBtn1);
    createBottomButton(buttonLayer, kShopButton, kShopButtonX, kShopButtonZ, kShopButtonTag,
                       &MainScene::onMenuBtn2);
    createBottomButton(buttonLayer, kLayoutButton, kLayoutButtonX, kLayoutButtonZ, kLayoutButtonTag,
                       &MainScene::onMenuBtn3);
    // Has to follow the bottom buttons: the clover is placed by the height of the hamster list
    // button and is left out if that button is missing.
    createClover(buttonLayer);
    notices_->createNewsIcon(buttonLayer);
    updateNewsIcon();
    MenuController::getInstance()->createHeaderMenu(buttonLayer, SCREEN_NAME_MAIN);
}

void MainScene::createBottomButton(engine::Node* buttonLayer, const char* image, float x, int z,
                                   int tag, void (MainScene::*handler)(engine::Ref*)) {
    // The menu calls a plain function, so the lambda ties the member pointer to this screen. That
    // lets one method build all three buttons.
    engine::RefPtr<CustomMenu> button = CustomMenu::create(
        getFilePath(image), [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
    if (!button) {
        return;
    }
    // With the anchor at the bottom middle, a position of (x, 0) centres the button on x and
    // stands it on the layer's lower edge.
    button->getItem()->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    button->setPosition(x, 0.0f);
    button->setIndexTag(tag);
    buttonLayer->addChild(button->getMenu(), z, tag);
}

void MainScene::createClover(engine::Node* buttonLayer) {
    if (!UserData::getInstance()->getHamsterActionDataListStatusNewMain()) {
        return;
    }
    engine::Node* hamListButton = buttonLayer->getChildByTag(kHamListButtonTag);
    engine::RefPtr<engine::Sprite> clover = engine::Sprite::create(getFilePath(kClover));
    if (!clover || !hamListButton || hamListButton->getChildren().empty()) {
        return;
    }
    const float buttonHeight = hamListButton->getChildren().front()->getContentSize().height;
    // With its anchor at the bottom left, the clover starts at the middle of the button and
    // reaches up and to the right from there.
    clover->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    clover->setPosition(kHamListButtonX, buttonHeight / 2.0f);
    // A wiggle, then a rest, forever: the list has something new.
    CloverWiggle::start(clover.get());
    buttonLayer->addChild(clover, kCloverZ);
}

void MainScene::updateNewsIcon() { notices_->updateNewsIcon(getButtonLayer()); }

// --- Scrolling -------------------------------------------------------------------------------

bool MainScene::hasExtentionPage() const {
    return UserData::getInstance()->getExtentionPages() >= PAGE_SECOND;
}

// Called for every move of a drag, not just the first; repeated calls only set the same visibility
// again.
void MainScene::showScrollMeter(bool dragging) {
    engine::Node* menuLayer = getMenuLayer();
    if (engine::Node* meter = menuLayer ? menuLayer->getChildByTag(kScrollMeterTag) : nullptr) {
        meter->setVisible(dragging);
    }
    if (!cameraMode_) {
        // In the normal cage the buttons make way for the drag and come back when it ends. In
        // camera mode they stay.
        if (engine::Node* buttons = getButtonLayer()) {
            buttons->setVisible(!dragging);
        }
    }
}

void MainScene::onMoveScreen(float dx, float) {
    // The stored number is 0 for a cage of one page, so one is added to get the page count. A
    // single page has nowhere to scroll.
    const int pages = UserData::getInstance()->getExtentionPages() + 1;
    engine::Node* cageLayer = getCageLayer();
    if (pages <= 1 || !cageLayer) {
        return;
    }
    const float width = visibleSize_.width;
    const float travel = width * pages - width;
    // Keeps the layer between -travel and 0, so no empty space shows past either end. With two
    // pages of width 640 travel is 640: from -600, a drag of -100 stops at -640.
    const float x = std::min(0.0f, std::max(-travel, cageLayer->getPositionX() + dx));
    cageLayer->setPositionX(x);

    outsideAnimals_->onMoveScreen(cageLayer);
    engine::Node* menuLayer = getMenuLayer();
    engine::Node* meter = menuLayer ? menuLayer->getChildByTag(kScrollMeterTag) : nullptr;
    if (engine::Node* marker = meter ? meter->getChildByTag(kMeterMarkerTag) : nullptr) {
        // The share of the way scrolled, from 0 to 1; travel is not zero because there are at
        // least two pages. At x -240 of 640 r is 0.375: the marker stands at 37.5% of the meter's
        // width, and 37 % 10 - 5 tilts it by 2 degrees.
        const float r = std::fabs(x) / travel;
        marker->setPositionX(r * meter->getContentSize().width);
        marker->setFlippedX(dx < 0.0f);
        // Wobbles between -5 and 4 degrees as it travels.
        marker->setRotation(static_cast<float>(static_cast<int>(r * 100.0f) % 10 - 5));
    }
    if (engine::Node* box = menuLayer ? menuLayer->getChildByTag(kPresentBoxTag) : nullptr) {
        notices_->mirrorPresentBox(box, dx < 0.0f);
    }
}

bool MainScene::moveCameraTargetFrame(const engine::Vec2& point, const engine::Vec2& movement) {
    // The target frame exists only in camera mode, once a target is chosen.
    return cameraMode_ && camera_->onDrag(point, movement);
}

// --- Camera mode -----------------------------------------------------------------------------

void MainScene::setCameraTarget(int hamsterId) {
    // Acts on whichever screen is running, not on this object. The cast turns away another kind of
    // screen under the same tag, and the mode check turns away the normal cage, so a late call is
    // dropped without effect.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* screen = scene ? dynamic_cast<MainScene*>(scene->getChildByTag(kScreenTag)) : nullptr;
    if (screen && screen->isCameraMode()) {
        screen->onCameraTarget(hamsterId);
    }
}

void MainScene::onCameraTarget(int hamsterId) { camera_->onCameraTarget(hamsterId); }

void MainScene::resetCameraMenu() { camera_->resetCameraMenu(); }

// --- Taps on items ---------------------------------------------------------------------------

void MainScene::onTapCage(const engine::Vec2& point) {
    // In camera mode a tap belongs to the camera, and no item reacts to it.
    if (cameraMode_) {
        camera_->onTap(point);
        return;
    }
    engine::Node* cage = getCage();
    if (!cage) {
        return;
    }
    // The first item whose box holds the point gets the tap, in the order of the mapping data, and
    // the search ends there. Overlapping items therefore never react together.
    for (const auto& [positionId, mapping] : UserData::getInstance()->getObjectMappingData()) {
        engine::Node* image = cage->getChildByTag(CageItemView::mainImageTag(positionId));
        if (!image || !mapping) {
            continue;
        }
        // The box is in the cage's coordinates and the tap in world coordinates. Only the origin
        // is converted and the size is taken over as it is, which fits as long as the cage and its
        // parents are not scaled or rotated.
        const engine::Rect box = image->getBoundingBox();
        const engine::Rect area(cage->convertToWorldSpace(box.origin), box.size);
        if (area.containsPoint(point)) {
            onTouchObjectPos(mapping, point);
            return;
        }
    }
}

void MainScene::onTouchObjectPos(ObjectMappingData* mapping, const engine::Vec2&) {
    bowl_->onTouchObjectPos(mapping);
}

void MainScene::fillFood() { CageBowlFlow::fillFood(); }

// --- Hamsters --------------------------------------------------------------------------------

void MainScene::resetHamTouch() { touch_->resetHamTouch(); }

const std::vector<int>& MainScene::getTouchedHamsters() const {
    return touch_->getTouchedHamsters();
}

void MainScene::onHamstersTouched(const std::vector<int>& actionIds) {
    if (actionIds.empty()) {
        return;
    }
    if (cameraMode_) {
        camera_->onHamstersTouched(actionIds);
        return;
    }
    // While a popup is open the touch is dropped, so that petting does not open another one over
    // it. Camera mode has already returned above and is not held back by this.
    if (PopupManager::getInstance()->isShowingPopup()) {
        return;
    }
    // One touched id whose action has exactly one hamster opens petting at once. Several ids, an
    // action shared by two hamsters or an id without data fall through to the choice below.
    if (actionIds.size() == 1) {
        AudioManager::getInstance()->playSE(SE_ON_BTN);
        const ActionData* action = DataTable::getInstance()->getActionData(actionIds.front());
        if (action && action->hamsters.size() == 1) {
            petting_->showFureaiPopup(action->hamsters.front());
            return;
        }
    }
    petting_->showFureaiHamSelectPopup(actionIds);
}

// --- Buttons ---------------------------------------------------------------------------------

void MainScene::goToScreen(engine::RefPtr<engine::Scene> scene, void (*report)()) {
    // During the tutorial a button still changes the screen, but the press is not reported.
    if (isTutorialFinished()) {
        report();
    }
    changeScene(std::move(scene), kSceneChangeSeconds);
}

void MainScene::onMenuBtn1(engine::Ref*) {
    goToScreen(ScreenNavigator::getInstance()->createScene(SCREEN_NAME_HAM_LIST,
                                                           ScreenArgs::hamList(false)),
               &CageReports::sendHamListButton);
}

void MainScene::onMenuBtn2(engine::Ref*) {
    goToScreen(ScreenNavigator::getInstance()->createScene(SCREEN_NAME_SHOP,
                                                           ScreenArgs::shop(SHOP_TAB_FOOD)),
               &CageReports::sendShopButton);
}

void MainScene::onMenuBtn3(engine::Ref*) {
    // The scroll position goes along to the layout screen; without a cage layer it is the origin.
    engine::Node* cageLayer = getCageLayer();
    goToScreen(ScreenNavigator::getInstance()->createScene(
                   SCREEN_NAME_LAYOUT,
                   ScreenArgs::layout(0, false, false,
                                      cageLayer ? cageLayer->getPosition() : engine::Vec2::ZERO)),
               &CageReports::sendLayoutButton);
}

void MainScene::onMenuBtnThanks(engine::Ref*) {
    PopupManager::getInstance()->showThanksCoinPopup();
}

void MainScene::onNoEffectBtn(engine::Ref* sender) {
    PopupManager::getInstance()->onIgnore(sender);
}

// --- Platform results ------------------------------------------------------------------------

void MainScene::onPurchase(std::string productId, int, bool success) {
    // The button layer is looked up when the function is called instead of being captured now. If
    // the screen changes in between, it gives the layer of the cage then running, or null, and not
    // a node that is gone.
    CoinPackCredit::creditOnNextFrame(this, productId, success, []() -> engine::Node* {
        MainScene* screen = runningCageScreen();
        return screen ? screen->getButtonLayer() : nullptr;
    });
}

void MainScene::onAdComplete(_adType type, _adEventType eventType, int requestCode) {
    notices_->onAdComplete(type, eventType, requestCode);
}

// --- Timers ----------------------------------------------------------------------------------

void MainScene::update(float) {
    // The normal cage has no work for each frame; its counts are refreshed by the slower timer
    // below.
    if (cameraMode_) {
        camera_->update();
    }
}

void MainScene::refreshHeader(float) {
    // Camera mode has no header, as createMenu returns before making one. During the tutorial this
    // timer leaves the counts alone.
    if (cameraMode_ || !isTutorialFinished()) {
        return;
    }
    engine::Node* buttons = getButtonLayer();
    MenuController* menu = MenuController::getInstance();
    menu->updateFreeCoins(buttons);
    menu->updateChargeCoins(buttons);
    menu->updateHaveHamsterNum(buttons);
    menu->updateMaxHaveHamsterNum(buttons);
    updateNewsIcon();
}

// --- Lifecycle -------------------------------------------------------------------------------

bool MainScene::isTutorialFinished() const { return TutorialState::isFinished(tutorialState_); }

// One rule for the screen's listener and the hamsters' listeners, so that both are there or
// neither is. Camera mode takes touches whatever the tutorial state.
bool MainScene::hasScreenTouch() const { return isTutorialFinished() || cameraMode_; }

void MainScene::onEnter() {
    Layer::onEnter();
    MessageManager::getInstance()->addObserver(this);
    // Sent on every entry, so a screen that is entered again is reported again.
    CageReports::sendScreenView(cameraMode_);
}

void MainScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Three cases: a tutorial not yet begun is started, a finished one lets the ad icon appear in
    // the normal cage, and any state between them goes on with its next step.
    if (tutorialState_ == TUTORIAL_STATE_NOT_STARTED) {
        TutorialManager::getInstance()->startTutorial();
    } else if (isTutorialFinished()) {
        if (!cameraMode_) {
            AdManager::getInstance()->showMainIcon(true);
        }
    } else {
        TutorialManager::getInstance()->runNextTutorial();
    }
    // Installed only now, so that a finger cannot scroll the cage or tap an item while the screen
    // is still coming in.
    if (hasScreenTouch()) {
        touch_->installScreenListener();
    }
    scheduleUpdate();
    // Runs under its own key beside the per-frame update, so either can be stopped without the
    // other.
    schedule([this](float delta) { refreshHeader(delta); }, kRefreshSeconds, kRefreshKey);
    if (showCageFull_) {
        // The popup's button leads to onNoEffectBtn, which changes nothing on this screen and just
        // passes the press to the popup manager.
        PopupManager::getInstance()->showPopup(
            POPUP_FULL_HAM_MESSAGE, PopupManager::memberCallback(this, &MainScene::onNoEffectBtn));
    }
}

void MainScene::onExitTransitionDidStart() {
    // Hidden as soon as the way out begins, not in onExit, so the icon does not stay up during the
    // transition. The condition matches the one under which the icon was shown on entering.
    if (isTutorialFinished() && !cameraMode_) {
        AdManager::getInstance()->showMainIcon(false);
    }
    Layer::onExitTransitionDidStart();
}

void MainScene::onExit() {
    // From here on, what could still call this screen from outside is taken off: the message
    // observer from onEnter, the window observers from init and the touch listeners.
    MessageManager::getInstance()->removeObserver(this);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, engine::NotificationCenter::kWindowForeground);
    center->removeObserver(this, engine::NotificationCenter::kWindowBackground);
    touch_->removeListeners();
    Layer::onExit();
}

// --- Nodes -----------------------------------------------------------------------------------

engine::Node* MainScene::getCageLayer() const { return getChildByTag(kCageLayerTag); }

// Null if the layer is missing or the cage picture did not load, so callers have to check before
// using it.
engine::Node* MainScene::getCage() const {
    engine::Node* cageLayer = getCageLayer();
    return cageLayer ? cageLayer->getChildByTag(kCageTag) : nullptr;
}

engine::Node* MainScene::getMenuLayer() const { return getChildByTag(kMenuLayerTag); }

// The button layer is a child of the menu layer, not of the screen, so it is found in two steps
// and is null if either is missing.
engine::Node* MainScene::getButtonLayer() const {
    engine::Node* menuLayer = getMenuLayer();
    return menuLayer ? menuLayer->getChildByTag(kButtonLayerTag) : nullptr;
}
