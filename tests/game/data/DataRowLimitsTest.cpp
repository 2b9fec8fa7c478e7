#include <gtest/gtest.h>

#include <limits>

#include "game/data/ActionTableData.h"
#include "game/data/FoodData.h"

// Numbers from a damaged file must not overflow (found by fuzzing the row reader).
TEST(DataRowLimitsTest, HugeNumbersInARowDoNotOverflow) {
    FoodData food;
    food.setColumn(2, "888888884");
    EXPECT_EQ(food.eatTime, std::numeric_limits<int>::max());
    food.setColumn(2, "-888888884");
    EXPECT_EQ(food.eatTime, std::numeric_limits<int>::min());
    food.setColumn(2, "60");
    EXPECT_EQ(food.eatTime, 3600);

    EXPECT_EQ(ActionTableData::makeKey(5, 12), 5012);
    ActionTableData row;
    row.setColumn(0, "888888884");
    row.setColumn(1, "3");
    EXPECT_NE(row.key(), ActionTableData::makeKey(5, 12));  // no trap, and no false match
}
