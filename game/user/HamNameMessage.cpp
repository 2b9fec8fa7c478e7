/*
 * Picks the name of one hamster and puts it into a message. An owned hamster's given name wins
 * over its kind's name, and the random pick draws only from ids held in UserData.
 */
#include "game/user/HamNameMessage.h"

#include <cstdlib>
#include <vector>

#include "game/data/DataTable.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/UserData.h"
#include "game/util/StringUtil.h"

std::string hamsterName(int hamsterId) {
    if (const PossessingHamsterData* owned =
            UserData::getInstance()->getPossessingHamsterData(hamsterId)) {
        return owned->name;
    }
    const HamsterData* hamster = DataTable::getInstance()->getHamsterData(hamsterId);
    return hamster ? hamster->name : std::string();
}

std::string replaceHamNameMessage(const std::string& text) {
    UserData* user = UserData::getInstance();
    const std::vector<int> ids = user->getHaveHamIds();
    if (ids.empty()) {
        // No hamster to name: the text stays as it is rather than naming a record that
        // does not exist.
        return text;
    }
    // lrand48 is never negative, so the remainder is a valid index: with ids 5, 10, 14 a draw of 7
    // gives index 1, hamster 10. The empty check above must stay, since a remainder by 0 is
    // undefined.
    const int id = ids[static_cast<size_t>(lrand48()) % ids.size()];
    const PossessingHamsterData* hamster = user->getPossessingHamsterData(id);
    return replaceString(text, "[NAME]", hamster ? hamster->name : std::string());
}

std::string replaceReviewMessage(const std::string& text) {
    // Line feed codes are replaced first, so a hamster's name is inserted as it is and never
    // searched for them.
    return replaceHamNameMessage(replaceKaigyoCode(text));
}
