/*
 * Offers to refill the food of one cage page or to go and choose another food. createWithParam()
 * checks the page and stores it with the refill callback, and popupView() fills a loaded layout
 * with the name, stock, description and meter of the food on that page. The first button leads to
 * the layout screen with that food's number; the second runs the callback and dismisses the popup.
 * The footer banner is on from the end of the entering transition until the popup leaves.
 */
#include "game/popup/FillFoodPopup.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/FoodData.h"
#include "game/data/MasterItemData.h"
#include "game/platform/AdManager.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/ShopConstants.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

engine::RefPtr<FillFoodPopup> FillFoodPopup::createWithParam(int page,
                                                             std::function<void()> refill) {
    // Valid pages run from PAGE_FIRST up to, but not including, PAGE_COUNT. Callers have to expect
    // null for other pages, and also when init() fails.
    if (page < PAGE_FIRST || page >= UserData::PAGE_COUNT) {
        engine::log("FillFoodPopup: there is no cage page %d; no refill", page);
        return nullptr;
    }
    engine::RefPtr<FillFoodPopup> popup(new FillFoodPopup());
    // Set before init(), because popupView() reads the page and must not find it unset.
    popup->page_ = page;
    popup->refill_ = std::move(refill);
    return popup->init() ? popup : nullptr;
}

engine::RefPtr<engine::ui::Layout> FillFoodPopup::popupView() {
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    engine::RefPtr<engine::Node> layout =
        engine::ui::LayoutLoader::createNode(kPopupFillFoodLayout);
    // If the layout cannot be loaded the popup gets an empty container instead of null, with no
    // buttons bound.
    if (!layout) {
        return container;
    }
    UserData* user = UserData::getInstance();
    const int foodNo = user->getFoodItemNo(page_);
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(foodNo);
    // The item and the food data are looked up separately and either may be missing. Without the
    // item the layout keeps its own texts and pictures; without the food data the meter stands at
    // 0.
    const FoodData* food = DataTable::getInstance()->getFoodData(foodNo);
    if (item) {
        ItemViewHelper::setImage(layout.get(), kNodeFoodBase,
                                 item->isNormalCoin ? kFoodBaseNormal : kFoodBaseGold);
        ItemViewHelper::setItemImage(layout.get(), *item);
        ItemViewHelper::setText(layout.get(), kNodeName, item->name);
        ItemViewHelper::setText(layout.get(), kNodeHave, ItemViewHelper::ownedText(*item));
        ItemViewHelper::setDescription(layout.get(), item->description, true);
    }
    if (auto* meter = NodeLookup::seekByName<engine::ui::LoadingBar>(layout.get(), kNodeMeter)) {
        // The stored status is eating time left, which the food's own data turns into a
        // percentage, so the same time can fill the meter differently for different foods.
        meter->setPercent(
            food ? static_cast<float>(food->convertEatTimeLeftToPer(user->getFoodStatus(page_)))
                 : 0.0f);
    }
    ItemViewHelper::setImage(layout.get(), kNodeTitleHave, kFoodCountTitle);
    bindButtons(layout.get(), foodNo);
    // The container takes the layout's size, since it is the container that is handed back as the
    // popup's view.
    container->setContentSize(layout->getContentSize());
    container->addChild(layout);
    return container;
}

// The food number is captured when the view is built, so the other-food button passes on the food
// shown in the popup even if the cage's food changes meanwhile.
void FillFoodPopup::bindButtons(engine::Node* layout, int foodNo) {
    bindCloseButton(layout, kNodeClose);
    const std::pair<const char*, const char*> pictures[] = {{kNodeOther, kOtherFoodButton},
                                                            {kNodeFill, kSameFoodButton}};
    for (const auto& [name, picture] : pictures) {
        auto* button = NodeLookup::seekByName<engine::ui::Button>(layout, name);
        if (!button) {
            continue;
        }
        const std::string file = getFilePath(picture);
        // One picture serves all three button states, so the feedback on a press comes from the
        // pressed action set below.
        button->loadTextures(file, file, file);
        button->setPressedActionEnabled(true);
    }
    if (auto* other = NodeLookup::seekByName<engine::ui::Button>(layout, kNodeOther)) {
        other->addClickEventListener([this, foodNo](engine::Ref*) { onOtherFood(foodNo); });
    }
    if (auto* fill = NodeLookup::seekByName<engine::ui::Button>(layout, kNodeFill)) {
        fill->addClickEventListener([this](engine::Ref*) { onRefill(); });
    }
}

// The pages lie side by side, one screen width each, so showing a page means moving the content
// left by that many widths. With a width of 640, page 2 gives (-1280, 0).
engine::Vec2 FillFoodPopup::getEditorPosition(int page) {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    return engine::Vec2(-static_cast<float>(page) * width, 0.0f);
}

void FillFoodPopup::onOtherFood(int foodNo) {
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    ScreenNavigator::getInstance()->goTo(
        SCREEN_NAME_LAYOUT, ScreenArgs::layout(foodNo, true, false, getEditorPosition(page_)));
}

void FillFoodPopup::onRefill() {
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    // Holds the popup for the length of this call. The callback may lead to its removal, and
    // without this reference dismiss() could run on an object already destroyed.
    engine::RefPtr<FillFoodPopup> self(this);
    if (refill_) {
        refill_();
    }
    dismiss();
}

void FillFoodPopup::onEnterTransitionDidFinish() {
    BasePopup::onEnterTransitionDidFinish();
    AdManager::getInstance()->showFooterBanner(true);
}

void FillFoodPopup::onExit() {
    // Hidden on every exit, with no flag to ask, since this popup shows the banner each time it
    // has entered.
    AdManager::getInstance()->showFooterBanner(false);
    BasePopup::onExit();
}
