/*
 * Sets up the shared grid for toys in the same way as the food grid, with its own kind, shop tab,
 * picture and event.
 */
#include "game/scene/items/ItemHobbyView.h"

#include "game/data/MasterItemData.h"
#include "game/popup/ShopConstants.h"
#include "game/ui/ScreenNavigator.h"

engine::RefPtr<ItemHobbyView> ItemHobbyView::create() {
    engine::RefPtr<ItemHobbyView> view(new ItemHobbyView());
    return view->initWithKind(ITEM_KIND_OBJECT, SHOP_TAB_HOBBY,
                              ShopConstants::kShopShortcutPictures[1], EVENT_ITEM_TOY_SELECT)
               ? view
               : nullptr;
}
