/*
 * Looks the shop up by tag in the running scene on each call, so the tabs need no pointer to it,
 * and then refreshes its free and charge counters.
 */
#include "game/scene/shop/ShopHeader.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/popup/ShopConstants.h"
#include "game/ui/MenuController.h"

void ShopHeader::updateSeeds() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* shop = scene ? scene->getChildByTag(ShopConstants::kShopLayerTag) : nullptr;
    if (!shop) {
        return;
    }
    MenuController::getInstance()->updateFreeCoins(shop);
    MenuController::getInstance()->updateChargeCoins(shop);
}
