#pragma once

#include <map>

#include "engine/ui/ListView.h"

struct MasterItemData;

// A shop tab's list of one kind of item: a row per item in the order of the shop item table,
// each cloned from the row layout ("ItemShop.csb") with the item's picture, name, description
// and price, and gold windows for a charge-seed item. A row whose item the player owns up to
// its limit is disabled. A tap on a row's base or button is counted only when the touch ended
// inside the list.
class ShopRowListView : public engine::ui::ListView {
public:
    // Disables the item's row once the player owns as many as its limit allows.
    void updateView(int itemNo);

    // The row of an item, or null.
    engine::ui::Widget* getRow(int itemNo) const;

protected:
    // What the log line of a missing row layout calls the list and one of its items, and the
    // pictures of the row's button.
    struct RowStyle {
        const char* listName;
        const char* itemNoun;
        const char* buttonOn;
        const char* buttonOff;
    };

    ShopRowListView() = default;
    // Builds the rows of the items of `kind`.
    bool initRows(int kind, const RowStyle& style);
    // Whether the rows made from now on hear taps.
    virtual bool rowsHearTaps() const { return true; }
    // What a kind adds to its row (toys: the size badge).
    virtual void decorateRow(engine::Node* row, const MasterItemData& item) {}
    // A counted tap on the row of `itemNo`.
    virtual void onRowTapped(int itemNo) = 0;

private:
    void addRow(const MasterItemData& item);
    void bindRow(engine::Node* row, int itemNo);
    void onRowClicked(int itemNo, engine::ui::Widget* sender);
    static void disableRow(engine::Node* row);

    RowStyle style_{};
    std::map<int, engine::ui::Widget*> rows_;
};
