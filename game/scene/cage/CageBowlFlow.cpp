/*
 * Takes a tapped food bowl from the tap to a rebuilt cage. The tap handler filters out everything
 * but an idle bowl, notes the bowl in the static selection of MainScene and the owned stock in the
 * flow, then shows the refill popup. Its confirmation comes back through the screen to the same
 * flow, which refills or hands over to the purchase offer. The refill reads the static selection,
 * so that must be set first.
 */
#include "game/scene/cage/CageBowlFlow.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/data/DataTable.h"
#include "game/popup/FillFoodPopup.h"
#include "game/popup/PopupManager.h"
#include "game/rules/BowlRefill.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/CageConstants.h"
#include "game/ui/SceneChange.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"

namespace {

using namespace CageConstants;

// The cage screen of the running scene, if that is what it shows.
MainScene* runningCageScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByTag<MainScene*>(kScreenTag) : nullptr;
}

// An item without master data gives an empty name, so the offer's message is still built, with a
// blank in it.
std::string itemName(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    return item ? item->name : std::string();
}

}  // namespace

CageBowlFlow::CageBowlFlow(MainScene* screen)
    : screen_(screen), offer_(screen, PurchaseOffer::Policy{}) {}

void CageBowlFlow::onTouchObjectPos(ObjectMappingData* mapping) {
    const DataTable* data = DataTable::getInstance();
    const ObjectData* object = mapping ? data->getObjectData(mapping->itemNo) : nullptr;
    if (!object || object->placementKind != OBJECT_POS_TYPE_FOOD) {
        return;
    }
    if (PopupManager::getInstance()->isShowingPopup()) {
        return;
    }
    if (!mapping->actions.empty() && mapping->actions.front() != 0) {
        return;  // a hamster is eating there
    }
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    // Set before the popup opens, because the confirmation gets no arguments and reads the bowl
    // and its food from here.
    MainScene::select_item_no = mapping->itemNo;
    MainScene::select_pos_no = mapping->positionId;
    fillFoodStock_ = UserData::getInstance()->getPossessingItemNum(MainScene::select_item_no);
    const ObjectPositionData* position = data->getObjectPositionData(mapping->positionId);
    // The callback holds a counted reference, so the screen, and this flow inside it, outlive the
    // popup's button.
    engine::RefPtr<MainScene> self(screen_);
    if (engine::RefPtr<FillFoodPopup> popup =
            FillFoodPopup::createWithParam(position ? position->page : PAGE_FIRST,
                                           [self] { self->getBowlFlow().onFillFoodOk(); })) {
        popup->show();
    }
}

void CageBowlFlow::onFillFoodOk() {
    // Decides by the stock noted at the tap, not by a new count.
    if (fillFoodStock_ >= 1) {
        fillFood();
        return;
    }
    offer_.offerMissingItem(MainScene::select_item_no,
                            formatMessage(LocalizedString(PurchaseOffer::kEmptyFoodMessage, ""),
                                          {itemName(MainScene::select_item_no)}));
}

void CageBowlFlow::onCheckSetFoodOk(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHECK_FOOD_SET);
    fillFood();
}

void CageBowlFlow::onCheckSetFoodCancel(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_LAYOUT_CHECK_FOOD_SET);
}

// --- Refilling -------------------------------------------------------------------------------

void CageBowlFlow::fillFood() {
    // When the refill is refused the cage stays as it is, with no scene change.
    if (!BowlRefill::fillFood(MainScene::select_pos_no, MainScene::select_item_no)) {
        return;
    }
    // The new cage opens scrolled where this one was.
    engine::Vec2 cagePosition = engine::Vec2::ZERO;
    if (MainScene* screen = runningCageScreen()) {
        if (engine::Node* cageLayer = screen->getCageLayer()) {
            cagePosition = cageLayer->getPosition();
        }
    }
    changeScene(MainScene::createScene(false, cagePosition, false), kSceneChangeSeconds);
}
