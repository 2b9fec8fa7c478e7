#pragma once

#include "engine/base/Size.h"
#include "engine/ui/TableView.h"
#include "game/popup/ModalLayer.h"

// The thanks the hamsters left (popup 20): one row per pending thanks with the hamster, the
// item it thanked for and the seeds; touching a row collects it, the button collects them all.
// Once nothing is left the button gives way to a thank-you picture.
class ThanksCoinPopup : public ModalLayer,
                        public engine::ui::TableViewDataSource,
                        public engine::ui::TableViewDelegate {
public:
    static engine::RefPtr<ThanksCoinPopup> create(int popupNo, int bodyHeight);

    void exec() override;
    void remove() override;
    void onCancelBtn(engine::Ref* sender);
    void onAllGetBtn(engine::Ref* sender);

    // --- Table ------------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::RefPtr<engine::ui::TableViewCell> tableCellAtIndex(engine::ui::TableView* table,
                                                               ssize_t idx) override;
    // Collects the row's thanks.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    int getPopupNo() const { return popupNo_; }
    engine::ui::TableView* getTableView() const { return table_.get(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    ThanksCoinPopup() = default;

private:
    bool initWithPopupNo(int popupNo, int bodyHeight);
    void createContent();
    void showAllCollected();
    void runTitleAnimation();
    void collect(int index);
    void fillCell(engine::ui::TableViewCell* cell, int index) const;

    int popupNo_ = 0;
    engine::Size cellBackgroundSize_;
    engine::RefPtr<engine::ui::TableView> table_;
};
