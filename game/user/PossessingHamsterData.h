#pragma once

#include <memory>
#include <string>

// An owned hamster: its given name and friendliness.
class PossessingHamsterData {
public:
    // Default name from the master data, friendliness 0.
    static std::unique_ptr<PossessingHamsterData> create(int hamsterId);
    // Null for an empty line or one with fewer than two fields.
    static std::unique_ptr<PossessingHamsterData> parse(const std::string& line);

    // "id<TAB>name<TAB>friendliness"; tab-separated so that a name may hold commas.
    std::string toString() const;

    int hamsterId = 0;  // 1 to 15
    std::string name;  // never holds a tab or a line break (see UserData::setPossessingHamsterName)
    int friendliness = 0;  // 0 to 100
};
