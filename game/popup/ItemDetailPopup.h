#pragma once

#include "game/popup/PagerPopup.h"

struct MasterItemData;

// The detail of an owned item, swiped through the owned items of the same kind in master
// order. Its put button takes the item to the layout editor to be placed.
class ItemDetailPopup : public PagerPopup {
public:
    // Null for an unknown item. The caller shows it.
    static engine::RefPtr<ItemDetailPopup> createWithItemId(int itemNo);

    bool isOutAreaGray() override { return true; }
    bool isOutAreaCancelable() override { return false; }
    bool withRectangleAD() override { return true; }

    // The layout of one item; its user data is the item's master row.
    engine::RefPtr<engine::ui::Layout> createView(int itemNo);
    engine::RefPtr<engine::ui::Layout> initView() override;
    engine::RefPtr<engine::ui::Layout> prevView(engine::ui::Layout* layout) override;
    engine::RefPtr<engine::ui::Layout> nextView(engine::ui::Layout* layout) override;
    int pageNum() override;

    int getItemNo() const { return itemNo_; }
    // The item a page's layout shows (its user data), or 0.
    static int itemNoOf(const engine::Node* layout);

protected:
    ItemDetailPopup() = default;

private:
    void fillCounts(engine::Node* layout, const MasterItemData& item);
    void bindButtons(engine::Node* layout, int itemNo);

    int itemNo_ = 0;
};
