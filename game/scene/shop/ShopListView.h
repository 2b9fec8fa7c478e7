#pragma once

#include <map>

#include "engine/ui/ListView.h"
#include "game/platform/TrackingController.h"
#include "game/scene/common/PurchaseOffer.h"

struct MasterItemData;

// The list of one kind of shop item, a row per item in the order of the shop item table
// ("ItemShop.csb"), with the buy flow behind each row: a player who can pay one piece gets
// the buy confirmation, one who cannot is offered the seed exchange (free-seed items) or the
// coin purchase (charge-seed items), through the shared purchase offer. FoodView and HobbyView
// are its two kinds.
class ShopListView : public engine::ui::ListView {
public:
    // Disables the item's row once the player owns as many as its limit allows.
    void updateView(int itemNo);
    // Both seed counters of the shop's header.
    void updateHeaderView();

    // A click on a row's base or buy button: counted only when the touch ended inside the
    // list and no popup is open; then the buy flow.
    void onBuyClicked(int itemNo, engine::ui::Widget* sender);
    // The buy flow of one item (tracking, sound, then the confirmation or the shortage offer).
    void onBuy(int itemNo);
    // The confirmation's decide callback: checks the sale, pays, hands the pieces over,
    // refreshes the row and the header and tells the player.
    void onBuyDecided(int itemNo, int count, int total, bool isNormalCoin);
    PurchaseOffer& getOffer() { return offer_; }

    // The row of an item, or null.
    engine::ui::Widget* getRow(int itemNo) const;
    int getKind() const { return kind_; }

protected:
    ShopListView() = default;
    // Builds the rows of the items of `kind`.
    bool initWithKind(int kind, _e_event_type beforeEvent, _e_event_type buyEvent);
    // What a kind adds to its row (toys: the size badge).
    virtual void decorateRow(engine::Node* row, const MasterItemData& item) {}

private:
    void addRow(const MasterItemData& item);
    void bindRowButtons(engine::Node* row, const MasterItemData& item);
    static void disableRow(engine::Node* row);
    PurchaseOffer::Policy shopPolicy();

    int kind_ = 0;
    _e_event_type beforeEvent_ = EVENT_SHOP_FOOD_BEFORE;
    _e_event_type buyEvent_ = EVENT_SHOP_FOOD_BUY;
    std::map<int, engine::ui::Widget*> rows_;
    PurchaseOffer offer_{this, shopPolicy()};
};
