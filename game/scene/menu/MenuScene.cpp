/*
 * Builds the menu screen: a signboard with navigation buttons, randomly chosen animals that open
 * ads, and a day and night switch. The init method makes the frame layer and the board first,
 * because almost everything else hangs on one of them or is placed from the board's size. Buttons
 * are recognised by tag: one handler serves the main board buttons, another the lower row, and
 * each picks its action from the sender's tag. The switch runs through a chain of popups whose
 * callbacks flip the user's setting and replace the button. Purchase results and the footer ad
 * follow the scene's enter and exit calls.
 */
#include "game/scene/menu/MenuScene.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/platform/AdManager.h"
#include "game/platform/BrowserLauncher.h"
#include "game/platform/MessageManager.h"
#include "game/platform/TrackingController.h"
#include "game/platform/WebPages.h"
#include "game/popup/PopupManager.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/common/CloverWiggle.h"
#include "game/scene/common/CoinPackCredit.h"
#include "game/scene/common/FrameLoop.h"
#include "game/scene/menu/MenuConstants.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/TimeManager.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/Config.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

namespace {

using namespace MenuConstants;

// Alpha 0, so the frame layer filled with this colour shows nothing of its own. The ad animals and
// the lower row of buttons pass it to CustomMenu as well; the main board buttons leave that
// argument out.
const engine::Color4B kNoOverlay(0, 0, 0, 0);

// Asks the config on each call and keeps nothing, so a button drawn earlier and its tap handler
// may see different answers.
bool adSwitch(const char* key) { return Config::getInstance()->getBool(kAdSection, key, nullptr); }

engine::Size pictureSize(const CustomMenu& button) { return button.getRect().size; }

// The board of the menu screen in the running scene, found the way other code finds it.
engine::Node* runningBoard() {
    // Each step passes null on, so the result is null when the running scene has no menu screen in
    // it. createFrameMenuBtn accepts that and does nothing.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* screen = scene ? scene->getChildByTag(kScreenTag) : nullptr;
    engine::Node* frame = screen ? screen->getChildByTag(kFrameLayerTag) : nullptr;
    return frame ? frame->getChildByTag(kBoardTag) : nullptr;
}

// Makes a new sprite per call, because a node can have only one parent and up to three animals
// carry the label.
engine::RefPtr<engine::Sprite> prLabel() { return engine::Sprite::create(getFilePath(kPrLabel)); }

}  // namespace

// --- Making one ------------------------------------------------------------------------------

engine::RefPtr<engine::Scene> MenuScene::createScene() {
    engine::RefPtr<MenuScene> layer = create();
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, kScreenZ, kScreenTag);
    return scene;
}

// Construction and setup are separate steps: when init fails, the only reference is dropped here
// and the half-built layer is destroyed.
engine::RefPtr<MenuScene> MenuScene::create() {
    engine::RefPtr<MenuScene> layer(new MenuScene());
    return layer->init() ? layer : nullptr;
}

MenuScene::~MenuScene() { engine::log("~MenuScene"); }

bool MenuScene::init() {
    if (!Layer::init()) {
        return false;
    }
    // Must be set before createFrameLayer and createWalkingHam, which both compute positions from
    // it.
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    createBackground();
    createFrameLayer();
    engine::Node* frameLayer = getFrameLayer();
    engine::Node* board = getBoard();
    // createFrameLayer returns nothing, so its failure shows up here: without the board picture
    // the frame layer exists but getBoard gives null. The animals and buttons below need both
    // nodes.
    if (!frameLayer || !board) {
        engine::log("MenuScene: the signboard \"%s\" cannot be read", kBoard);
        return false;
    }
    createAdCat(frameLayer, board);
    createAdUpperHam(frameLayer, board);
    createFrameMenu(board);
    createUnderMenu(board);
    createFrameMenuBtn(board, kHelp.tag, kHelp.x, kHelp.y, kHelp.picture);
    createSwitchBtn(board);
    MenuController::getInstance()->createHeaderMenu(this, SCREEN_NAME_MENU);
    createWalkingHam(frameLayer);
    BackEventController::setBackEventLisner(this, TRANSITION_MAIN);
    return true;
}

void MenuScene::createBackground() {
    if (engine::RefPtr<engine::Sprite> bg = engine::Sprite::create(getFilePath(kBackground))) {
        bg->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        bg->setPosition(engine::Vec2::ZERO);
        addChild(bg, kBackgroundZ, kBackgroundTag);
    }
    if (engine::RefPtr<engine::Sprite> banner = engine::Sprite::create(getFilePath(kBanner))) {
        banner->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        banner->setPosition(engine::Vec2::ZERO);
        addChild(banner, kBannerZ, kBannerTag);
    }
}

void MenuScene::createFrameLayer() {
    engine::RefPtr<engine::LayerColor> frameLayer =
        engine::LayerColor::create(kNoOverlay, visibleSize_.width, visibleSize_.height);
    // Children of this layer count from the middle of the screen, raised by 50. On a screen 1136
    // high the origin is at (1136 + 100) / 2 = 618.
    frameLayer->setPosition(visibleSize_.width / 2.0f,
                            (visibleSize_.height + kFrameLayerRaise) / 2.0f);
    addChild(frameLayer, kFrameLayerZ, kFrameLayerTag);

    engine::RefPtr<engine::Sprite> board = engine::Sprite::create(getFilePath(kBoard));
    if (!board) {
        // The frame layer stays without a board, which init detects and reports.
        return;
    }
    board->setPosition(0.0f, kBoardY);
    frameLayer->addChild(board, kBoardZ, kBoardTag);

    if (engine::RefPtr<engine::Sprite> rope = engine::Sprite::create(getFilePath(kRope))) {
        // Nodes are placed by their centre, so half of each height makes the rope's lower end meet
        // the board's top edge. A board 800 high has its top at -18 + 400 = 382, and a rope 200
        // high then goes to y 482.
        const float boardTop = kBoardY + board->getContentSize().height / 2.0f;
        rope->setPosition(0.0f, boardTop + rope->getContentSize().height / 2.0f);
        frameLayer->addChild(rope, kRopeZ, kRopeTag);
    }
}

// --- Ad animals ------------------------------------------------------------------------------

std::string MenuScene::getAdCatFile() {
    // Draws 0 to 10, so the month's cat comes up about once in 11 times. A draw of 4 gives
    // "MenuScene/ad_cat_base_4.png".
    const int r = static_cast<int>(lrand48() % kCatDraws);
    return r == 0 ? formatString(kCatSeasonFormat, TimeManager::getMonth())
                  : formatString(kCatBaseFormat, r);
}

std::string MenuScene::getAdUpperHamFile() {
    // The remainder is 0 to 14; adding 1 matches the pictures, numbered 1 to 15.
    return formatString(kUpperHamBaseFormat, static_cast<int>(lrand48() % kUpperHamPictures) + 1);
}

// Gives the picture numbers in playing order and the delay for FrameLoop. The sequences leave out
// a closing 1, so a repeat does not show picture 1 twice in a row. An unknown kind gets an empty
// list; createWalkingHam draws only 1 to 5 and so stays clear of it.
MenuScene::WalkingFrames MenuScene::getWalkingHamFrames(int kind) {
    switch (kind) {
        case 1:
            return {{1, 2, 3, 4, 3, 2}, 0.1f};
        case 2:
            return {{1, 2, 3, 2, 3}, 0.2f};
        case 3:
            return {{1, 2, 3, 2}, 0.1f};
        case 4:
            return {{1, 2, 3, 2}, 0.2f};
        case 5:
            return {{1, 2, 3, 2}, 0.4f};
        default:
            return {{}, 0.0f};
    }
}

// Stands the cat on the board's top edge. Its z of 12 puts it in front of the rope (10) and behind
// the board (20).
void MenuScene::createAdCat(engine::Node* frameLayer, engine::Node* board) {
    engine::RefPtr<CustomMenu> cat = CustomMenu::create(
        getFilePath(getAdCatFile()), [this](engine::Ref* sender) { onAdCat(sender); }, kNoOverlay);
    if (!cat) {
        return;
    }
    const engine::Size boardSize = board->getContentSize();
    const engine::Size size = pictureSize(*cat);
    const float boardTop = kBoardY + boardSize.height / 2.0f;
    // The constant counts from the board's left edge, while the frame layer counts from the
    // board's centre. With a board 600 wide, 183 becomes -117.
    const float x = kCatCentreX - boardSize.width / 2.0f;
    cat->setPosition(x, boardTop + size.height / 2.0f);
    cat->setIndexTag(kCatTag);
    frameLayer->addChild(cat->getMenu(), kCatZ, kCatTag);

    // The switch decides only about the label; the cat and its tap handler are there either way.
    if (!adSwitch(kShowInterstitial)) {
        return;
    }
    if (engine::RefPtr<engine::Sprite> pr = prLabel()) {
        const engine::Size prSize = pr->getContentSize();
        // Lines up the label's right and bottom edges with those of the cat.
        pr->setPosition(x + size.width / 2.0f - prSize.width / 2.0f,
                        boardTop + prSize.height / 2.0f);
        frameLayer->addChild(pr, kCatPrZ);
    }
}

void MenuScene::createAdUpperHam(engine::Node* frameLayer, engine::Node* board) {
    engine::RefPtr<CustomMenu> ham = CustomMenu::create(
        getFilePath(getAdUpperHamFile()), [this](engine::Ref* sender) { onAdUpperHam(sender); },
        kNoOverlay);
    if (!ham) {
        return;
    }
    const engine::Size boardSize = board->getContentSize();
    const engine::Size size = pictureSize(*ham);
    // The height counts from the board's lower edge: for a board 800 high, -18 - 400 + 446 = 28.
    // The hamster's z of 22 puts it in front of the board.
    const float bottom = kBoardY - boardSize.height / 2.0f + kUpperHamBottomAboveBoard;
    const float x = kUpperHamCentreX - boardSize.width / 2.0f;
    ham->setPosition(x, bottom + size.height / 2.0f);
    ham->setIndexTag(kUpperHamTag);
    frameLayer->addChild(ham->getMenu(), kUpperHamZ, kUpperHamTag);

    // Either switch is enough for the label; it is left out only when both are off.
    if (!adSwitch(kShowInterstitial) && !adSwitch(kShowAdWall)) {
        return;
    }
    if (engine::RefPtr<engine::Sprite> pr = prLabel()) {
        const engine::Size prSize = pr->getContentSize();
        pr->setPosition(x + size.width / 2.0f - prSize.width / 2.0f, bottom + prSize.height / 2.0f);
        frameLayer->addChild(pr, kUpperHamPrZ);
    }
}

// Gives the centre for a node of this size so that its right edge is 20 from the screen's right
// and its bottom 155 above the screen's bottom. The 155 is 55 plus the 100 left over when the
// frame layer's origin, (H + 100) / 2, meets the (H - 100) / 2 subtracted here. Sprite, button and
// label all use it, so they share their lower right corner whatever their sizes.
engine::Vec2 MenuScene::walkingHamPosition(const engine::Size& size) const {
    return engine::Vec2(
        visibleSize_.width / 2.0f - size.width / 2.0f - kWalkingHamRightMargin,
        size.height / 2.0f + kWalkingHamBottom - (visibleSize_.height - kFrameLayerRaise) / 2.0f);
}

void MenuScene::createWalkingHam(engine::Node* frameLayer) {
    // Draws 1 to 5, the kinds that getWalkingHamFrames knows.
    const int kind = static_cast<int>(lrand48() % kWalkingHamKinds) + 1;
    const WalkingFrames walking = getWalkingHamFrames(kind);
    engine::RefPtr<engine::Sprite> ham =
        engine::Sprite::create(getFilePath(formatString(kWalkingHamFrameFormat, kind, 1)));
    if (ham) {
        std::vector<std::string> names;
        for (int frame : walking.frames) {
            names.push_back(formatString(kWalkingHamFrameFormat, kind, frame));
        }
        FrameLoop::run(ham, "", names, walking.delay);
        ham->setPosition(walkingHamPosition(ham->getContentSize()));
        frameLayer->addChild(ham, kWalkingHamZ);
    }

    // The animated hamster is a plain sprite, so a separate button one z above it takes the taps.
    // It is made even when the sprite is missing. Its tag carries the kind: 103 for kind 3.
    const int tag = kWalkingHamButtonTagBase + kind;
    engine::RefPtr<CustomMenu> button = CustomMenu::create(
        getFilePath(kWalkingHamButton), [this](engine::Ref* sender) { onAdUnderHam(sender); },
        kNoOverlay);
    if (button) {
        const engine::Vec2 at = walkingHamPosition(pictureSize(*button));
        button->setPosition(at.x, at.y);
        button->setIndexTag(tag);
        frameLayer->addChild(button->getMenu(), kWalkingHamButtonZ, tag);
    }
    if (!adSwitch(kShowInterstitial)) {
        return;
    }
    if (engine::RefPtr<engine::Sprite> pr = prLabel()) {
        pr->setPosition(walkingHamPosition(pr->getContentSize()));
        frameLayer->addChild(pr, kWalkingHamPrZ);
    }
}

void MenuScene::onAdCat(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_MENU_AD_CAT_INTERSTITIAL);
    AdManager::getInstance()->showInterstitial(true);
}

// Unlike the other two animals, this one opens the ad wall instead of an interstitial. The
// switches that control its label are not asked here.
void MenuScene::onAdUpperHam(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_MENU_AD_UPPER_HAM_WALL);
    AdManager::getInstance()->showAdWall();
}

void MenuScene::onAdUnderHam(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_MENU_AD_LOWER_HAM_INTERSTITIAL);
    AdManager::getInstance()->showInterstitial(true);
}

// --- Board buttons ---------------------------------------------------------------------------

void MenuScene::createFrameMenu(engine::Node* board) {
    // The help button is not in this list; init adds it separately after the lower row.
    for (const BoardButton& button : {kShop, kLayout, kZukan, kItem, kCamera}) {
        createFrameMenuBtn(board, button.tag, button.x, button.y, button.picture);
    }
}

void MenuScene::createUnderMenu(engine::Node* board) {
    // The button is there with the switch on or off; only the picture differs, and
    // onFrameUnderMenuBtn asks the switch again on a tap.
    createFrameUnderMenuBtn(board, kLineButton, kLineX, kLineY,
                            adSwitch(kEnableLineStamp) ? kLine : kLineDisabled);
    createFrameUnderMenuBtn(board, kTwitter.tag, kTwitter.x, kTwitter.y, kTwitter.picture);
    createFrameUnderMenuBtn(board, kOsusume.tag, kOsusume.x, kOsusume.y, kOsusume.picture);
}

void MenuScene::createSwitchBtn(engine::Node* board) {
    createFrameMenuBtn(board, kSwitchButton, kSwitchX, kSwitchY,
                       UserData::getInstance()->isNight() ? kSwitchNight : kSwitchNoon);
}

void MenuScene::addBoardButton(engine::Node* board, engine::RefPtr<CustomMenu> button, int tag,
                               float x, float y) {
    // A button with the same tag is replaced, not doubled, which is how onSwitchOk swaps the day
    // and night picture. The old one goes even when the new one could not be made.
    if (engine::Node* old = board->getChildByTag(tag)) {
        old->removeFromParent();
    }
    if (!button) {
        return;
    }
    button->setPosition(x, y);
    // The tag is set on the button and again on the menu node in addChild. The lookup by tag above
    // finds the menu node, so both calls have to use the same value.
    button->setIndexTag(tag);
    board->addChild(button->getMenu(), kBoardButtonZ, tag);
}

void MenuScene::createFrameMenuBtn(engine::Node* board, int tag, float x, float y,
                                   const std::string& picture) {
    // onSwitchOk passes the result of runningBoard, which can be null.
    if (!board) {
        return;
    }
    addBoardButton(board,
                   CustomMenu::create(getFilePath(picture),
                                      [this](engine::Ref* sender) { onFrameMenuBtn(sender); }),
                   tag, x, y);
    if (tag == kZukanButton) {
        createClover(board, x, y);
    }
}

void MenuScene::createFrameUnderMenuBtn(engine::Node* board, int tag, float x, float y,
                                        const std::string& picture) {
    if (!board) {
        return;
    }
    addBoardButton(board,
                   CustomMenu::create(
                       getFilePath(picture),
                       [this](engine::Ref* sender) { onFrameUnderMenuBtn(sender); }, kNoOverlay),
                   tag, x, y);
}

void MenuScene::createClover(engine::Node* board, float x, float y) {
    // No clover without news in the hamsters' action data.
    if (!UserData::getInstance()->getHamsterActionDataListStatusNewMain()) {
        return;
    }
    engine::RefPtr<engine::Sprite> clover = engine::Sprite::create(getFilePath(kClover));
    if (!clover) {
        return;
    }
    clover->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    // With its anchor at the lower left, the clover's corner lies 20 right of and 30 above the
    // button's centre: (249, 128) for the encyclopedia button at (229, 98). Its z of 11 is one
    // above the buttons.
    clover->setPosition(x + kCloverShiftX, y + kCloverShiftY);
    // A wiggle, then a rest, forever: the encyclopedia has something new.
    CloverWiggle::start(clover.get());
    board->addChild(clover, kCloverZ);
}

void MenuScene::goToScreen(int screen, const ScreenArgs& args) {
    ScreenNavigator::getInstance()->goTo(screen, args);
}

void MenuScene::onFrameMenuBtn(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gives tag 0, which no button uses, so the switch below falls
    // through to its default and nothing happens.
    const int tag = node ? node->getTag() : 0;
    engine::log("MenuScene::onFrameMenuBtn() tag=%d", tag);
    switch (tag) {
        case kShopButton:
            TrackingController::sendEventTracking(EVENT_MENU_SHOP);
            goToScreen(SCREEN_NAME_SHOP, ScreenArgs::shop(SHOP_TAB_FOOD));
            break;
        case kLayoutButton:
            TrackingController::sendEventTracking(EVENT_MENU_LAYOUT);
            goToScreen(SCREEN_NAME_LAYOUT, ScreenArgs::layout(0, false, false, engine::Vec2::ZERO));
            break;
        case kZukanButton:
            TrackingController::sendEventTracking(EVENT_MENU_HAM_LIST);
            goToScreen(SCREEN_NAME_HAM_LIST, ScreenArgs::hamList(false));
            break;
        case kItemButton:
            TrackingController::sendEventTracking(EVENT_MENU_ITEM);
            goToScreen(SCREEN_NAME_ITEM, ScreenArgs::items(ITEM_TAB_FOOD));
            break;
        case kCameraButton:
            TrackingController::sendEventTracking(EVENT_MENU_CAMERA);
            goToScreen(SCREEN_NAME_CAMERA, ScreenArgs::camera());
            break;
        case kSwitchButton:
            // The only button here that stays on this screen: the setting changes later, in
            // onSwitchOk, if the player agrees.
            createSwitchPopup();
            break;
        case kHelpButton:
            goToScreen(SCREEN_NAME_HELP, ScreenArgs());
            break;
        default:
            break;
    }
}

void MenuScene::onFrameUnderMenuBtn(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : 0;
    engine::log("MenuScene::onFrameUnderMenuBtn() tag=%d", tag);
    switch (tag) {
        case kLineButton:
            // The button can be tapped while it shows the disabled picture, so the switch is
            // checked here too. When it is off, neither the event nor the page follows.
            if (adSwitch(kEnableLineStamp)) {
                TrackingController::sendEventTracking(EVENT_MENU_LINE_STAMP);
                BrowserLauncher::launchUrl(WebPages::stickerShop());
            }
            break;
        case kTwitterButton:
            TrackingController::sendEventTracking(EVENT_MENU_OFFICIAL_TWITTER);
            BrowserLauncher::launchUrl(WebPages::makerSocialPage());
            break;
        case kOsusumeButton:
            TrackingController::sendEventTracking(EVENT_MENU_OTHER_APPS);
            BrowserLauncher::launchUrl(WebPages::recommendedApps());
            break;
        default:
            break;
    }
}

// --- Day and night ---------------------------------------------------------------------------

void MenuScene::createSwitchPopup() {
    TrackingController::sendScreenTracking(SCREEN_NOON_NIGHT_POP, "");
    // The current state picks the question: at night it offers noon, otherwise night. Nothing is
    // changed until a callback runs.
    PopupManager::getInstance()->showPopup(
        UserData::getInstance()->isNight() ? POPUP_SWITCH_FROM_NIGHT_TO_NOON
                                           : POPUP_SWITCH_FROM_NOON_TO_NIGHT,
        PopupManager::memberCallback(this, &MenuScene::onSwitchOk),
        PopupManager::memberCallback(this, &MenuScene::onSwitchCancel));
}

void MenuScene::onSwitchOk(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_NOON_NIGHT_YES);
    UserData* user = UserData::getInstance();
    // Flips the change flag, not a stored day or night value. The isNight call below has to come
    // after this, because the button, the music and the closing popup all show the new state.
    user->setChangeNoonNight(!user->isChangeNoonNight());
    PopupManager* popups = PopupManager::getInstance();
    // Both questions are removed because the callback is not told which one was open.
    popups->removePopup(POPUP_SWITCH_FROM_NOON_TO_NIGHT);
    popups->removePopup(POPUP_SWITCH_FROM_NIGHT_TO_NOON);
    const bool night = user->isNight();
    // Reusing the switch's tag and position makes addBoardButton take the old picture away.
    createFrameMenuBtn(runningBoard(), kSwitchButton, kSwitchX, kSwitchY,
                       night ? kSwitchNight : kSwitchNoon);
    AudioManager::getInstance()->playBGM(night ? BGM_NIGHT : BGM_DAY);
    // The value is already the new state, so night being true means the change went from noon to
    // night.
    popups->showPopup(
        night ? POPUP_SWITCH_FINISH_FROM_NOON_TO_NIGHT : POPUP_SWITCH_FINISH_FROM_NIGHT_TO_NOON,
        PopupManager::memberCallback(this, &MenuScene::onSwitchFinishOk));
}

void MenuScene::onSwitchFinishOk(engine::Ref*) {
    PopupManager* popups = PopupManager::getInstance();
    // Again both variants are removed, since either may be the one just confirmed.
    popups->removePopup(POPUP_SWITCH_FINISH_FROM_NOON_TO_NIGHT);
    popups->removePopup(POPUP_SWITCH_FINISH_FROM_NIGHT_TO_NOON);
}

void MenuScene::onSwitchCancel(engine::Ref*) {
    // Closes the question and leaves the change flag as it was, so button and music stay too.
    TrackingController::sendEventTracking(EVENT_NOON_NIGHT_NO);
    PopupManager* popups = PopupManager::getInstance();
    popups->removePopup(POPUP_SWITCH_FROM_NIGHT_TO_NOON);
    popups->removePopup(POPUP_SWITCH_FROM_NOON_TO_NIGHT);
}

// --- Platform results ------------------------------------------------------------------------

void MenuScene::onPurchase(std::string productId, int, bool success) {
    // Failed purchases are passed on as well, with their success flag; the int argument is not
    // used. The screen's tag tells the helper which screen's header to look for.
    CoinPackCredit::creditOnNextFrame(this, productId, success,
                                      CoinPackCredit::runningScreenHeader(kScreenTag));
}

// --- Nodes -----------------------------------------------------------------------------------

engine::Node* MenuScene::getFrameLayer() const { return getChildByTag(kFrameLayerTag); }

engine::Node* MenuScene::getBoard() const {
    // Null when there is no frame layer or it has no board; init relies on this to notice a
    // missing board picture.
    engine::Node* frame = getFrameLayer();
    return frame ? frame->getChildByTag(kBoardTag) : nullptr;
}

// --- Lifecycle -------------------------------------------------------------------------------

void MenuScene::onEnter() {
    Layer::onEnter();
    // Paired with removeObserver in onExit, so the layer is not left registered after it has gone
    // off screen.
    MessageManager::getInstance()->addObserver(this);
    engine::log("MenuScene::onEnter");
    TrackingController::sendScreenTracking(SCREEN_MENU, "");
}

void MenuScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Waits until the transition in has ended; onExitTransitionDidStart hides the ad as soon as
    // the one out begins, so it is not asked for during either.
    AdManager::getInstance()->showFooterBanner(true);
}

void MenuScene::onExitTransitionDidStart() {
    AdManager::getInstance()->showFooterBanner(false);
    Layer::onExitTransitionDidStart();
}

void MenuScene::onExit() {
    // Undoes onEnter in reverse order: the observer goes first, then the base class leaves.
    MessageManager::getInstance()->removeObserver(this);
    Layer::onExit();
}
