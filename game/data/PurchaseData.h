#pragma once

#include <string>
#include <vector>

// A coin pack, from the table built into the program.
struct PurchaseData {
    static constexpr int kKeyColumn = 0;

    int packNo = 0;
    std::string image;      // put into "Purchase/%s"
    std::string productId;
    int goldCoins = 0;
    int salePercent = 0;
    bool isOnce = false;    // offered only while never bought

    void setColumn(int column, const std::string& text);
    int key() const { return packNo; }
    std::string toString() const;
};
