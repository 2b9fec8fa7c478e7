/*
 * Encodes what stands at a cage position, with its running actions and remaining time, as one line
 * and decodes it again. The actions form a list inside a single field, so they have a delimiter of
 * their own.
 */
#include "game/user/ObjectMappingData.h"

#include <cstdlib>

#include "game/util/StringUtil.h"

namespace {

constexpr char kFieldDelimiter = ',';
constexpr char kActionDelimiter = '\t';

// An empty list gives an empty field; one action gives its number without a delimiter.
std::string joinActions(const std::vector<int>& actions) {
    std::string joined;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (i > 0) {
            joined += kActionDelimiter;
        }
        joined += std::to_string(actions[i]);
    }
    return joined;
}

}  // namespace

std::unique_ptr<ObjectMappingData> ObjectMappingData::create(int positionId, int itemNo,
                                                             const std::vector<int>& actions,
                                                             int timeLeft) {
    auto mapping = std::make_unique<ObjectMappingData>();
    mapping->positionId = positionId;
    mapping->itemNo = itemNo;
    // Keeps at least one element in a newly created mapping, so its stored action field is never
    // empty.
    mapping->actions = actions.empty() ? std::vector<int>{0} : actions;
    mapping->timeLeft = timeLeft;
    return mapping;
}

std::unique_ptr<ObjectMappingData> ObjectMappingData::parse(const std::string& line) {
    const std::vector<std::string> fields = splitUtil(line, kFieldDelimiter);
    if (fields.size() < 2) {
        return nullptr;
    }
    auto mapping = std::make_unique<ObjectMappingData>();
    mapping->positionId = std::atoi(fields[0].c_str());
    mapping->itemNo = std::atoi(fields[1].c_str());
    if (fields.size() > 2) {
        for (const std::string& piece : splitUtil(fields[2], kActionDelimiter)) {
            const int actionId = std::atoi(piece.c_str());
            // Negative ids become 0, the value for no action; text that is not a number also ends
            // as 0 through atoi.
            mapping->actions.push_back(actionId < 0 ? 0 : actionId);
        }
    }
    if (fields.size() > 3) {
        mapping->timeLeft = std::atoi(fields[3].c_str());
    }
    return mapping;
}

std::string ObjectMappingData::toString() const {
    // Position 3, item 7, actions 12 and 15 with 40 seconds left gives 3,7,12 then a tab, then
    // 15,40. The joined temporary lives until the call returns, so its c_str stays valid.
    return formatString("%d,%d,%s,%d", positionId, itemNo, joinActions(actions).c_str(), timeLeft);
}

void ObjectMappingData::resetActionNo() {
    // Position and item stay, so the object remains in place.
    actions = {0};
    timeLeft = 0;
}
