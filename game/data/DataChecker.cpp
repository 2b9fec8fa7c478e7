/*
 * Looks for references between the master data tables that lead nowhere, and for values out of
 * range, and returns them as a list of problems with file, line and column. The values come from
 * the loaded DataTable, but that keeps no line numbers, so each file is read a second time to find
 * where the kept rows stand. For each file a FileReport holds those rows, a check function adds
 * problems by row key, and the report then appends them, sorted, to the result. The second reading
 * must follow the same rules as the table's, or problems would point at the wrong lines.
 */
#include "game/data/DataChecker.h"

#include <algorithm>
#include <map>

#include "engine/platform/FileUtils.h"
#include "game/data/DataColumn.h"
#include "game/data/DataTable.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

namespace {

constexpr char kLineSeparator = '\n';
constexpr char kColumnSeparator = '\t';

// Columns of the fields that are checked, counted from 0 as in the files.
constexpr int kItemNoColumn = 1;
// These indices must match the setColumn() cases of the record types, since they decide which
// column a problem is reported under.
constexpr int kPositionPageColumn = 3;
constexpr int kPositionRelatedColumn = 6;
constexpr int kActionEntriesColumn = 18;
constexpr int kActionHamstersColumn = 19;
// The move y, move time and move flip columns follow directly after this one; checkMovement()
// counts on that.
constexpr int kActionMoveXColumn = 20;
constexpr int kTableFoodColumn = 0;
constexpr int kTableObjectColumn = 1;
// Action ids fill this column and the ones after it, so a row has no fixed length.
constexpr int kTableFirstActionColumn = 2;
constexpr int kActionListHamsterColumn = 2;
constexpr int kFreaiHamsterColumn = 1;

// Pages are counted from 0 once loaded, so 0, 1 and 2 are valid and stand as 1, 2 and 3 in the
// file.
constexpr int kLastCagePage = 2;

// The row that the table kept for a key, as it stands in the file.
struct KeptRow {
    int line = 0;  // from 1
    std::vector<std::string> columns;
};
using KeptRows = std::map<int, KeptRow>;
using KeyOf = int (*)(const std::vector<std::string>&);

// A row may be shorter than expected; a column past its end reads as empty text instead of running
// off the vector.
std::string columnText(const std::vector<std::string>& columns, int column) {
    return column < static_cast<int>(columns.size()) ? columns[column] : std::string();
}

// The column is a template parameter because KeyOf is a plain function pointer and cannot carry a
// value of its own.
template <int Column>
int keyAt(const std::vector<std::string>& columns) {
    return datacolumn::readInt(columnText(columns, Column));
}

// Uses the table's own key formula, so both sides agree: food 3 with item 25 gives 3 * 1000 + 25 =
// 3025.
int actionTableKey(const std::vector<std::string>& columns) {
    return ActionTableData::makeKey(keyAt<kTableFoodColumn>(columns),
                                    keyAt<kTableObjectColumn>(columns));
}

// Reads the file the way the table does (lines up to the first empty one, a '\r' before the
// line feed dropped, the first row of a key kept), remembering where each kept row stands.
KeptRows readKeptRows(const char* fileName, KeyOf keyOf) {
    const std::string path = getDataPath() + LocalizedRes(fileName);
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    KeptRows rows;
    int lineNo = 0;
    for (std::string line : splitUtil(text, kLineSeparator)) {
        // Counted before any test, so the first line is number 1, as in a text editor.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Tested after the '\r' is dropped, so a line holding just a '\r' ends the table too.
        if (line.empty()) {
            break;
        }
        std::vector<std::string> columns = splitUtil(line, kColumnSeparator);
        // The key must be taken before the columns are moved into the row below.
        const int key = keyOf(columns);
        // emplace() leaves an existing key alone, which is what keeps the first row of a repeated
        // key.
        rows.emplace(key, KeptRow{lineNo, std::move(columns)});
    }
    return rows;
}

// Collects the problems of one file and hands them over sorted by line and column.
class FileReport {
public:
    // Reads the file at once, so row() and add() can be used as soon as the report exists.
    FileReport(const char* file, KeyOf keyOf) : file_(file), rows_(readKeptRows(file, keyOf)) {}

    // The pointer stays valid as long as the report, since the rows do not change after
    // construction.
    const KeptRow* row(int key) const {
        const auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : &found->second;
    }

    // `key` is the row's table key, not its line; the line is looked up here. `column` is counted
    // from 0.
    void add(int key, int column, const std::string& message) {
        const KeptRow* kept = row(key);
        problems_.push_back(DataProblem{file_, kept ? kept->line : 0, column, message});
    }

    void moveTo(std::vector<DataProblem>& out) {
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const DataProblem& a, const DataProblem& b) {
                             return a.line != b.line ? a.line < b.line : a.column < b.column;
                         });
        out.insert(out.end(), problems_.begin(), problems_.end());
        // Emptied after copying, so a second call would not add the same problems again.
        problems_.clear();
    }

private:
    std::string file_;
    KeptRows rows_;
    std::vector<DataProblem> problems_;
};

// A master item needs partner rows that depend on its kind. The missing row has no place of its
// own, so the problem is placed at the item's number in the master file.
void checkMasterItems(const DataTable& table, FileReport& report) {
    for (const auto& [itemNo, item] : table.getMasterItemDataMap()) {
        // Food stands in the cage as toys do, so it needs an object row as well as a food row. A
        // food that lacks both is reported twice.
        const bool standsInCage = item.kind == ITEM_KIND_OBJECT || item.kind == ITEM_KIND_FOOD;
        if (standsInCage && !table.getObjectData(itemNo)) {
            report.add(itemNo, kItemNoColumn,
                       formatString("item %d has no row in %s", itemNo, DataTable::kObjectFile));
        }
        if (item.kind == ITEM_KIND_FOOD && !table.getFoodData(itemNo)) {
            report.add(itemNo, kItemNoColumn,
                       formatString("food %d has no row in %s", itemNo, DataTable::kFoodFile));
        }
        if (item.kind == ITEM_KIND_SHOP && !table.getShopItemData(itemNo)) {
            report.add(itemNo, kItemNoColumn,
                       formatString("exchange pack %d has no row in %s", itemNo,
                                    DataTable::kShopItemFile));
        }
    }
}

void checkObjectPositions(const DataTable& table, FileReport& report) {
    for (const auto& [positionId, position] : table.getObjectPositionDataMap()) {
        // The message adds 1 to give the number as written: a 4 in the file is loaded as 3, fails
        // the test and is reported as page 4.
        if (position.page < 0 || position.page > kLastCagePage) {
            report.add(positionId, kPositionPageColumn,
                       formatString("page %d is not a cage page (1 to %d in the file)",
                                    position.page + 1, kLastCagePage + 1));
        }
        // The layout editor reads related positions up to the first 0.
        for (int related : position.relatedPositions) {
            // A 0 ends the list, so numbers after it are not checked either.
            if (related == 0) {
                break;
            }
            if (!table.getObjectPositionData(related)) {
                report.add(positionId, kPositionRelatedColumn,
                           formatString("related position %d does not exist", related));
            }
        }
    }
}

// The four movement lists describe the same steps, entry by entry, so they must be equally long.
// Four empty lists pass, as an action need not move.
void checkMovement(const ActionData& action, FileReport& report) {
    const size_t lengths[] = {action.moveX.size(), action.moveY.size(), action.moveTime.size(),
                              action.moveFlip.size()};
    for (int i = 1; i < 4; ++i) {
        if (lengths[i] != lengths[0]) {
            // The list index gives the column: with lengths 3, 3, 2, 3 the loop stops at i = 2 and
            // reports column 20 + 2 = 22, the move time.
            report.add(action.actionId, kActionMoveXColumn + i,
                       formatString("movement lists differ in length: move x %zu, move y %zu, "
                                    "move time %zu, move flip %zu",
                                    lengths[0], lengths[1], lengths[2], lengths[3]));
            // One problem per action is enough, because its message already gives the four
            // lengths.
            return;
        }
    }
}

// Checks what an action refers to: its action-list entries and its hamsters, then the shape of its
// movement.
void checkActions(const DataTable& table, FileReport& report) {
    for (const auto& [actionId, action] : table.getActionDataMap()) {
        // The cage marks the entries only when the first one is not 0.
        if (!action.actionListEntries.empty() && action.actionListEntries.front() != 0) {
            // Once the first entry is not 0, a later 0 is looked up like any other number.
            for (int entry : action.actionListEntries) {
                if (!table.getHamsterActionListData(entry)) {
                    report.add(actionId, kActionEntriesColumn,
                               formatString("action-list entry %d does not exist", entry));
                }
            }
        }
        for (int hamsterId : action.hamsters) {
            if (!table.getHamsterData(hamsterId)) {
                report.add(actionId, kActionHamstersColumn,
                           formatString("hamster %d does not exist", hamsterId));
            }
        }
        checkMovement(action, report);
    }
}

// The shop lists food and toys through this table as well as the exchange packs, so any of
// those kinds may stand here; a cage extension or a missing item may not.
void checkShopItems(const DataTable& table, FileReport& report) {
    for (const auto& [itemNo, shopItem] : table.getShopItemDataMap()) {
        const MasterItemData* item = table.getMasterItemData(itemNo);
        // The missing item is handled first, because the kind test below reads through the
        // pointer.
        if (!item) {
            report.add(itemNo, kItemNoColumn, formatString("item %d does not exist", itemNo));
        } else if (item->kind != ITEM_KIND_OBJECT && item->kind != ITEM_KIND_FOOD &&
                   item->kind != ITEM_KIND_SHOP) {
            report.add(itemNo, kItemNoColumn,
                       formatString("item %d (kind %d) is no food, toy or exchange pack",
                                    itemNo, item->kind));
        }
    }
}

// Serves the noon and the night table alike; `isNight` picks the loaded map and must match the
// file that `report` was made for.
void checkActionTable(const DataTable& table, bool isNight, FileReport& report) {
    for (const auto& [key, record] : table.getActionTableDataMap(isNight)) {
        const MasterItemData* food = table.getMasterItemData(record.foodItemNo);
        if (!food) {
            // The food and the item are tested separately, so one row can yield a problem for
            // each. The food must also be of the food kind, while the item may be of any kind.
            report.add(key, kTableFoodColumn,
                       formatString("food %d does not exist", record.foodItemNo));
        } else if (food->kind != ITEM_KIND_FOOD) {
            report.add(key, kTableFoodColumn,
                       formatString("item %d is not a food", record.foodItemNo));
        }
        if (!table.getMasterItemData(record.objectItemNo)) {
            report.add(key, kTableObjectColumn,
                       formatString("item %d does not exist", record.objectItemNo));
        }
        // The columns as written tell where each action id stands.
        const KeptRow* kept = report.row(key);
        std::vector<std::string> columns;
        if (kept) {
            columns = kept->columns;
        } else {
            columns = {"", "", datacolumn::join(record.actions)};
        }
        for (int column = kTableFirstActionColumn; column < static_cast<int>(columns.size());
             ++column) {
            for (int actionId : datacolumn::readIntList(columns[column])) {
                // Ids of 0 or less are passed over as naming no action; a positive id must exist.
                if (actionId > 0 && !table.getActionData(actionId)) {
                    report.add(key, column, formatString("action %d does not exist", actionId));
                }
            }
        }
    }
}

// `entryId` finds the row, while the column is that of the hamster number, the value at fault.
void checkActionLists(const DataTable& table, FileReport& report) {
    for (const auto& [entryId, entry] : table.getHamsterActionListDataMap()) {
        if (!table.getHamsterData(entry.hamsterId)) {
            report.add(entryId, kActionListHamsterColumn,
                       formatString("hamster %d does not exist", entry.hamsterId));
        }
    }
}

// The same hamster test as for the action lists, here with the number in column 1.
void checkFreai(const DataTable& table, FileReport& report) {
    for (const auto& [rowId, freai] : table.getFreaiDataMap()) {
        if (!table.getHamsterData(freai.hamsterId)) {
            report.add(rowId, kFreaiHamsterColumn,
                       formatString("hamster %d does not exist", freai.hamsterId));
        }
    }
}

}  // namespace

std::string DataProblem::toString() const {
    return formatString("%s:%d: column %d (0-based): %s", file.c_str(), line, column,
                        message.c_str());
}

std::vector<DataProblem> DataChecker::check() {
    return check(*DataTable::getInstance());
}

// An empty result means that none of these checks found a problem. Values come from `table`, but
// line numbers come from the files under the data path, so both should hold the same data.
std::vector<DataProblem> DataChecker::check(const DataTable& table) {
    std::vector<DataProblem> problems;
    // Each file gets a fresh report that is emptied into `problems` before the next begins. The
    // result is therefore grouped by file in the order of the calls below and sorted just within
    // each group.
    auto run = [&](const char* file, KeyOf keyOf, auto checkFile) {
        FileReport report(file, keyOf);
        checkFile(report);
        report.moveTo(problems);
    };
    // The key function must build the same key as the map the check walks through, or row() would
    // find no line or a wrong one.
    run(DataTable::kMasterItemFile, keyAt<MasterItemData::kKeyColumn>,
        [&](FileReport& r) { checkMasterItems(table, r); });
    run(DataTable::kObjectPositionFile, keyAt<ObjectPositionData::kKeyColumn>,
        [&](FileReport& r) { checkObjectPositions(table, r); });
    run(DataTable::kActionFile, keyAt<ActionData::kKeyColumn>,
        [&](FileReport& r) { checkActions(table, r); });
    run(DataTable::kShopItemFile, keyAt<ShopItemData::kKeyColumn>,
        [&](FileReport& r) { checkShopItems(table, r); });
    // These two files are keyed by food and item together, so a single key column would not do.
    run(DataTable::kActionTableNoonFile, actionTableKey,
        [&](FileReport& r) { checkActionTable(table, false, r); });
    run(DataTable::kActionTableNightFile, actionTableKey,
        [&](FileReport& r) { checkActionTable(table, true, r); });
    run(DataTable::kHamsterActionListFile, keyAt<HamsterActionListData::kKeyColumn>,
        [&](FileReport& r) { checkActionLists(table, r); });
    run(DataTable::kFreaiFile, keyAt<FreaiData::kKeyColumn>,
        [&](FileReport& r) { checkFreai(table, r); });
    return problems;
}
