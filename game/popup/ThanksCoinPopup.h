#pragma once

#include "game/popup/TableListPopup.h"

// The thanks the hamsters left (popup 20): one row per pending thanks with the hamster, the
// item it thanked for and the seeds; touching a row collects it, the button collects them all.
// Once nothing is left the button gives way to a thank-you picture.
class ThanksCoinPopup : public TableListPopup {
public:
    static engine::RefPtr<ThanksCoinPopup> create(int popupNo, int bodyHeight);

    void exec() override;
    void remove() override;
    void onAllGetBtn(engine::Ref* sender);

    // --- Table ------------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    // Collects the row's thanks.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

protected:
    ThanksCoinPopup() = default;

private:
    bool initWithContent(int popupNo, int bodyHeight);
    void createContent();
    void showAllCollected();
    // The title's animation.
    void onFadedIn() override;
    void runTitleAnimation();
    void collect(int index);
    void fillCell(engine::ui::TableViewCell* cell, int index) const override;
};
