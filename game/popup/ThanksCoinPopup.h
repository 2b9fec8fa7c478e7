#pragma once

#include "engine/base/Size.h"
#include "game/popup/InterimTableView.h"
#include "game/popup/ModalLayer.h"

// The thanks the hamsters left (popup 20): one row per pending thanks with the hamster, the
// item it thanked for and the seeds; touching a row collects it, the button collects them all.
// Once nothing is left the button gives way to a thank-you picture.
class ThanksCoinPopup : public ModalLayer, public TableViewSource {
public:
    static engine::RefPtr<ThanksCoinPopup> create(int popupNo, int bodyHeight);

    void exec() override;
    void remove() override;
    void onCancelBtn(engine::Ref* sender);
    void onAllGetBtn(engine::Ref* sender);

    // --- Table ------------------------------------------------------------------------------
    int numberOfCellsInTableView() override;
    engine::Size tableCellSizeForIndex(int index) override;
    engine::RefPtr<engine::Node> tableCellAtIndex(int index) override;
    // Collects the row's thanks.
    void tableCellTouched(int index) override;

    int getPopupNo() const { return popupNo_; }
    InterimTableView* getTableView() const { return table_.get(); }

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

    int popupNo_ = 0;
    engine::Size cellBackgroundSize_;
    engine::RefPtr<InterimTableView> table_;
};
