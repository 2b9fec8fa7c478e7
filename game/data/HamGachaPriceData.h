#pragma once

#include <string>
#include <vector>

// One row of "Data/ham_gacha_price_data.txt": the price of the next draw.
struct HamGachaPriceData {
    static constexpr int kKeyColumn = 1;

    int eventValue = 0;   // sent with the lottery usage event
    int ownedCount = 0;   // hamsters already owned
    bool isNormalCoin = false;  // priced in free seeds (the column holds the negation)
    int price = 0;

    void setColumn(int column, const std::string& text);
    int key() const { return ownedCount; }
    std::string toString() const;
};
