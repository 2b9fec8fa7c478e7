#pragma once

#include "game/scene/items/ItemGridView.h"

// The owned-items grid of food, with the shortcut to the shop's food tab.
class ItemFoodView : public ItemGridView {
public:
    static engine::RefPtr<ItemFoodView> create();

private:
    ItemFoodView() = default;
};
