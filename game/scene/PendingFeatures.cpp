/*
 * Entry points for features the cage screen and popups call on. Some only write a log line, while
 * the background animals and the food and buy popups are forwarded to real classes. Calls expected
 * on every refresh go through a shared set of texts already logged, which lasts for the whole run
 * until it is reset. The buy popup's answer is checked against the purchase rules before the
 * caller hears of it.
 */
#include "game/scene/PendingFeatures.h"

#include <set>

#include "engine/base/Log.h"
#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/FillFoodPopup.h"
#include "game/scene/ItemPurchase.h"
#include "game/scene/cage/CageBackgroundAnimals.h"

namespace {

// Returned by reference so that logging and resetting work on the same set, which is created on
// first use.
std::set<std::string>& loggedOnce() {
    static std::set<std::string> calls;
    return calls;
}

const char* flag(bool value) { return value ? "true" : "false"; }

// The separator goes before every id but the first: 3 and 7 give "3, 7", and an empty list gives
// an empty text.
std::string joinIds(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        text += (i > 0 ? ", " : "") + std::to_string(ids[i]);
    }
    return text;
}

// Periodic calls would fill the log; their first call is enough to show they are reached.
void logOnce(const std::string& call) {
    // insert() reports true only when the text was not in the set, so lookup and recording are one
    // step.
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

void PendingFeatures::startOutsideAnimals(engine::Node* cageLayer) {
    CageBackgroundAnimals::createBgAnimations(cageLayer);
}

void PendingFeatures::createNuko(engine::Node* cageLayer, int catType) {
    CageBackgroundAnimals::createNuko(cageLayer, catType);
}

void PendingFeatures::createNewsIcons(engine::Node*) {
    engine::log("pending: MainScene::createNewsIcon(button layer)");
}

void PendingFeatures::updateNewsIcon(engine::Node*) { logOnce("MainScene::updateNewsIcon()"); }

void PendingFeatures::createPresentBox(engine::Node*) {
    engine::log("pending: MainScene::createPresentBox(menu layer)");
}

void PendingFeatures::mirrorPresentBox(engine::Node*, bool mirrored) {
    // The flag is part of the remembered text, so true and false are each logged once.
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

// onConfirm is handed over to the popup; when the popup cannot be created, nothing is shown and
// the caller is not told.
void PendingFeatures::showFillFoodPopup(int page, std::function<void()> onConfirm) {
    if (engine::RefPtr<FillFoodPopup> popup =
            FillFoodPopup::createWithParam(page, std::move(onConfirm))) {
        popup->show();
    }
}

void PendingFeatures::showBuyConfirmPopup(int itemNo, ItemBought onBought) {
    // A decision the purchase rules do not allow (beyond the balance or the owning limit)
    // never reaches the buyer, so it changes nothing.
    engine::RefPtr<BuyConfirmPopup> popup = BuyConfirmPopup::createWithParam(
        itemNo,
        [onBought](int no, int count, int total, bool isNormalCoin) {
            // The check runs when the decision arrives, not when the popup opens, so it judges the
            // count and coin type actually chosen.
            if (!ItemPurchase::isValidSale(no, count, total, isNormalCoin)) {
                engine::log("PendingFeatures: refused item %d x %d for %d seeds", no, count, total);
                return;
            }
            // Callers may pass no callback; calling an empty std::function would throw.
            if (onBought) {
                onBought(no, count, total, isNormalCoin);
            }
        },
        nullptr);
    if (popup) {
        popup->show();
    }
}

void PendingFeatures::resetLogOnce() { loggedOnce().clear(); }
