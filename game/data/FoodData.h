#pragma once

#include <string>
#include <vector>

// One row of "Data/food_data.txt".
struct FoodData {
    static constexpr int kKeyColumn = 1;

    int extra = 0;
    int itemNo = 0;
    int eatTime = 0;  // seconds one serving lasts (minutes in the file)

    void setColumn(int column, const std::string& text);
    int key() const { return itemNo; }
    std::string toString() const;

    // Percentage of a serving left; any food left shows at least 1.
    int convertEatTimeLeftToPer(int secondsLeft) const;
};
