#pragma once

#include "game/scene/shop/ShopListView.h"

// The shop's toy tab: a row per toy of the shop item table.
class HobbyView : public ShopListView {
public:
    static engine::RefPtr<HobbyView> create();

protected:
    // The size badge; "Shop/shop_size_l.png" for a large toy.
    void decorateRow(engine::Node* row, const MasterItemData& item) override;

private:
    HobbyView() = default;
};
