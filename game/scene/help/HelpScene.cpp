/*
 * Runs the help menu: it lists the topics as buttons and opens the page of the one pressed. The
 * constructor fills the shared titles before init places the buttons, which read them by topic
 * number. That number travels from the loop through the button's tag to onMenuBtn, which passes it
 * to HelpDetailScene. From init until onExit the layer also listens to window notifications and
 * switches the main ad icon with them.
 */
#include "game/scene/help/HelpScene.h"

#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/NotificationCenter.h"
#include "game/platform/AdManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/ModalLayer.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/help/HelpConstants.h"
#include "game/scene/help/HelpDetailScene.h"
#include "game/scene/help/HelpFrame.h"
#include "game/scene/help/HelpTopics.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/SceneChange.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"

namespace {

using namespace HelpConstants;

}  // namespace

// Shared by all help screens and kept after they are gone, so the page screen can still read a
// title once this layer has been destroyed.
std::vector<std::string> HelpScene::menu_titles;

engine::RefPtr<engine::Scene> HelpScene::createScene() {
    engine::RefPtr<HelpScene> layer = create();
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, kLayerZ, kHelpLayerTag);
    return scene;
}

engine::RefPtr<HelpScene> HelpScene::create() {
    engine::RefPtr<HelpScene> layer(new HelpScene());
    return layer->init() ? layer : nullptr;
}

HelpScene::HelpScene() { fillMenuTitles(); }

// A screen made but never shown still leaves the notifications.
HelpScene::~HelpScene() { stopObservingWindow(); }

// Fills the list once; later screens reuse it, since a second pass would append the titles again.
// Each title's index must equal its topic number, which the ascending loop ensures.
void HelpScene::fillMenuTitles() {
    if (!menu_titles.empty()) {
        return;
    }
    for (int topic = 0; topic < HELP_MENU_MAX; ++topic) {
        menu_titles.push_back(LocalizedString(HelpTopics::get(topic).titleKey, ""));
    }
}

bool HelpScene::init() {
    if (!Layer::init()) {
        return false;
    }
    ModalLayer* panel = HelpFrame::build(this, SCREEN_NAME_HELP);
    if (engine::Node* body = panel ? panel->getFrameBody() : nullptr) {
        createTopicButtons(body);
    }
    BackEventController::setBackEventLisner(this, TRANSITION_MENU);
    observeWindowNotifications();
    return true;
}

void HelpScene::createTopicButtons(engine::Node* body) {
    const engine::Size bodySize = body->getContentSize();
    for (int topic = 0; topic < HELP_MENU_MAX; ++topic) {
        engine::RefPtr<CustomMenu> button = CustomMenu::create(
            getFilePath(kTopicButton), [this](engine::Ref* sender) { onMenuBtn(sender); });
        // One button that cannot be made ends the loop, so the topics after it are missing too,
        // while those before it stay.
        if (!button) {
            return;
        }
        const float buttonHeight = button->getRect().size.height;
        // Spreads the buttons evenly from top to bottom. With a body height of 670 and a button
        // height of 80, top is 670 - 120 = 550 and spacing is 550 / 6, about 91.7. Topic 0 then
        // lies at 550 + 60 = 610 and topic 6 at 0 + 60 = 60, so the outer buttons are equally far
        // from the body's edges.
        const float top = bodySize.height - kTopicTopFactor * buttonHeight;
        const float spacing = top / (HELP_MENU_MAX - 1);
        button->setPosition(bodySize.width / 2.0f,
                            top - topic * spacing + kTopicRaiseFactor * buttonHeight);
        // onMenuBtn takes the topic from the sender's tag, so this must be the topic number and
        // not a position on the screen.
        button->setIndexTag(topic);
        if (engine::RefPtr<engine::Label> title = HelpFrame::createTitle(menu_titles[topic])) {
            const engine::Size itemSize = button->getItem()->getContentSize();
            title->setPosition(itemSize.width / 2.0f, itemSize.height / 2.0f);
            button->getItem()->addChild(title, kTitleZ);
        }
        body->addChild(button->getMenu(), kContentZ, topic);
    }
}

void HelpScene::onMenuBtn(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) {
        return;
    }
    // A tag outside the topic table still opens a page, because HelpDetailScene::init replaces it
    // with the first topic.
    changeScene(HelpDetailScene::createScene(node->getTag()), kSceneChangeSeconds);
}

// The callbacks hold a bare pointer to this layer, so they must be removed before it is destroyed.
// stopObservingWindow does that and has to name the same notifications as are added here.
void HelpScene::observeWindowNotifications() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, engine::NotificationCenter::kWindowForeground,
                        [this](engine::Ref* sender) { onWindowForeground(sender); });
    center->addObserver(this, engine::NotificationCenter::kWindowBackground,
                        [this](engine::Ref* sender) { onWindowBackground(sender); });
}

void HelpScene::onWindowForeground(engine::Ref*) { AdManager::getInstance()->showMainIcon(true); }

void HelpScene::onWindowBackground(engine::Ref*) { AdManager::getInstance()->showMainIcon(false); }

void HelpScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(SCREEN_HELP, "");
}

void HelpScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    AdManager::getInstance()->showFooterBanner(true);
    AdManager::getInstance()->showAdHeaderBtnSide(true);
}

// The ads go before the leaving transition begins, mirroring onEnterTransitionDidFinish; each one
// switched on there needs its counterpart here.
void HelpScene::onExitTransitionDidStart() {
    AdManager::getInstance()->showFooterBanner(false);
    AdManager::getInstance()->showAdHeaderBtnSide(false);
    Layer::onExitTransitionDidStart();
}

void HelpScene::onExit() {
    stopObservingWindow();
    Layer::onExit();
}

// A screen that was shown gets here twice, from onExit and again from the destructor, and one that
// was never shown only from the destructor. It must therefore also work when no observer is left.
void HelpScene::stopObservingWindow() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, engine::NotificationCenter::kWindowForeground);
    center->removeObserver(this, engine::NotificationCenter::kWindowBackground);
}
