/*
 * Checks how the owned items of one kind are listed, stepped through in a ring and placed in
 * cells. The results depend on two things, the item table and what the player owns, so the tests
 * write a table, reload the master data and then mark items as owned. The cell positions need
 * neither and are plain arithmetic on the index and the width.
 */
#include <gtest/gtest.h>

#include "game/popup/OwnedItemList.h"
#include "support/ShopFixture.h"

namespace {

class OwnedItemListTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Food items 3, 5 and 9 of a table of 10, and a toy between them.
        std::vector<std::string> rows;
        for (int itemNo = 1; itemNo <= 10; ++itemNo) {
            const int kind = itemNo == 4 ? 0 : 1;
            rows.push_back(itemRow(itemNo, kind, "I" + std::to_string(itemNo), false, 10, 0));
        }
        // The file has to be written before the reload, which reads the rows from it.
        writeDataFile("master_item_data.txt", joinLines(rows));
        reloadMasterData();
        for (int itemNo : {3, 4, 5, 9}) {
            setOwned(itemNo, 1);
        }
    }
};

TEST_F(OwnedItemListTest, ListsTheOwnedItemsOfOneKindInNumberOrder) {
    EXPECT_EQ(OwnedItemList::getOwnedItemNos(1), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(OwnedItemList::getOwnedItemNos(0), std::vector<int>{4});
    // No row of the table has kind 2, so the count is 0.
    EXPECT_EQ(OwnedItemList::countOwnedItems(2), 0);
}

TEST_F(OwnedItemListTest, StepsToTheNextAndPreviousOwnedItemOfTheSameKindWrappingAround) {
    // Item 10 is in the table but not owned, so the step from 9 passes over it, runs off the end
    // and starts again at 3. The kind to look for comes from the item given.
    EXPECT_EQ(OwnedItemList::getNextItemNo(9), 3) << "wraps past the table end";
    EXPECT_EQ(OwnedItemList::getPrevItemNo(9), 5);
    EXPECT_EQ(OwnedItemList::getNextItemNo(3), 5) << "skips the toy 4";
    EXPECT_EQ(OwnedItemList::getPrevItemNo(3), 9) << "wraps past 1";
    EXPECT_EQ(OwnedItemList::getNextItemNo(4), 4) << "the only toy pages to itself";
    // Item 42 has no row and so no kind to search by; 0 stands for no item.
    EXPECT_EQ(OwnedItemList::getNextItemNo(42), 0) << "an unknown item";
}

TEST_F(OwnedItemListTest, ATableWithGapsInItsNumbersHidesNoOwnedItem) {
    // Three rows carry numbers up to 40, so a search that took the row count as the highest number
    // would stop at 3 and miss 21 and 40. SetUp() marked 3, 4, 5 and 9 as owned too, but this
    // table has no rows for them and they do not appear.
    writeDataFile("master_item_data.txt",
                  joinLines({itemRow(2, 1, "A", false, 10, 0), itemRow(21, 1, "B", false, 10, 0),
                             itemRow(40, 1, "C", false, 10, 0)}));
    reloadMasterData();
    for (int itemNo : {2, 21, 40}) {
        setOwned(itemNo, 1);
    }
    EXPECT_EQ(OwnedItemList::getOwnedItemNos(1), (std::vector<int>{2, 21, 40}));
    EXPECT_EQ(OwnedItemList::getNextItemNo(40), 2);
    EXPECT_EQ(OwnedItemList::getPrevItemNo(2), 40);
    EXPECT_EQ(OwnedItemList::getNextItemNo(2), 21);
}

TEST_F(OwnedItemListTest, CellsSitInThreeColumnsAroundTheMiddle) {
    const float width = 600.0f;
    // The columns are 196 apart, at 104, 300 and 496. Index 3 begins again at 104 with the same y
    // of 105, so the position is relative to the cell's own row.
    const float expectedX[] = {300.0f - 196.0f, 300.0f, 300.0f + 196.0f, 300.0f - 196.0f};
    for (int index = 0; index < 4; ++index) {
        const engine::Vec2 at = OwnedItemList::getCellPosition(index, width);
        EXPECT_FLOAT_EQ(at.x, expectedX[index]) << index;
        EXPECT_FLOAT_EQ(at.y, 105.0f) << index;
    }
}

}  // namespace
