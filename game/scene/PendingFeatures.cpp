#include "game/scene/PendingFeatures.h"

#include <set>

#include "engine/base/Log.h"

namespace {

std::set<std::string>& loggedOnce() {
    static std::set<std::string> calls;
    return calls;
}

const char* flag(bool value) { return value ? "true" : "false"; }

std::string joinIds(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        text += (i > 0 ? ", " : "") + std::to_string(ids[i]);
    }
    return text;
}

// Periodic calls would fill the log; their first call is enough to show they are reached.
void logOnce(const std::string& call) {
    if (loggedOnce().insert(call).second) {
        engine::log("pending: %s (logged once)", call.c_str());
    }
}

}  // namespace

void PendingFeatures::createCameraMenu(engine::Node*) {
    engine::log("pending: MainScene::createCameraMenu(button layer)");
}

void PendingFeatures::createCameraTargetMarkers(engine::Node*) {
    engine::log("pending: MainScene::createCameraTarget(screen)");
}

void PendingFeatures::onCameraTap(const engine::Vec2& point) {
    engine::log("pending: MainScene::onCameraTap(%.1f, %.1f)", point.x, point.y);
}

void PendingFeatures::selectCameraTarget(const std::vector<int>& actionIds) {
    engine::log("pending: MainScene::selectCameraTarget([%s])", joinIds(actionIds).c_str());
}

void PendingFeatures::runCameraCapture(engine::Node*) {
    engine::log("pending: MainScene camera capture");
}

void PendingFeatures::startOutsideAnimals(engine::Node*) {
    engine::log("pending: MainScene::createOutsideAnimals(cage layer)");
}

void PendingFeatures::createNuko(engine::Node*, int catType) {
    engine::log("pending: MainScene::createNuko(cat type %d)", catType);
}

void PendingFeatures::createNewsIcons(engine::Node*) {
    engine::log("pending: MainScene::createNewsIcon(button layer)");
}

void PendingFeatures::updateNewsIcon(engine::Node*) { logOnce("MainScene::updateNewsIcon()"); }

void PendingFeatures::createPresentBox(engine::Node*) {
    engine::log("pending: MainScene::createPresentBox(menu layer)");
}

void PendingFeatures::mirrorPresentBox(engine::Node*, bool mirrored) {
    logOnce(std::string("MainScene present box mirrored ") + flag(mirrored));
}

void PendingFeatures::onPresentMovieComplete(int network, int event, int requestCode) {
    engine::log("pending: MainScene::onAdComplete(%d, %d, %d)", network, event, requestCode);
}

void PendingFeatures::showFureaiPopup(int hamsterId) {
    engine::log("pending: PopupManager::showFureaiPopup(%d)", hamsterId);
}

void PendingFeatures::showFureaiHamSelectPopup(const std::vector<int>& actionIds) {
    engine::log("pending: PopupManager::showFureaiHamSelectPopup([%s])",
                joinIds(actionIds).c_str());
}

void PendingFeatures::startTutorial() { engine::log("pending: TutorialManager::startTutorial()"); }

void PendingFeatures::runNextTutorial() {
    engine::log("pending: TutorialManager::runNextTutorial()");
}

void PendingFeatures::createTutorialFureaiTap(engine::Node*) {
    engine::log("pending: TutorialManager::createTutorialFureaiTap(screen)");
}

void PendingFeatures::showFillFoodPopup(int page, std::function<void()>) {
    engine::log("pending: FillFoodPopup::createWithParam(%d, confirm)->show()", page);
}

void PendingFeatures::showBuyConfirmPopup(int itemNo, ItemBought) {
    engine::log("pending: BuyConfirmPopup::createWithParam(%d, bought)->show()", itemNo);
}

void PendingFeatures::resetLogOnce() { loggedOnce().clear(); }
