/*
 * Writes small tab-separated files into a temporary resource root, loads the shared DataTable from
 * them and checks what its getters return. The tests cover where columns land, which row wins for
 * a key, defaults, lists, line ends, lookups, the language variant and the built-in coin packs.
 * Files have to be written before load(), which empties and refills the one table, so rows are
 * fetched after the last load. The final test needs neither files nor the table and checks the
 * percentage arithmetic of a food row alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "game/data/DataTable.h"
#include "support/TempResourceRoot.h"

namespace {

namespace fs = std::filesystem;

// Valid column numbers for actionRow() are therefore 0 to 24.
constexpr int kActionColumns = 25;

// An action row with every column "0" except the ones given.
std::string actionRow(const std::vector<std::pair<int, std::string>>& columns) {
    // The given numbers index this vector directly, so they must stay below kActionColumns. If a
    // column is given twice, the later value wins.
    std::vector<std::string> cells(kActionColumns, "0");
    for (const auto& column : columns) {
        cells[static_cast<size_t>(column.first)] = column.second;
    }
    std::string row;
    for (const std::string& cell : cells) {
        // The tab is left out only while the row is still empty, so column 0 must hold text. An
        // empty column 18 simply leaves two tabs side by side and the later columns keep their
        // places.
        row += (row.empty() ? "" : "\t") + cell;
    }
    return row + "\n";
}

// Points the file access at an empty temporary resource root and brings everything back after
// the test, reloading the shared table so later tests see the data they would have seen.
class DataTableTest : public ::testing::Test {
protected:
    // Runs even after a failed ASSERT has ended the test early, so a language override does not
    // reach the tests that follow.
    void TearDown() override { engine::Language::setOverride(""); }

    // The folder is the language variant the file belongs to. The same file name can be written
    // once per folder, as the language test does.
    void writeData(const std::string& fileName, const std::string& text,
                   const std::string& folder = "ja") {
        root_.write(fileName, text, folder);
    }

    // Returns the same shared object each time, so a second call also changes what an earlier
    // returned pointer shows.
    DataTable* load() {
        DataTable* table = DataTable::getInstance();
        table->load();
        return table;
    }

private:
    TempResourceRoot root_;
};

// One full row per file; the log line shows every field in declaration order, so it checks
// both where each column lands and the format.
TEST_F(DataTableTest, EveryColumnLandsInItsField) {
    // The row is written to the file, and logLine then fetches it by its key and prints it.
    struct Case {
        const char* file;
        std::string row;
        std::function<std::string(const DataTable&)> logLine;
        std::string expected;
    };
    // Some values change on the way in. The coin flag is negated (0 is logged as 1), 10 minutes of
    // eating become 600 seconds, and page 3 becomes 2. The action table joins its columns from 2
    // on into one list, where the empty one adds nothing: 1,2,3,4. The freai row splits columns 8
    // to 13 into three numbers and three texts and drops what follows column 17. The backslash and
    // n in the item description stay two characters.
    const std::vector<Case> cases = {
        {DataTable::kMasterItemFile, "7\t101\t1\tApple\tRed\\napple\t0\t30\tapple.png\t5\tnote",
         [](const DataTable& t) { return t.getMasterItemData(101)->toString(); },
         "7,101,1,Apple,Red\\napple,1,30,apple.png,5,note"},
        {DataTable::kFoodFile, "3\t101\t10",
         [](const DataTable& t) { return t.getFoodData(101)->toString(); }, "3,101,600"},
        {DataTable::kObjectFile, "2\t201\t1\t2\ta.png,b.png\t\t10,50\t0.25",
         [](const DataTable& t) { return t.getObjectData(201)->toString(); },
         "2,201,1,2,[a.png,b.png],[],[10,50],0.250000"},
        {DataTable::kObjectPositionFile, "1\t11\t2\t3\t120.5\t-40\t12,13\t9",
         [](const DataTable& t) { return t.getObjectPositionData(11)->toString(); },
         "1,11,2,2,120.500000,-40.000000,[12,13],9"},
        {DataTable::kActionFile,
         "4\t301\th1.png,h2.png\t0.5\t10\t-5.5\t3\t2\t45\t1\t0\t8\t1\t12\t80\t30\tmemo\t2\t"
         "501,502\t1,2\t10,-10\t0,5\t1.5,0.5\t0,1\t1",
         [](const DataTable& t) { return t.getActionData(301)->toString(); },
         "4,301,[h1.png,h2.png],0.500000,10.000000,-5.500000,3,2,45,1,0,8,0,12,80,30,memo,2,"
         "[501,502],[1,2],[10,-10],[0,5],[1.500000,0.500000],[0,1],1"},
        {DataTable::kShopItemFile, "1\t601\t100\t5",
         [](const DataTable& t) { return t.getShopItemData(601)->toString(); }, "1,601,100,5"},
        {DataTable::kActionTableNoonFile, "5\t12\t1,2\t3\t\t4",
         [](const DataTable& t) { return t.getActionTableData(5, 12, false)->toString(); },
         "5,12,1,2,3,4"},
        {DataTable::kHamsterFile,
         "3\t1\ticon.png\tf1.png,f2.png\t0.2\tGolden\tHamu\tCalm\tSeeds\tRound\t6\t4\tnote",
         [](const DataTable& t) { return t.getHamsterData(1)->toString(); },
         "3,1,icon.png,[f1.png,f2.png],0.200000,Golden,Hamu,Calm,Seeds,Round,6,4,note"},
        {DataTable::kHamGachaRatioFile, "1\t4\t25",
         [](const DataTable& t) { return t.getHamGachaRatioData(4)->toString(); }, "1,4,25"},
        {DataTable::kHamGachaPriceFile, "9\t2\t1\t300",
         [](const DataTable& t) { return t.getHamGachaPriceData(2)->toString(); }, "9,2,0,300"},
        {DataTable::kHamCheekPouchFile, "1\tfull of seeds",
         [](const DataTable& t) { return t.getHamCheekPouchData(1)->toString(); },
         "1,full of seeds"},
        {DataTable::kHamsterActionListFile, "1\t701\t2\t3\tseen.png\tunseen.png\tdesc",
         [](const DataTable& t) { return t.getHamsterActionListData(701)->toString(); },
         "1,701,2,3,seen.png,unseen.png,desc"},
        {DataTable::kFreaiFile,
         "801\t2\t40\tt\tp1.png,p2.png\t0.1\t5\thello\t11\tr1\t12\tr2\t13\tr3\tt2\t6\tbye\t0,3,7"
         "\tignored\t99",
         [](const DataTable& t) { return t.getFreaiData(801)->toString(); },
         "801,2,40,t,[p1.png,p2.png],0.100000,5,hello,[11,12,13],[r1,r2,r3],t2,6,bye,[0,3,7]"},
    };
    // Each case uses a different file, so all rows can be written first and read by a single load.
    for (const Case& c : cases) {
        writeData(c.file, c.row + "\n");
    }
    const DataTable* table = load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.logLine(*table), c.expected);
    }
}

TEST_F(DataTableTest, MissingFilesGiveEmptyTablesButTheCoinPacksRemain) {
    // Nothing has been written, so every file is missing from the root.
    const DataTable* table = load();
    EXPECT_EQ(table->getMasterItemDataSize(), 0);
    EXPECT_EQ(table->getFoodDataSize(), 0);
    EXPECT_EQ(table->getObjectDataSize(), 0);
    EXPECT_EQ(table->getObjectPositionDataSize(), 0);
    EXPECT_EQ(table->getActionDataSize(), 0);
    EXPECT_EQ(table->getShopItemDataSize(), 0);
    EXPECT_EQ(table->getActionTableDataSize(false), 0);
    EXPECT_EQ(table->getActionTableDataSize(true), 0);
    EXPECT_EQ(table->getHamsterDataSize(), 0);
    EXPECT_EQ(table->getHamGachaRatioDataSize(), 0);
    EXPECT_EQ(table->getHamGachaPriceDataSize(), 0);
    EXPECT_EQ(table->getHamCheekPouchDataSize(), 0);
    EXPECT_EQ(table->getHamsterActionListDataSize(), 0);
    EXPECT_EQ(table->getFreaiDataSize(), 0);
    // The longest eating time over no rows is 0.
    EXPECT_EQ(table->getMaxFoodTime(), 0);
    EXPECT_EQ(table->getFoodData(1), nullptr);
    EXPECT_EQ(table->getFreaiData(1, 100), nullptr);
    EXPECT_TRUE(table->getMasterItemDataByFood().empty());
    // The packs do not come from a data file, so they are there even with an empty root.
    EXPECT_EQ(table->getPurchaseDataSize(), 8);
}

TEST_F(DataTableTest, LoadEmptiesTheTablesFirst) {
    writeData(DataTable::kFoodFile, "0\t1\t5\n");
    ASSERT_EQ(load()->getFoodDataSize(), 1);
    // Replaces the first file, so food 1 can only still be found if the load kept old rows.
    writeData(DataTable::kFoodFile, "0\t2\t5\n");
    const DataTable* table = load();
    EXPECT_EQ(table->getFoodDataSize(), 1);
    EXPECT_EQ(table->getFoodData(1), nullptr);
    EXPECT_NE(table->getFoodData(2), nullptr);
    // The packs are filled again on each load, and a second load must not double them.
    EXPECT_EQ(table->getPurchaseDataSize(), 8);
}

TEST_F(DataTableTest, KeyZeroFirstKeyWinsAndShortRows) {
    // Four rows leave three keys, 7, 0 and 9, because the second row repeats key 7.
    writeData(DataTable::kFoodFile,
              "1\t7\t10\n"
              "2\t7\t99\n"   // same key: ignored
              "3\tjam\t5\n"  // key column not a number: key 0
              "4\t9\n");     // no eating time column
    const DataTable* table = load();
    EXPECT_EQ(table->getFoodDataSize(), 3);
    ASSERT_NE(table->getFoodData(7), nullptr);
    // Column 0 is 1 only in the first of the two rows with key 7, which proves that one was kept.
    EXPECT_EQ(table->getFoodData(7)->extra, 1);
    EXPECT_EQ(table->getFoodData(7)->eatTime, 600);
    // 0 is a key like any other, and a key that is not a number ends up there too.
    ASSERT_NE(table->getFoodData(0), nullptr);
    EXPECT_EQ(table->getFoodData(0)->eatTime, 300);
    ASSERT_NE(table->getFoodData(9), nullptr);
    EXPECT_EQ(table->getFoodData(9)->eatTime, 0);
    // 10 minutes are 600 seconds. The ignored row with 99 minutes must not count, or this would be
    // 5940.
    EXPECT_EQ(table->getMaxFoodTime(), 600);
}

TEST_F(DataTableTest, ShortRowsKeepTheDefaults) {
    // Ends after the hamster column, so everything checked below except the hamster is a default.
    writeData(DataTable::kFreaiFile, "5\t2\n");
    writeData(DataTable::kActionFile, "0\t3\tframe.png\n");
    const DataTable* table = load();
    const FreaiData* freai = table->getFreaiData(5);
    ASSERT_NE(freai, nullptr);
    EXPECT_EQ(freai->hamsterId, 2);
    // The three number and text slots exist before any column is read, so code that indexes them
    // works for short rows as well.
    EXPECT_EQ(freai->randomImages, std::vector<int>({0, 0, 0}));
    EXPECT_EQ(freai->randomTexts, std::vector<std::string>(3));
    EXPECT_TRUE(freai->animations.empty());
    const ActionData* action = table->getActionData(3);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->frames, std::vector<std::string>({"frame.png"}));
    // The negation applies only to a column that is present: an empty one gives true, a missing
    // one leaves the default false.
    EXPECT_FALSE(action->isNormalCoin);  // the column is absent, not 0
    EXPECT_TRUE(action->hamsters.empty());
}

TEST_F(DataTableTest, EmptyLineEndsTheFile) {
    writeData(DataTable::kHamCheekPouchFile, "1\tone\n2\ttwo\n\n3\tthree\n");
    // With CR LF endings the blank line is empty only once the carriage return is removed, so that
    // has to happen before the check for an empty line.
    writeData(DataTable::kHamGachaRatioFile, "0\t1\t10\r\n0\t2\t20\r\n\r\n0\t3\t30\r\n");
    const DataTable* table = load();
    EXPECT_EQ(table->getHamCheekPouchDataSize(), 2);
    // Row 3 is well formed but stands after the empty line, so it is never read.
    EXPECT_EQ(table->getHamCheekPouchData(3), nullptr);
    EXPECT_EQ(table->getHamGachaRatioDataSize(), 2);
    EXPECT_EQ(table->getHamGachaRatioData(3), nullptr);
}

TEST_F(DataTableTest, CarriageReturnBelongsToTheLineEnding) {
    // The text is the last column, where a carriage return left in place would show up as part of
    // the string.
    writeData(DataTable::kHamCheekPouchFile, "1\tone\r\n2\ttwo\r\n");
    writeData(DataTable::kFoodFile, "0\t1\t10\r\n");
    const DataTable* table = load();
    ASSERT_EQ(table->getHamCheekPouchDataSize(), 2);
    EXPECT_EQ(table->getHamCheekPouchData(1)->text, "one");
    EXPECT_EQ(table->getHamCheekPouchData(2)->text, "two");
    EXPECT_EQ(table->getFoodData(1)->eatTime, 600);
}

TEST_F(DataTableTest, NegatedFlagColumns) {
    // The flag is true exactly when the column reads as the number 0, which includes text that is
    // no number and an empty column. Any other number, also a negative one, gives false.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"0", true}, {"1", false}, {"2", false}, {"-1", false}, {"x", true}, {"", true}};
    std::string items;
    std::string actions;
    std::string prices;
    // Each case puts the same text in the flag column of three files under the key i + 1: column 5
    // for items, 12 for actions and 2 for draw prices.
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string key = std::to_string(i + 1);
        const std::string& column = cases[i].first;
        items += "0\t" + key + "\t1\tn\td\t" + column + "\t10\n";
        actions += actionRow({{1, key}, {12, column}, {13, "5"}});
        prices += "0\t" + key + "\t" + column + "\t100\n";
    }
    writeData(DataTable::kMasterItemFile, items);
    writeData(DataTable::kActionFile, actions);
    writeData(DataTable::kHamGachaPriceFile, prices);
    const DataTable* table = load();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("column \"" + cases[i].first + "\"");
        const int key = static_cast<int>(i + 1);
        ASSERT_NE(table->getMasterItemData(key), nullptr);
        ASSERT_NE(table->getActionData(key), nullptr);
        ASSERT_NE(table->getHamGachaPriceData(key), nullptr);
        EXPECT_EQ(table->getMasterItemData(key)->isNormalCoin, cases[i].second);
        // The column after the flag is checked as well, since an empty flag column must not shift
        // the ones behind it.
        EXPECT_EQ(table->getMasterItemData(key)->price, 10);
        EXPECT_EQ(table->getActionData(key)->isNormalCoin, cases[i].second);
        EXPECT_EQ(table->getActionData(key)->thanksCoins, 5);
        EXPECT_EQ(table->getHamGachaPriceData(key)->isNormalCoin, cases[i].second);
        EXPECT_EQ(table->getHamGachaPriceData(key)->price, 100);
    }
}

TEST_F(DataTableTest, ListColumns) {
    // An empty element inside a list is kept, as an empty string or a 0, while a trailing comma
    // adds none: "10,,30," gives 10, 0, 30. A wholly empty column gives an empty list, not a list
    // with one empty element.
    writeData(DataTable::kObjectFile, "0\t1\t0\t0\ta.png,,b.png\t\t10,,30,\t0\n");
    writeData(DataTable::kActionFile,
              actionRow({{1, "1"}, {18, ""}, {19, "4"}, {22, "0.5,x"}, {23, "2,0,abc"}}));
    const DataTable* table = load();
    const ObjectData* object = table->getObjectData(1);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->images, std::vector<std::string>({"a.png", "", "b.png"}));
    EXPECT_TRUE(object->backImages.empty());
    EXPECT_EQ(object->fillThresholds, std::vector<int>({10, 0, 30}));
    const ActionData* action = table->getActionData(1);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actionListEntries.empty());
    EXPECT_EQ(action->hamsters, std::vector<int>({4}));
    EXPECT_EQ(action->moveTime, std::vector<float>({0.5f, 0.0f}));
    EXPECT_EQ(action->moveFlip, std::vector<bool>({true, false, false}));
}

TEST_F(DataTableTest, ActionTablesByFoodObjectAndTimeOfDay) {
    // Food 5 with object 13 exists only at noon, which the lookups below rely on.
    writeData(DataTable::kActionTableNoonFile, "5\t12\t1,2\t3\n5\t13\t9\n");
    writeData(DataTable::kActionTableNightFile, "5\t12\t7\n");
    const DataTable* table = load();
    const ActionTableData* night = table->getActionTableData(5, 12, true);
    ASSERT_NE(night, nullptr);
    // Food 5 and object 12 share the key 5012, and the getter hands out the row held in the map
    // itself, not a copy.
    EXPECT_EQ(night, &table->getActionTableDataMap(true).at(5012));
    EXPECT_EQ(night->actions, std::vector<int>({7}));
    const ActionTableData* noon = table->getActionTableData(5, 12, false);
    ASSERT_NE(noon, nullptr);
    // The lists of all action columns are joined in column order.
    EXPECT_EQ(noon->actions, std::vector<int>({1, 2, 3}));
    // A pair missing at night does not fall back to the noon table.
    EXPECT_EQ(table->getActionTableData(5, 13, true), nullptr);
    EXPECT_NE(table->getActionTableData(5, 13, false), nullptr);
    // The food comes first; swapping the two numbers names another pair.
    EXPECT_EQ(table->getActionTableData(12, 5, false), nullptr);
}

TEST_F(DataTableTest, FreaiRowForFriendliness) {
    // Column 2 is the friendliness from which a row applies. The rows are deliberately out of
    // order, by key and by threshold, so the result cannot depend on their place in the file.
    writeData(DataTable::kFreaiFile,
              "3\t2\t50\n"  // same threshold as row 2 but a higher key
              "1\t2\t0\n"
              "2\t2\t50\n"
              "4\t3\t10\n"
              "5\t2\t80\n"
              "6\t2\t20\n");
    const DataTable* table = load();
    // The row with the highest threshold not above the friendliness is chosen, and on a tie the
    // lower key. For hamster 2, 19 still gives row 1 (from 0), 20 gives row 6, and 50 gives row 2
    // although row 3 starts there too. Below the lowest threshold, or for an unknown hamster,
    // there is no row.
    const struct {
        int hamsterId;
        int friendliness;
        int expectedRow;  // 0 = none
    } cases[] = {
        {2, -1, 0}, {2, 0, 1},   {2, 19, 1}, {2, 20, 6}, {2, 50, 2},  {2, 79, 2},
        {2, 80, 5}, {2, 100, 5}, {3, 9, 0},  {3, 10, 4}, {9, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "hamster " << c.hamsterId << " friendliness " << c.friendliness);
        const FreaiData* row = table->getFreaiData(c.hamsterId, c.friendliness);
        // 0 can stand for no row because none of the rows written above has that key.
        EXPECT_EQ(row ? row->rowId : 0, c.expectedRow);
    }
    std::vector<int> rows;
    for (const FreaiData* row : table->getFreaiDataList(2)) {
        rows.push_back(row->rowId);
    }
    // The list follows the keys, not the thresholds, which run 0, 50, 50, 80, 20 here.
    EXPECT_EQ(rows, std::vector<int>({1, 2, 3, 5, 6}));
}

TEST_F(DataTableTest, HamsterActionListByHamster) {
    // Entries 703 and 704 share hamster 1 and number 2, so the lookup by those two values has to
    // choose between them.
    writeData(DataTable::kHamsterActionListFile,
              "0\t703\t1\t2\n"
              "0\t701\t1\t1\n"
              "0\t702\t2\t1\n"
              "0\t704\t1\t2\n");
    const DataTable* table = load();
    std::vector<int> entries;
    for (const HamsterActionListData* row : table->getHamsterActionListDataList(1)) {
        entries.push_back(row->entryId);
    }
    EXPECT_EQ(entries, std::vector<int>({701, 703, 704}));
    ASSERT_NE(table->getHamsterActionListData(1, 2), nullptr);
    // The lower key wins, as it does for the freai rows.
    EXPECT_EQ(table->getHamsterActionListData(1, 2)->entryId, 703);
    ASSERT_NE(table->getHamsterActionListData(2, 1), nullptr);
    EXPECT_EQ(table->getHamsterActionListData(2, 1)->entryId, 702);
    // A single lookup without a match gives null, while the list for an unknown hamster is empty.
    EXPECT_EQ(table->getHamsterActionListData(1, 3), nullptr);
    EXPECT_TRUE(table->getHamsterActionListDataList(5).empty());
}

TEST_F(DataTableTest, MasterItemsByKindInItemOrder) {
    // Kind 1 is food and kind 0 an object. Item 40 has kind 2 and must appear in neither list.
    writeData(DataTable::kMasterItemFile,
              "0\t30\t1\n"
              "0\t10\t0\n"
              "0\t20\t1\n"
              "0\t40\t2\n"
              "0\t5\t0\n");
    const DataTable* table = load();
    std::vector<int> food;
    for (const MasterItemData* item : table->getMasterItemDataByFood()) {
        food.push_back(item->itemNo);
    }
    std::vector<int> objects;
    for (const MasterItemData* item : table->getMasterItemDataByObject()) {
        objects.push_back(item->itemNo);
    }
    // Both lists are sorted by item number, whatever the order in the file.
    EXPECT_EQ(food, std::vector<int>({20, 30}));
    EXPECT_EQ(objects, std::vector<int>({5, 10}));
}

TEST_F(DataTableTest, DeviceLanguageVariantComesFirst) {
    // The override has to be in place before the load, since that is when the variant of each file
    // is chosen.
    engine::Language::setOverride("en");
    writeData(DataTable::kFoodFile, "0\t1\t5\n", "ja");
    writeData(DataTable::kFoodFile, "0\t1\t2\n", "en");
    // This file has no English variant, so finding its row shows that the choice is made per file,
    // with the ja folder as the fallback.
    writeData(DataTable::kShopItemFile, "0\t601\t1\t2\n", "ja");
    const DataTable* table = load();
    ASSERT_NE(table->getFoodData(1), nullptr);
    // 2 minutes from the English file; the Japanese one would give 300.
    EXPECT_EQ(table->getFoodData(1)->eatTime, 120);
    EXPECT_NE(table->getShopItemData(601), nullptr);
}

TEST_F(DataTableTest, CoinPacks) {
    const struct {
        int packNo;
        const char* image;
        const char* suffix;
        int goldCoins;
        int salePercent;
        bool isOnce;
    } packs[] = {
        {1, "shop_popup_seedbuy_1.png", "goldseed_sale", 20, 50, true},
        {2, "shop_popup_seedbuy_2.png", "goldseed04", 130, 31, false},
        {3, "shop_popup_seedbuy_3.png", "goldseed01", 10, 0, false},
        {4, "shop_popup_seedbuy_4.png", "goldseed02", 33, 9, false},
        {5, "shop_popup_seedbuy_5.png", "goldseed03", 45, 11, false},
        {6, "shop_popup_seedbuy_6.png", "goldseed05", 280, 40, false},
        {7, "shop_popup_seedbuy_7.png", "goldseed06", 500, 50, false},
        {8, "shop_popup_seedbuy_8.png", "goldseed07", 1030, 60, false},
    };
    const DataTable* table = load();
    ASSERT_EQ(table->getPurchaseDataSize(), 8);
    // The common start of the product ids is taken from pack 1 by cutting off its known ending, so
    // the test need not spell it out. The other packs must then begin with the same text.
    const std::string prefix = table->getPurchaseData(1)->productId.substr(
        0, table->getPurchaseData(1)->productId.size() - std::string("goldseed_sale").size());
    // With an empty prefix the ending alone would be a full id, and the null lookups below could
    // not hold.
    EXPECT_FALSE(prefix.empty());
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.packNo);
        const PurchaseData* data = table->getPurchaseData(pack.packNo);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->image, pack.image);
        EXPECT_EQ(data->productId, prefix + pack.suffix);
        EXPECT_EQ(data->goldCoins, pack.goldCoins);
        EXPECT_EQ(data->salePercent, pack.salePercent);
        EXPECT_EQ(data->isOnce, pack.isOnce);
        // The lookups by number and by product id must lead to the same row, not to equal copies.
        EXPECT_EQ(table->getPurchaseData(data->productId), data);
        // Only the complete product id matches, not its ending.
        EXPECT_EQ(table->getPurchaseData(std::string(pack.suffix)), nullptr);
    }
    EXPECT_EQ(table->getPurchaseData(std::string()), nullptr);
    // The log line ends with the sale percentage; isOnce is not part of it.
    EXPECT_EQ(table->getPurchaseData(1)->toString(),
              "1,shop_popup_seedbuy_1.png," + prefix + "goldseed_sale,20,50");
}

TEST(DataTableFoodDataTest, ConvertEatTimeLeftToPer) {
    // The percentage is rounded down, but stays at least 1 while any time is left: 599 of 600
    // gives 99, and 3 of 600 gives 1 instead of 0. No time left, or an eating time of 0 or less,
    // gives 0. In the last case 30000000 times 100 is beyond a 32-bit int, so the product needs a
    // wider type; the result is not capped at 100.
    const struct {
        int eatTime;
        int secondsLeft;
        int expected;
    } cases[] = {
        {600, 600, 100}, {600, 3, 1}, {600, 0, 0},  {600, 300, 50},
        {600, 599, 99},  {600, 6, 1}, {600, 7, 1},  {600, 12, 2},
        {0, 5, 0},       {-60, 5, 0}, {600, -3, 0}, {60, 30000000, 50000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eatTime << " s, " << c.secondsLeft << " left");
        FoodData food;
        // Set directly in seconds; the conversion from minutes belongs to reading the column.
        food.eatTime = c.eatTime;
        EXPECT_EQ(food.convertEatTimeLeftToPer(c.secondsLeft), c.expected);
    }
}

}  // namespace
