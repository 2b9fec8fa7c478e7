#pragma once

#include <map>

#include "engine/ui/ListView.h"
#include "game/scene/common/PurchaseOffer.h"

struct MasterItemData;

// The shop's exchange tab: a row per exchange pack, in the order of the shop item table. A
// pack is paid in one kind of seeds and gives a fixed number of the other kind per pack; the
// buy confirmation chooses how many. A player short of free seeds is told so (free seeds
// cannot be bought); one short of gold seeds is offered the coin purchase. The flow is the
// shared purchase offer's.
class ExchangeView : public engine::ui::ListView {
public:
    static engine::RefPtr<ExchangeView> create();

    // Disables the pack's row once the player owns as many as its limit allows.
    void updateView(int itemNo);
    void updateHeaderView();

    // A click on a row: counted only when the touch ended inside the list.
    void onExchangeClicked(int itemNo, engine::ui::Widget* sender);
    void onExchange(int itemNo);
    PurchaseOffer& getOffer() { return offer_; }

    engine::ui::Widget* getRow(int itemNo) const;

private:
    ExchangeView() = default;
    bool initView();
    void addRow(const MasterItemData& item);
    void bindRow(engine::Node* row, int itemNo);
    static void disableRow(engine::Node* row);
    PurchaseOffer::Policy exchangePolicy();

    std::map<int, engine::ui::Widget*> rows_;
    PurchaseOffer offer_{this, exchangePolicy()};
};
