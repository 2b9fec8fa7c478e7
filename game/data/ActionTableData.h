#pragma once

#include <string>
#include <vector>

// One row of "Data/action_table_noon.txt" or "Data/action_table_night.txt": the candidate
// actions for a food and an item.
struct ActionTableData {
    int foodItemNo = 0;
    int objectItemNo = 0;
    std::vector<int> actions;  // every column from 2 on, appended in column order

    void setColumn(int column, const std::string& text);
    int key() const { return makeKey(foodItemNo, objectItemNo); }
    // Computed wide: item numbers from a damaged file must not overflow (they only miss).
    static int makeKey(int foodItemNo, int objectItemNo) {
        return static_cast<int>(static_cast<long long>(foodItemNo) * 1000 + objectItemNo);
    }
    std::string toString() const;
};
