/*
 * Turns nodes of the running screen into touches at their world-space centres and reads popups
 * back as text. tapNamed and tapPopupButton look their target up first and return false without
 * running a frame when it is missing; otherwise both end in tap, which sends the touch and then
 * runs the frames in which the screen can react. Popups are found by number through PopupManager,
 * not among the scene's children.
 */
#include "support/ScreenDriver.h"

#include <algorithm>

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "game/popup/ModalLayer.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupTestSupport.h"
#include "game/ui/CustomMenuItem.h"

engine::Vec2 ScreenDriver::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

void ScreenDriver::tap(const engine::Node* node, int frames) {
    driver_.tap(centreOf(node));
    driver_.runFrames(frames);
}

bool ScreenDriver::tapNamed(engine::Node* root, const std::string& name, int frames) {
    engine::Node* node = engine::ui::NodeLookup::seekNodeByName(root, name);
    if (!node) {
        return false;
    }
    tap(node, frames);
    return true;
}

const std::vector<engine::RefPtr<engine::Node>>& ScreenDriver::runningChildren() {
    // A reference is returned, so the case without a scene needs an empty vector that outlives the
    // call.
    static const std::vector<engine::RefPtr<engine::Node>> none;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // While a transition runs, it is itself the director's running scene, so the incoming scene is
    // searched instead. A null scene fails the cast and falls through to the empty list.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
        scene = transition->getInScene();
    }
    return scene ? scene->getChildren() : none;
}

std::string ScreenDriver::popupText(int number) {
    ModalLayer* popup = PopupManager::getInstance()->getPopup(number);
    if (!popup) {
        return std::string();
    }
    std::string text;
    for (const std::string& line : popuptest::texts(popup)) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

bool ScreenDriver::tapPopupButton(int number, bool right, int frames) {
    ModalLayer* popup = PopupManager::getInstance()->getPopup(number);
    if (!popup) {
        return false;
    }
    std::vector<CustomMenuItem*> buttons = popuptest::all<CustomMenuItem>(popup);
    if (buttons.empty()) {
        return false;
    }
    // Ordered by world x, so front is the leftmost and back the rightmost button, whatever order
    // the popup holds them in. With a single button both are the same one and `right` makes no
    // difference.
    std::sort(buttons.begin(), buttons.end(),
              [](CustomMenuItem* a, CustomMenuItem* b) { return centreOf(a).x < centreOf(b).x; });
    tap(right ? buttons.back() : buttons.front(), frames);
    return true;
}
