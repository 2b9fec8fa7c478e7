/*
 * Turns one collection entry's seen and new flags into a comma-separated line and back, so
 * UserData can store them.
 */
#include "game/user/HamsterActionDataListStatus.h"

#include <cstdlib>
#include <vector>

#include "game/util/StringUtil.h"

std::unique_ptr<HamsterActionDataListStatus> HamsterActionDataListStatus::create(int entryId) {
    auto status = std::make_unique<HamsterActionDataListStatus>();
    status->entryId = entryId;
    return status;
}

std::unique_ptr<HamsterActionDataListStatus> HamsterActionDataListStatus::parse(
    const std::string& line) {
    const std::vector<std::string> fields = splitUtil(line, ',');
    if (fields.size() < 2) {
        return nullptr;
    }
    auto status = create(std::atoi(fields[0].c_str()));
    // A nonzero number counts as true and text that is no number as false, since atoi yields 0 for
    // it.
    status->seen = std::atoi(fields[1].c_str()) != 0;
    // The third field is optional: "12,1" decodes as entry 12, seen, not new.
    if (fields.size() > 2) {
        status->isNew = std::atoi(fields[2].c_str()) != 0;
    }
    return status;
}

std::string HamsterActionDataListStatus::toString() const {
    return formatString("%d,%d,%d", entryId, seen ? 1 : 0, isNew ? 1 : 0);
}
