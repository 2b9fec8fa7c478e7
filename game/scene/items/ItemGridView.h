#pragma once

#include "engine/ui/ListView.h"
#include "game/platform/TrackingController.h"

struct MasterItemData;

// A grid of the owned items of one kind, three cells to a row ("ItemItem.csb"), after a first
// cell that leads to the matching shop tab. A tap on a cell opens the item's detail; a touch
// that moved more than 20 units is a scroll and opens nothing. ItemFoodView and ItemHobbyView
// are its two kinds.
class ItemGridView : public engine::ui::ListView {
public:
    // Builds the grid anew from the owned items.
    void initView();
    void onEnter() override;

    // A click on a cell's base: counted as a tap only inside the list and without scrolling.
    void onCellClicked(int itemNo, engine::ui::Widget* sender);
    // The detail popup of an owned item, with tracking and the click sound.
    void openDetail(int itemNo);
    void onShopShortcutClicked(engine::ui::Widget* sender);
    int getKind() const { return kind_; }

protected:
    ItemGridView() = default;
    bool initWithKind(int kind, int shopTab, const char* shortcutPicture, _e_event_type tapEvent);

private:
    engine::ui::Widget* appendRow();
    void addShopShortcut(engine::ui::Widget* row);
    void addCell(engine::ui::Widget* row, int index, const MasterItemData& item);
    bool isCountedTap(engine::ui::Widget* sender) const;

    int kind_ = 0;
    int shopTab_ = 0;
    const char* shortcutPicture_ = nullptr;
    _e_event_type tapEvent_ = EVENT_ITEM_FOOD_SELECT;
};
