#pragma once

#include <vector>

#include "game/popup/TableListPopup.h"

// The choice of hamster to pet (popup 24) when one touch found several: a row for every
// hamster of the touched actions, in their order, with its picture, its name and whether it
// can be petted now. Choosing a row closes this popup and opens the petting view.
class FureaiHamSelectPopup : public TableListPopup {
public:
    // `actionIds` name actions; their hamsters make the rows (a hamster in two actions gets
    // two rows).
    static engine::RefPtr<FureaiHamSelectPopup> create(int popupNo, int bodyHeight,
                                                       const std::vector<int>& actionIds);

    void exec() override;
    void remove() override;

    // --- Table ------------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    // Opens the petting view for the row's hamster.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    const std::vector<int>& getHamsterIds() const { return hamsterIds_; }

protected:
    FureaiHamSelectPopup() = default;

private:
    bool initWithActions(int popupNo, int bodyHeight, const std::vector<int>& actionIds);
    void createTitle();
    void fillCell(engine::ui::TableViewCell* cell, int index) const override;

    std::vector<int> hamsterIds_;
};
