#pragma once

#include <memory>
#include <string>

// An owned item and how many of it the player has.
class PossessingItemData {
public:
    static std::unique_ptr<PossessingItemData> create(int itemNo, int count);
    // Null for an empty line or one with fewer than two fields.
    static std::unique_ptr<PossessingItemData> parse(const std::string& line);

    // "item,count"
    std::string toString() const;

    // count += n, but never below 0.
    void addNum(int n);

    int itemNo = 0;
    int count = 0;
};
