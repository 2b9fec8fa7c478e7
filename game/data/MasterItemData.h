#pragma once

#include <string>
#include <vector>

// Kinds of master item; one number space for all of them.
enum _e_item_kind_ {
    ITEM_KIND_OBJECT = 0,
    ITEM_KIND_FOOD = 1,
    ITEM_KIND_SHOP = 2,
    ITEM_KIND_EXTENTION_1 = 3,
    ITEM_KIND_EXTENTION_2 = 4,
};

// One row of "Data/master_item_data.txt": an item as the shop and the cage name it.
struct MasterItemData {
    static constexpr int kKeyColumn = 1;

    int extra = 0;
    int itemNo = 0;
    int kind = 0;
    std::string name;
    std::string description;
    bool isNormalCoin = false;  // priced in free seeds (the column holds the negation)
    int price = 0;
    std::string image;          // put into "Item/%s"
    int maxPossessing = 0;      // 0 = unlimited
    std::string extraText;

    void setColumn(int column, const std::string& text);
    int key() const { return itemNo; }
    std::string toString() const;
};
