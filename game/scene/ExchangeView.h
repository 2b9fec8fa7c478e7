#pragma once

#include <map>

#include "engine/ui/ListView.h"

struct MasterItemData;

// The shop's exchange tab: a row per exchange pack, in the order of the shop item table. A
// pack is paid in one kind of seeds and gives a fixed number of the other kind per pack; the
// buy confirmation chooses how many. A player short of free seeds is told so (free seeds
// cannot be bought); one short of gold seeds is offered the coin purchase.
class ExchangeView : public engine::ui::ListView {
public:
    static engine::RefPtr<ExchangeView> create();

    // Disables the pack's row once the player owns as many as its limit allows.
    void updateView(int itemNo);
    void updateHeaderView();

    // A click on a row: counted only when the touch ended inside the list.
    void onExchangeClicked(int itemNo, engine::ui::Widget* sender);
    void onExchange(int itemNo);
    // The confirmation's decide callback.
    void onExchangeDecided(int itemNo, int count, int total, bool isNormalCoin);

    void onFinishBuyOk(engine::Ref* sender);
    void onToPurchaseOk(engine::Ref* sender);
    void onToPurchaseCancel(engine::Ref* sender);
    void onShortConfirmOk(engine::Ref* sender);

    engine::ui::Widget* getRow(int itemNo) const;

private:
    ExchangeView() = default;
    bool initView();
    void addRow(const MasterItemData& item);
    void bindRow(engine::Node* row, int itemNo);
    static void disableRow(engine::Node* row);

    std::map<int, engine::ui::Widget*> rows_;
};
