/*
 * Builds the generic buy list for object items and adds a size badge to its rows.
 */
#include "game/scene/shop/HobbyView.h"

#include "game/data/MasterItemData.h"
#include "game/popup/ItemViewHelper.h"

engine::RefPtr<HobbyView> HobbyView::create() {
    engine::RefPtr<HobbyView> view(new HobbyView());
    return view->initWithKind(ITEM_KIND_OBJECT, EVENT_SHOP_TOY_BEFORE, EVENT_SHOP_TOY_BUY)
               ? view
               : nullptr;
}

// Called from addRow before the row enters the list.
void HobbyView::decorateRow(engine::Node* row, const MasterItemData& item) {
    ItemViewHelper::showSizeBadge(row, item, false);
}
