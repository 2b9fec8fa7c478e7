#pragma once

#include "engine/base/Size.h"
#include "engine/ui/TableView.h"
#include "game/popup/ModalLayer.h"

// A popup listing rows in a vertical table, filled top down, in its frame's body: every row
// as wide as the row picture and as tall as it plus a gap. The cancel button closes it as
// popup `popupNo`. While it is on screen the header and footer banners show and the main icon
// hides; it stands one above where it was added.
class TableListPopup : public ModalLayer,
                       public engine::ui::TableViewDataSource,
                       public engine::ui::TableViewDelegate {
public:
    void onCancelBtn(engine::Ref* sender);

    int getPopupNo() const { return popupNo_; }
    engine::ui::TableView* getTableView() const { return table_.get(); }

    // --- Table ------------------------------------------------------------------------------
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    // A reused or new cell, emptied and filled by fillCell.
    engine::RefPtr<engine::ui::TableViewCell> tableCellAtIndex(engine::ui::TableView* table,
                                                               ssize_t idx) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    // The gap below each row picture inside its cell.
    static constexpr float kRowGap = 10.0f;

    TableListPopup() = default;
    // The frame, with the cancel button on `onCancelBtn`, on a grey background.
    bool initWithPopupNo(int popupNo, int bodyHeight);
    // The table in the frame's body, `height` tall, centred across it and standing a little
    // above the frame's bottom; the rows measure `rowPicture`. Fills it at once.
    void createTable(const char* rowPicture, float height);
    const engine::Size& getRowSize() const { return rowSize_; }
    virtual void fillCell(engine::ui::TableViewCell* cell, int index) const = 0;
    // What runs once the popup has faded in, before the banners show.
    virtual void onFadedIn() {}

private:
    int popupNo_ = 0;
    engine::Size rowSize_;
    engine::RefPtr<engine::ui::TableView> table_;
};
