#pragma once

#include "game/scene/items/ItemGridView.h"

// The owned-items grid of toys, with the shortcut to the shop's toys tab.
class ItemHobbyView : public ItemGridView {
public:
    static engine::RefPtr<ItemHobbyView> create();

private:
    ItemHobbyView() = default;
};
