#pragma once

#include "game/scene/shop/ShopListView.h"

// The shop's food tab: a row per food of the shop item table.
class FoodView : public ShopListView {
public:
    static engine::RefPtr<FoodView> create();

private:
    FoodView() = default;
};
