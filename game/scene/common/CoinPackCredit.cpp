/*
 * Wraps the credit in a one-shot action on the screen, so the store's answer only queues the work.
 */
#include "game/scene/common/CoinPackCredit.h"

#include "engine/action/CallFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/rules/ItemPurchase.h"
#include "game/ui/MenuController.h"

void CoinPackCredit::creditOnNextFrame(engine::Node* screen, const std::string& productId,
                                       bool success, HeaderFinder header) {
    if (!screen) {
        return;
    }
    // The captures are copies, because the caller's string may be gone when the action runs.
    screen->runAction(engine::CallFunc::create([productId, success, header] {
        // The order matters: a failed purchase stops before creditCoinPack is called, while a
        // missing finder is tested only after the credit is given.
        if (!success || !ItemPurchase::creditCoinPack(productId) || !header) {
            return;
        }
        if (engine::Node* node = header()) {
            MenuController::getInstance()->updateChargeCoins(node);
        }
    }));
}

CoinPackCredit::HeaderFinder CoinPackCredit::runningScreenHeader(int screenTag) {
    return [screenTag]() -> engine::Node* {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByTag(screenTag) : nullptr;
    };
}
