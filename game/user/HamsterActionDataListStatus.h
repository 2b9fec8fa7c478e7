#pragma once

#include <memory>
#include <string>

// What the player has seen of one entry of a hamster's action collection.
class HamsterActionDataListStatus {
public:
    // Neither seen nor new.
    static std::unique_ptr<HamsterActionDataListStatus> create(int entryId);
    // Null for an empty line or one with fewer than two fields.
    static std::unique_ptr<HamsterActionDataListStatus> parse(const std::string& line);

    // "entry,seen(0/1),new(0/1)"
    std::string toString() const;

    int entryId = 0;  // a HamsterActionListData key
    bool seen = false;
    bool isNew = false;
};
