#pragma once

#include <vector>

#include "engine/base/Size.h"
#include "engine/ui/TableView.h"
#include "game/popup/ModalLayer.h"

// The choice of hamster to pet (popup 24) when one touch found several: a row for every
// hamster of the touched actions, in their order, with its picture, its name and whether it
// can be petted now. Choosing a row closes this popup and opens the petting view.
class FureaiHamSelectPopup : public ModalLayer,
                             public engine::ui::TableViewDataSource,
                             public engine::ui::TableViewDelegate {
public:
    // `actionIds` name actions; their hamsters make the rows (a hamster in two actions gets
    // two rows).
    static engine::RefPtr<FureaiHamSelectPopup> create(int popupNo, int bodyHeight,
                                                       const std::vector<int>& actionIds);

    void exec() override;
    void remove() override;
    void onCancelBtn(engine::Ref* sender);

    // --- Table ------------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::RefPtr<engine::ui::TableViewCell> tableCellAtIndex(engine::ui::TableView* table,
                                                               ssize_t idx) override;
    // Opens the petting view for the row's hamster.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    int getPopupNo() const { return popupNo_; }
    const std::vector<int>& getHamsterIds() const { return hamsterIds_; }
    engine::ui::TableView* getTableView() const { return table_.get(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    FureaiHamSelectPopup() = default;

private:
    bool initWithActions(int popupNo, int bodyHeight, const std::vector<int>& actionIds);
    void createTitle();
    void createTable();
    void fillCell(engine::ui::TableViewCell* cell, int index) const;

    int popupNo_ = 0;
    std::vector<int> hamsterIds_;
    engine::Size rowFrameSize_;
    engine::RefPtr<engine::ui::TableView> table_;
};
