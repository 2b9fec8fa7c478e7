/*
 * Builds the generic buy list for food items; create gives null when that fails.
 */
#include "game/scene/shop/FoodView.h"

#include "game/data/MasterItemData.h"

engine::RefPtr<FoodView> FoodView::create() {
    engine::RefPtr<FoodView> view(new FoodView());
    return view->initWithKind(ITEM_KIND_FOOD, EVENT_SHOP_FOOD_BEFORE, EVENT_SHOP_FOOD_BUY)
               ? view
               : nullptr;
}
