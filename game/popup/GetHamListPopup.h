#pragma once

#include "game/popup/BasePopup.h"

// Every hamster kind, in the order of the master data, each with its profile and rank stars;
// the kinds the player owns carry the "met" stamp. Opened from the shop's hamster tab.
class GetHamListPopup : public BasePopup {
public:
    static engine::RefPtr<GetHamListPopup> create();

    engine::RefPtr<engine::ui::Layout> popupView() override;
    bool isOutAreaGray() override { return true; }
    bool isOutAreaCancelable() override { return false; }
    bool withRectangleAD() override { return false; }

protected:
    GetHamListPopup() = default;

private:
    void addRows(engine::Node* layout);
};
