#pragma once

#include <functional>
#include <vector>

#include "game/popup/TableListPopup.h"

// Whom to photograph? (popup 18): one row per hamster of the touched actions, in action order
// and each action's hamster order. A row of a hamster with room in its album aims the camera
// at it (`onTarget`); a hamster with a full album offers its album instead (`onAlbum`).
class CameraHamSelectPopup : public TableListPopup {
public:
    using HamsterChosen = std::function<void(int hamsterId)>;

    static constexpr int kTitleTag = 800;
    static constexpr int kShootButtonTag = 830;
    static constexpr int kAlbumButtonTag = 831;
    static constexpr int kFullTextTag = 832;

    static engine::RefPtr<CameraHamSelectPopup> create(int popupNo, int bodyHeight,
                                                       const std::vector<int>& actionIds,
                                                       HamsterChosen onTarget = nullptr,
                                                       HamsterChosen onAlbum = nullptr);

    // Row `index` as a touch on it would.
    void onSelectRow(int index);
    const std::vector<int>& getHamsterIds() const { return hamsterIds_; }

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    void exec() override;
    void remove() override;

protected:
    CameraHamSelectPopup() = default;

private:
    bool initWithActions(int popupNo, int bodyHeight, const std::vector<int>& actionIds,
                         HamsterChosen onTarget, HamsterChosen onAlbum);
    void createContent();
    void fillCell(engine::ui::TableViewCell* cell, int index) const override;

    std::vector<int> hamsterIds_;
    HamsterChosen onTarget_;
    HamsterChosen onAlbum_;
};
