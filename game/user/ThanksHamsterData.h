#pragma once

#include <memory>
#include <string>

// A thank-you gift a hamster left after an action; collected for seeds.
class ThanksHamsterData {
public:
    static std::unique_ptr<ThanksHamsterData> create(int hamsterId, int itemNo, bool isNormalCoin,
                                                     int coins);
    // Null for an empty line or one with fewer than two fields.
    static std::unique_ptr<ThanksHamsterData> parse(const std::string& line);

    // "hamster,item,free(0/1),coins"
    std::string toString() const;

    int hamsterId = 0;
    int itemNo = 0;             // the item at which the action took place
    bool isNormalCoin = false;  // true: free seeds, false: gold seeds
    int coins = 0;
};
