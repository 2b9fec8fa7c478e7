/*
 * Builds the pages of an owned item's detail, one container per item. Each finished container
 * carries its master row as user data, and prevView and nextView read the item number back from it
 * to ask OwnedItemList for the neighbour. The popup itself remembers only the item it was opened
 * with, which initView and pageNum use.
 */
#include "game/popup/ItemDetailPopup.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/OwnedItemList.h"
#include "game/popup/ShopConstants.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

engine::RefPtr<ItemDetailPopup> ItemDetailPopup::createWithItemId(int itemNo) {
    if (!DataTable::getInstance()->getMasterItemData(itemNo)) {
        engine::log("ItemDetailPopup: item %d is not in the master data; no detail", itemNo);
        return nullptr;
    }
    engine::RefPtr<ItemDetailPopup> popup(new ItemDetailPopup());
    // Set before init, since initView and pageNum depend on it.
    popup->itemNo_ = itemNo;
    return popup->init() ? popup : nullptr;
}

// Casts the user data without a check, so it may be given only layouts made by createView or ones
// without user data. A null layout or an empty container gives 0.
int ItemDetailPopup::itemNoOf(const engine::Node* layout) {
    const auto* item = layout ? static_cast<const MasterItemData*>(layout->getUserData()) : nullptr;
    return item ? item->itemNo : 0;
}

// Always returns a container. If the master row or the layout file is missing, it is empty and has
// no user data, so itemNoOf gives 0 for it.
engine::RefPtr<engine::ui::Layout> ItemDetailPopup::createView(int itemNo) {
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    engine::RefPtr<engine::Node> layout =
        engine::ui::LayoutLoader::createNode(kPopupItemDetailLayout);
    if (!item || !layout) {
        return container;
    }
    ItemViewHelper::setImage(layout.get(), kNodePutTitle, kPutTitle);
    ItemViewHelper::setImage(layout.get(), kNodeHaveTitle, kHaveTitle);
    ItemViewHelper::setItemImage(layout.get(), *item);
    ItemViewHelper::setText(layout.get(), kNodeName, item->name);
    fillCounts(layout.get(), *item);
    ItemViewHelper::setDescription(layout.get(), item->description);
    // With false, a toy that is not large keeps the badge picture of the layout itself.
    ItemViewHelper::showSizeBadge(layout.get(), *item, false);
    // Items not sold for normal coins get the gold seed icon and background; for the others the
    // layout's own pictures stay.
    if (!item->isNormalCoin) {
        ItemViewHelper::setImage(layout.get(), kNodeSeedIcon, kGoldSeedIcon);
        ItemViewHelper::setImage(layout.get(), kNodeItemBack, kGoldDetailBack);
    }
    bindButtons(layout.get(), itemNo);
    // The container takes the loaded layout's size, as it has none of its own to give the page.
    container->setContentSize(layout->getContentSize());
    container->addChild(layout);
    // The pager recognises the same item on two pages by this row.
    container->setUserData(const_cast<MasterItemData*>(item));
    return container;
}

// Shows two separate numbers: how many of the item are placed according to the user's object
// mapping, and how many are owned, where an item without an owning limit gets the unlimited sign.
void ItemDetailPopup::fillCounts(engine::Node* layout, const MasterItemData& item) {
    UserData* user = UserData::getInstance();
    const int placed = user->getEstablishObjectNum(item.itemNo, user->getObjectMappingData());
    ItemViewHelper::setText(layout, kNodePut, formatString("%d", placed));
    ItemViewHelper::setText(layout, kNodeHave, ItemViewHelper::ownedText(item));
}

void ItemDetailPopup::bindButtons(engine::Node* layout, int itemNo) {
    bindCloseButton(layout, kNodeClose, kCloseButton);
    if (auto* put = NodeLookup::seekByName<engine::ui::Button>(layout, kNodePutButton)) {
        const std::string picture = getFilePath(kPutButton);
        put->loadTextures(picture, picture, picture);
        put->setPressedActionEnabled(true);
        // Captures the item number by value rather than the popup, so each page's button opens the
        // layout editor with that page's item and not the one the popup was opened with.
        put->addClickEventListener([itemNo](engine::Ref*) {
            AudioManager::getInstance()->playSE(SE_ON_BTN);
            ScreenNavigator::getInstance()->goTo(
                SCREEN_NAME_LAYOUT, ScreenArgs::layout(itemNo, false, false, engine::Vec2::ZERO));
        });
    }
}

engine::RefPtr<engine::ui::Layout> ItemDetailPopup::initView() { return createView(itemNo_); }

engine::RefPtr<engine::ui::Layout> ItemDetailPopup::prevView(engine::ui::Layout* layout) {
    return createView(OwnedItemList::getPrevItemNo(itemNoOf(layout)));
}

engine::RefPtr<engine::ui::Layout> ItemDetailPopup::nextView(engine::ui::Layout* layout) {
    return createView(OwnedItemList::getNextItemNo(itemNoOf(layout)));
}

// Counts owned items of the opened item's kind, the same kind for the whole popup, and gives 0
// when its master row is missing.
int ItemDetailPopup::pageNum() {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo_);
    return item ? OwnedItemList::countOwnedItems(item->kind) : 0;
}
