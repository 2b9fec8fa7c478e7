/*
 * Creates, decodes and encodes the record of one owned hamster. A new one starts with its kind's
 * name, while a decoded one takes the name from its line.
 */
#include "game/user/PossessingHamsterData.h"

#include <cstdlib>
#include <vector>

#include "game/data/DataTable.h"
#include "game/util/StringUtil.h"

std::unique_ptr<PossessingHamsterData> PossessingHamsterData::create(int hamsterId) {
    auto hamster = std::make_unique<PossessingHamsterData>();
    hamster->hamsterId = hamsterId;
    // An id without master data still gives a record, with an empty name, so callers never get
    // null here.
    if (const HamsterData* master = DataTable::getInstance()->getHamsterData(hamsterId)) {
        hamster->name = master->name;
    }
    return hamster;
}

std::unique_ptr<PossessingHamsterData> PossessingHamsterData::parse(const std::string& line) {
    const std::vector<std::string> fields = splitUtil(line, '\t');
    if (fields.size() < 2) {
        return nullptr;
    }
    auto hamster = std::make_unique<PossessingHamsterData>();
    hamster->hamsterId = std::atoi(fields[0].c_str());
    hamster->name = fields[1];
    // A line with only id and name is accepted and keeps friendliness 0.
    if (fields.size() > 2) {
        hamster->friendliness = std::atoi(fields[2].c_str());
    }
    return hamster;
}

std::string PossessingHamsterData::toString() const {
    return std::to_string(hamsterId) + "\t" + name + "\t" + std::to_string(friendliness);
}
