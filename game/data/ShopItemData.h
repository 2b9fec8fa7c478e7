#pragma once

#include <string>
#include <vector>

// One row of "Data/shop_item_data.txt": a seed-exchange pack.
struct ShopItemData {
    static constexpr int kKeyColumn = 1;

    int extra = 0;
    int itemNo = 0;
    int freeCoins = 0;  // free seeds credited when paid in gold seeds
    int goldCoins = 0;  // gold seeds credited when paid in free seeds

    void setColumn(int column, const std::string& text);
    int key() const { return itemNo; }
    std::string toString() const;
};
