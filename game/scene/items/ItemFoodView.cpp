/*
 * Sets up the shared grid for food: item kind, shop tab, shortcut picture and tap event. Gives
 * null if the list cannot be initialised.
 */
#include "game/scene/items/ItemFoodView.h"

#include "game/data/MasterItemData.h"
#include "game/popup/ShopConstants.h"
#include "game/ui/ScreenNavigator.h"

engine::RefPtr<ItemFoodView> ItemFoodView::create() {
    engine::RefPtr<ItemFoodView> view(new ItemFoodView());
    return view->initWithKind(ITEM_KIND_FOOD, SHOP_TAB_FOOD,
                              ShopConstants::kShopShortcutPictures[0], EVENT_ITEM_FOOD_SELECT)
               ? view
               : nullptr;
}
