#pragma once

#include <string>
#include <vector>

class DataTable;

// A reference in the master data that leads nowhere, located in its file.
struct DataProblem {
    std::string file;  // as the table names it, e.g. "Data/action_data_list.txt"
    int line = 0;      // counted from 1; 0 when the row cannot be found again in the file
    int column = 0;    // counted from 0, the tables' own column numbering
    std::string message;

    // "Data/action_data_list.txt:12: column 19 (0-based): hamster 22 does not exist"
    std::string toString() const;
};

// Looks through the loaded master data for broken references: actions naming hamsters or
// collection entries that do not exist, action tables naming missing actions or items, items
// without their object or food rows, shop rows without their item, missing related positions,
// collection and petting rows of missing hamsters, movement lists of unequal lengths and
// positions off the three cage pages. Each problem carries the line of the row that the table
// kept (the first row of its key), found by reading the file's key column again.
class DataChecker {
public:
    // Every problem of the shared table, in the order the files are loaded and by line within
    // a file; empty when the data is sound.
    static std::vector<DataProblem> check();
    // The same for a given table.
    static std::vector<DataProblem> check(const DataTable& table);
};
