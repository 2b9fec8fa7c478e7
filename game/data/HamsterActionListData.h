#pragma once

#include <string>
#include <vector>

// One row of "Data/hamster_action_list_data_list.txt": an entry of a hamster's action collection.
struct HamsterActionListData {
    static constexpr int kKeyColumn = 1;

    int extra = 0;
    int entryId = 0;
    int hamsterId = 0;
    int number = 0;  // within the hamster's collection, 1-based
    std::string seenImage;
    std::string unseenImage;
    std::string description;

    void setColumn(int column, const std::string& text);
    int key() const { return entryId; }
    std::string toString() const;
};
