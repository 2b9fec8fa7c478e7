/*
 * Runs the data checker over the shared DataTable and compares the problems it returns with known
 * ones. The fixture writes tab-separated files into a temporary resource root, loads the table
 * from them and passes it to the checker. Files have to be written, or another root chosen, before
 * the load, because it reads whatever the current root holds. The later tests point at the shipped
 * assets instead, and the last one reads the draw prices straight from the table without the
 * checker.
 */
#include "game/data/DataChecker.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "game/data/DataTable.h"
#include "support/TempResourceRoot.h"

namespace {

namespace fs = std::filesystem;

// One tab-separated line.
std::string line(std::initializer_list<const char*> cells) {
    // The separator depends on the text so far, so the first cell must not be empty. Later empty
    // cells keep their tab: "0", "", "75" becomes 0, two tabs, 75.
    std::string text;
    for (const char* cell : cells) {
        text += (text.empty() ? "" : "\t") + std::string(cell);
    }
    return text + "\n";
}

// An action row: id, entries, hamsters and the four movement lists; the rest plain.
std::string actionLine(const char* id, const char* entries, const char* hamsters,
                       const char* moveX = "0", const char* moveY = "0",
                       const char* moveTime = "0", const char* moveFlip = "0") {
    // Counted from 0, the entries land in column 18, the hamsters in 19 and the movement lists in
    // 20 to 23, which are the column numbers the expected problems name. The default movement
    // lists hold one value each, so they agree in length.
    return line({"0", id, "h.png", "0.4", "0", "0", "0", "2", "0", "0", "1", "0", "0", "5", "40",
                 "0", "memo", "4", entries, hamsters, moveX, moveY, moveTime, moveFlip, "0"});
}

// Points the file access at a resource root (a temporary one unless given) and brings the
// shared table back to what later tests expect afterwards.
class DataCheckerTest : public ::testing::Test {
protected:
    // Search paths are emptied together with the root change, so that none set earlier is applied
    // to the new root.
    void useRoot(const std::string& root) {
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->setSearchPaths({});
    }

    void writeData(const std::string& fileName, const std::string& text) {
        root_.write(fileName, text);
    }

    void writeFaultyDataSet();

    // The load refills the one shared table, so the result describes the files as they stand at
    // this call.
    std::vector<DataProblem> loadAndCheck() {
        DataTable* table = DataTable::getInstance();
        table->load();
        return DataChecker::check(*table);
    }

private:
    TempResourceRoot root_;
};

// A small data set with one fault of every kind; the clean rows beside them show that sound
// references are not reported.
void DataCheckerTest::writeFaultyDataSet() {
    auto data = [&](const char* file, const std::string& text) { writeData(file, text); };
    // Column 1 is the item number and column 2 the kind: 0 toy, 1 food, 2 exchange pack, 3
    // extension. Items 2, 22 and 32 lack their partner row in another file. Item 35 is no fault
    // here, only when the shop file sells it.
    data(DataTable::kMasterItemFile,
         line({"0", "1", "0", "toy", "d", "0", "100", "toy_01.png", "3", "x"}) +
             line({"0", "2", "0", "toy without object row", "d", "0", "100", "t.png", "3", "x"}) +
             line({"0", "21", "1", "food", "d", "0", "30", "food_21.png", "99", "x"}) +
             line({"0", "22", "1", "food without food row", "d", "0", "30", "f.png", "99", "x"}) +
             line({"0", "31", "2", "pack", "d", "0", "500", "ex.png", "0", "x"}) +
             line({"0", "32", "2", "pack without shop row", "d", "0", "500", "ex.png", "0", "x"}) +
             line({"0", "35", "3", "extension", "d", "0", "3000", "c.png", "1", "x"}));
    data(DataTable::kFoodFile, line({"0", "21", "60"}));
    // Food 22 has an object row, so its missing food row is the one problem it raises. Item 2 is
    // left out on purpose.
    data(DataTable::kObjectFile, line({"0", "1", "1", "0", "o.png", "", "", "0"}) +
                                     line({"0", "21", "0", "0", "b.png", "", "75", "0"}) +
                                     line({"0", "22", "0", "0", "b.png", "", "75", "0"}));
    // A 0 ends the related positions: "1,9" reports 9, but "0,9" does not.
    data(DataTable::kObjectPositionFile,
         line({"0", "1", "1", "1", "100", "200", "2", "0"}) +
             line({"0", "2", "2", "1", "150", "200", "1,9", "0"}) +  // 9 is missing
             line({"0", "3", "0", "4", "100", "300", "0", "0"}) +    // page 4 of 3
             line({"0", "4", "1", "0", "100", "300", "0,9", "0"}));  // page 0; 9 after the end
    data(DataTable::kActionFile,
         actionLine("101", "101", "1") +
             actionLine("102", "101", "1,22") +  // hamster 22 is missing
             actionLine("102", "101", "1") +     // ignored: the first row of 102 counts
             actionLine("103", "101,999", "1") +
             actionLine("104", "101", "1", "10,-10", "0,0", "1.5", "0,1") +
             actionLine("101", "101", "22") +    // ignored duplicate of a sound row
             actionLine("105", "0,999", "1"));   // a first entry 0 means none
    data(DataTable::kShopItemFile, line({"0", "31", "0", "3"}) + line({"0", "1", "0", "0"}) +
                                       line({"0", "35", "0", "0"}) + line({"0", "77", "0", "0"}));
    // A 0 among the actions is passed over and does not end the list: in "0,103,888" the 888 is
    // still reported. The last three rows break the food or item column instead, with a missing
    // food, a missing item and a toy used as food.
    data(DataTable::kActionTableNoonFile,
         line({"21", "21", "101"}) + line({"21", "1", "101", "0,103,888"}) +
             line({"23", "1", "101"}) + line({"21", "50", "101"}) + line({"1", "1", "101"}));
    data(DataTable::kActionTableNightFile, line({"21", "21", "101"}) + line({"21", "1", "777"}));
    // Hamster 1 is the only one, so 5 and 22 are missing wherever a file names them as hamsters;
    // 22 exists only as an item.
    data(DataTable::kHamsterFile, line({"1", "1", "ham01_icon.png", "ham01_1.png", "0.5", "k",
                                        "n", "p", "l", "b", "0", "1", "s.png"}));
    // The keys 101 and 102 are the entries that column 18 of the action file may name; 999 is not
    // among them.
    data(DataTable::kHamsterActionListFile,
         line({"0", "101", "1", "1", "a.png", "u.png", "d"}) +
             line({"0", "102", "5", "2", "a.png", "u.png", "d"}));
    data(DataTable::kFreaiFile,
         line({"11", "1", "0", "t", "f.png", "0.5", "0", "hi", "1", "a", "2", "b", "3", "c", "t",
               "0", "bye", "0,1"}) +
             line({"51", "5", "0", "t", "f.png", "0.5", "0", "hi", "1", "a", "2", "b", "3", "c",
                   "t", "0", "bye", "0,1"}));
}

TEST_F(DataCheckerTest, FindsEveryKindOfBrokenReferenceAtItsLineAndColumn) {
    writeFaultyDataSet();
    const std::vector<DataProblem> problems = loadAndCheck();

    struct Expected {
        const char* file;
        int line;
        int column;
        const char* message;
    };
    // The comparison goes index by index, so the order matters too: file by file, and by rising
    // line within a file. Lines count from 1, columns from 0.
    const std::vector<Expected> expected = {
        {DataTable::kMasterItemFile, 2, 1, "item 2 has no row in Data/object_data.txt"},
        {DataTable::kMasterItemFile, 4, 1, "food 22 has no row in Data/food_data.txt"},
        {DataTable::kMasterItemFile, 6, 1,
         "exchange pack 32 has no row in Data/shop_item_data.txt"},
        {DataTable::kObjectPositionFile, 2, 6, "related position 9 does not exist"},
        {DataTable::kObjectPositionFile, 3, 3, "page 4 is not a cage page (1 to 3 in the file)"},
        {DataTable::kObjectPositionFile, 4, 3, "page 0 is not a cage page (1 to 3 in the file)"},
        {DataTable::kActionFile, 2, 19, "hamster 22 does not exist"},
        {DataTable::kActionFile, 4, 18, "action-list entry 999 does not exist"},
        {DataTable::kActionFile, 5, 22,
         "movement lists differ in length: move x 2, move y 2, move time 1, move flip 2"},
        {DataTable::kShopItemFile, 3, 1, "item 35 (kind 3) is no food, toy or exchange pack"},
        {DataTable::kShopItemFile, 4, 1, "item 77 does not exist"},
        {DataTable::kActionTableNoonFile, 2, 3, "action 888 does not exist"},
        {DataTable::kActionTableNoonFile, 3, 0, "food 23 does not exist"},
        {DataTable::kActionTableNoonFile, 4, 1, "item 50 does not exist"},
        {DataTable::kActionTableNoonFile, 5, 0, "item 1 is not a food"},
        {DataTable::kActionTableNightFile, 2, 2, "action 777 does not exist"},
        {DataTable::kHamsterActionListFile, 2, 2, "hamster 5 does not exist"},
        {DataTable::kFreaiFile, 2, 1, "hamster 5 does not exist"},
    };
    // A differing count has to stop the test here, since the loop below indexes both lists. The
    // lambda runs only on failure and lists every problem found.
    ASSERT_EQ(problems.size(), expected.size()) << [&] {
        std::string all;
        for (const DataProblem& problem : problems) {
            all += problem.toString() + "\n";
        }
        return all;
    }();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(problems[i].toString());
        EXPECT_EQ(problems[i].file, expected[i].file);
        EXPECT_EQ(problems[i].line, expected[i].line);
        EXPECT_EQ(problems[i].column, expected[i].column);
        EXPECT_EQ(problems[i].message, expected[i].message);
    }
    // Index 6 is the missing hamster 22 in the second action row.
    EXPECT_EQ(problems[6].toString(),
              "Data/action_data_list.txt:2: column 19 (0-based): hamster 22 does not exist");
}

TEST_F(DataCheckerTest, LinesCountFromTheTopOfAFileWithCrLfEndings) {
    writeData(DataTable::kHamsterFile, line({"1", "1", "i.png", "f.png", "0.5", "k", "n", "p",
                                             "l", "b", "0", "1", "s.png"}));
    writeData(DataTable::kFreaiFile,
              "11\t1\t0\tt\tf.png\r\n12\t1\t30\tt\tf.png\r\n13\t7\t60\tt\tf.png\r\n");
    const std::vector<DataProblem> problems = loadAndCheck();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].toString(),
              "Data/freai_data_list.txt:3: column 1 (0-based): hamster 7 does not exist");
}

TEST_F(DataCheckerTest, ShippedDataHasNoProblem) {
    useRoot(HAMCAGE_TEST_ASSETS);
    const std::vector<DataProblem> problems = loadAndCheck();
    // A check of nothing would pass as well: the shipped set must have been found.
    const DataTable* table = DataTable::getInstance();
    EXPECT_EQ(table->getHamsterDataSize(), 15);
    EXPECT_GT(table->getActionDataSize(), 0);
    EXPECT_GT(table->getActionTableDataSize(false), 0);
    EXPECT_GT(table->getActionTableDataSize(true), 0);
    // Each problem becomes its own failure without ending the test, so one run shows them all.
    for (const DataProblem& problem : problems) {
        ADD_FAILURE() << problem.toString();
    }
}

// The tutorial's draw, with the three starting hamsters owned, comes before the player can earn
// a seed: it must cost nothing. Every other draw costs something, or hamsters would come free.
TEST_F(DataCheckerTest, ShippedLotteryIsFreeOnlyForTheTutorialDraw) {
    useRoot(HAMCAGE_TEST_ASSETS);
    DataTable* table = DataTable::getInstance();
    table->load();
    // An empty map would let the loop below pass without checking a single price.
    ASSERT_EQ(table->getHamGachaPriceDataSize(), 15);
    // The map key is the number of hamsters owned before the draw.
    for (const auto& [owned, row] : table->getHamGachaPriceDataMap()) {
        if (owned == 3) {
            EXPECT_EQ(row.price, 0);
            EXPECT_TRUE(row.isNormalCoin);
        } else {
            EXPECT_GT(row.price, 0) << "the draw with " << owned << " hamsters owned";
        }
    }
}

}  // namespace
