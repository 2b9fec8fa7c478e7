/*
 * Decides whether a list of settings entries may be written to a save. Each entry is looked up by
 * key in the constant table kRules, then tested for its type, its integer range and, for some
 * texts, its content. The inner functions return an empty string for a pass and a reason for a
 * refusal; SaveKeySchema::check stops at the first reason. Entries are judged one at a time and
 * nothing is remembered between them, so a key missing from the list is no fault.
 */
#include "desktop/SaveKeySchema.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "game/user/PossessingHamsterData.h"
#include "game/user/PossessingItemData.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/StringUtil.h"
#include "game/util/TutorialState.h"
#include "game/util/UtilKeys.h"

namespace {

using engine::SettingsStore;
using Type = SettingsStore::Type;

// The range of an int, held as long long like the bounds in KeyRule.
constexpr long long kIntMax = std::numeric_limits<int>::max();
constexpr long long kIntMin = std::numeric_limits<int>::min();

// The check of a text value beyond its type; the reason it is refused, or empty.
using TextCheck = std::string (*)(const std::string& text);

// One row of kRules. With both indexes 0 the name is compared as it stands; otherwise it is a
// pattern filled with each number from firstIndex to lastIndex, both included.
struct KeyRule {
    const char* name;  // the key, or a pattern with one %d
    int firstIndex;    // the numbers the %d may take
    int lastIndex;
    Type type;          // INT, BOOL or STRING
    // Both bounds are allowed values. BOOL and STRING rows carry 0 and 0 here, which is filler and
    // not a limit.
    long long minimum;  // INT only
    long long maximum;
    TextCheck textCheck;  // STRING only; may be null
};

// Accepts 1 to 12 digits and nothing else: "1700000000" passes, while an empty text, "-5" and
// "1.5" are refused. Twelve digits stay below 10^12, so the number fits a 64-bit integer.
std::string decimalSeconds(const std::string& text) {
    if (text.empty() || text.size() > 12 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return "must be Unix seconds in decimal digits";
    }
    return std::string();
}

// One record per line; every count of an owned item must be one the game keeps (0 or more).
std::string ownedItems(const std::string& text) {
    for (const std::string& line : splitUtil(text, '\n')) {
        // Blank lines are skipped, so an empty text or a trailing newline passes and means no
        // further items.
        if (line.empty()) {
            continue;
        }
        const std::unique_ptr<PossessingItemData> item = PossessingItemData::parse(line);
        // The null test comes first because parse may return no record. Item numbers start at 1,
        // so 0 is refused here, whereas a count of 0 passes the next test.
        if (!item || item->itemNo <= 0) {
            return "the line \"" + line + "\" is not \"item,count\"";
        }
        if (item->count < 0) {
            return "item " + std::to_string(item->itemNo) + " has the negative count " +
                   std::to_string(item->count);
        }
    }
    return std::string();
}

// Works like ownedItems, but both the hamster number and the friendliness have an upper limit
// taken from UserData, so the texts and the tests follow those constants when they change.
std::string ownedHamsters(const std::string& text) {
    for (const std::string& line : splitUtil(text, '\n')) {
        if (line.empty()) {
            continue;
        }
        const std::unique_ptr<PossessingHamsterData> hamster = PossessingHamsterData::parse(line);
        // An unreadable line and a number outside the range share one message, which quotes the
        // line because there may be no valid number to name.
        if (!hamster || hamster->hamsterId < 1 || hamster->hamsterId > UserData::HAMSTER_ID_MAX) {
            return "the line \"" + line + "\" does not name a hamster 1 to " +
                   std::to_string(UserData::HAMSTER_ID_MAX);
        }
        if (hamster->friendliness < 0 || hamster->friendliness > UserData::FRIENDLY_POINT_MAX) {
            return "hamster " + std::to_string(hamster->hamsterId) + " has the friendliness " +
                   std::to_string(hamster->friendliness) + " (0 to " +
                   std::to_string(UserData::FRIENDLY_POINT_MAX) + ")";
        }
    }
    return std::string();
}

// Marks a rule without an index. A pattern whose only index is 0 cannot be expressed, because
// matches would take it for a plain name.
constexpr int kNoIndex = 0;
// Pages count from 0, so the last one is PAGE_COUNT - 1. It limits both the page value itself and
// the indexes of the per-page food keys.
constexpr int kLastPage = UserData::PAGE_COUNT - 1;

// The complete list of accepted keys; whatever matches no row is refused. Hamster and purchase
// pack keys count from 1, page keys from 0. Integers start at 0 except for
// FOR_SHOW_PREBOX_MAIN_COUNT, which may be -1, and OLD_VERSION, which takes any int. A STRING row
// with a null check accepts every text.
const KeyRule kRules[] = {
    // The player's state
    {UserDataKeys::IS_CHANGE_NOON_NIGHT, kNoIndex, kNoIndex, Type::BOOL, 0, 0, nullptr},
    {UserDataKeys::EXTENTION_PAGES, kNoIndex, kNoIndex, Type::INT, 0, kLastPage, nullptr},
    {UserDataKeys::NORMAL_COIN, kNoIndex, kNoIndex, Type::INT, 0, kIntMax, nullptr},
    {UserDataKeys::GOLD_COIN, kNoIndex, kNoIndex, Type::INT, 0, kIntMax, nullptr},
    {UserDataKeys::IS_VISIBLE_NEW_ACTION_MAIN, kNoIndex, kNoIndex, Type::BOOL, 0, 0, nullptr},
    {UserDataKeys::PREV_TIME_HAMS_NADENADE_FORMAT, 1, UserData::HAMSTER_ID_MAX, Type::INT, 0,
     kIntMax, nullptr},
    {UserDataKeys::BUY_COUNT_FORMAT, 1, UserData::PURCHASE_PACK_MAX, Type::INT, 0, kIntMax,
     nullptr},
    {UserDataKeys::FOOD_ITEM_NO_FORMAT, 0, kLastPage, Type::INT, 0, kIntMax, nullptr},
    {UserDataKeys::FOOD_STATUS_FORMAT, 0, kLastPage, Type::INT, 0, kIntMax, nullptr},
    {UserDataKeys::OBJECT_MAPPING_DATA, kNoIndex, kNoIndex, Type::STRING, 0, 0, nullptr},
    {UserDataKeys::POSSESSING_ITEM_DATA, kNoIndex, kNoIndex, Type::STRING, 0, 0, ownedItems},
    {UserDataKeys::POSSESSING_HAMSTER_DATA, kNoIndex, kNoIndex, Type::STRING, 0, 0, ownedHamsters},
    {UserDataKeys::HAM_CAMERA_IMG_DATA, kNoIndex, kNoIndex, Type::STRING, 0, 0, nullptr},
    {UserDataKeys::HAM_ACTION_DATA_LIST_STATUS, kNoIndex, kNoIndex, Type::STRING, 0, 0, nullptr},
    {UserDataKeys::THANKS_HAM_DATA, kNoIndex, kNoIndex, Type::STRING, 0, 0, nullptr},
    {UserDataKeys::LAST_GET_TIME, kNoIndex, kNoIndex, Type::STRING, 0, 0, decimalSeconds},
    // Daily bookkeeping
    {UserDataKeys::LAST_LOGIN_UPDATE_TIME, kNoIndex, kNoIndex, Type::STRING, 0, 0, nullptr},
    {UserDataKeys::CONTINUE_LOGIN_DAYS, kNoIndex, kNoIndex, Type::INT, 0, kIntMax, nullptr},
    {UserDataKeys::TODAY_SHOW_PREBOX_MOVIE_COUNT, kNoIndex, kNoIndex, Type::INT, 0, kIntMax,
     nullptr},
    {UserDataKeys::IS_SNS_TWITTER_POSTED, kNoIndex, kNoIndex, Type::BOOL, 0, 0, nullptr},
    {UserDataKeys::IS_VISIBLE_HAM_GACHA, kNoIndex, kNoIndex, Type::BOOL, 0, 0, nullptr},
    {UserDataKeys::IS_VISIBLE_CAGE_EXTENTION, kNoIndex, kNoIndex, Type::BOOL, 0, 0, nullptr},
    // The shell
    {TutorialState::kStateKey, kNoIndex, kNoIndex, Type::INT, 0, TUTORIAL_STATE_FINISHED, nullptr},
    {TutorialState::kFureaiFinishedKey, kNoIndex, kNoIndex, Type::BOOL, 0, 0, nullptr},
    {UserDataKeys::FOR_SHOW_PREBOX_MAIN_COUNT, kNoIndex, kNoIndex, Type::INT, -1, kIntMax, nullptr},
    {UtilKeys::CONF_JSON, kNoIndex, kNoIndex, Type::STRING, 0, 0, nullptr},
    {UtilKeys::OLD_VERSION, kNoIndex, kNoIndex, Type::INT, kIntMin, kIntMax, nullptr},
};

// Builds each possible name and compares it whole instead of reading a number out of the key, so
// only the exact spelling counts. For a pattern "k%d" from 1 to 3, "k2" matches on the second
// turn, while "k02" and "k4" never do.
bool matches(const KeyRule& rule, const std::string& key) {
    if (rule.firstIndex == kNoIndex && rule.lastIndex == kNoIndex) {
        return key == rule.name;
    }
    for (int index = rule.firstIndex; index <= rule.lastIndex; ++index) {
        if (key == formatString(rule.name, index)) {
            return true;
        }
    }
    return false;
}

// Returns the first matching row, or null for an unknown key. The pointer leads into the constant
// table, so it stays valid and nobody has to free it.
const KeyRule* ruleFor(const std::string& key) {
    for (const KeyRule& rule : kRules) {
        if (matches(rule, key)) {
            return &rule;
        }
    }
    return nullptr;
}

// Completes the sentence "must be ..." in checkEntry, hence the articles in the texts.
const char* typeName(Type type) {
    switch (type) {
        case Type::INT:
            return "an integer";
        case Type::BOOL:
            return "true or false";
        case Type::STRING:
            return "a string";
        case Type::FLOAT:
        case Type::DOUBLE:
            break;
    }
    return "a number";
}

// The tests build on each other: the type is settled before the value is read, since an entry's
// type decides which of its value fields counts.
std::string checkEntry(const SettingsStore::Entry& entry) {
    const KeyRule* rule = ruleFor(entry.key);
    if (!rule) {
        return "\"" + entry.key + "\": not a key the game keeps";
    }
    // Nothing is converted: 1 for a BOOL key is refused, and so is 5.0 for an INT key, because the
    // import reads it as DOUBLE.
    if (entry.type != rule->type) {
        return "\"" + entry.key + "\": must be " + typeName(rule->type);
    }
    // The INT condition is needed because a BOOL row has the bounds 0 and 0, which would refuse
    // true. For NORMAL_COIN, -5 gives "-5 is outside 0 to 2147483647".
    if (rule->type == Type::INT &&
        (entry.intValue < rule->minimum || entry.intValue > rule->maximum)) {
        return "\"" + entry.key + "\": " + std::to_string(entry.intValue) + " is outside " +
               std::to_string(rule->minimum) + " to " + std::to_string(rule->maximum);
    }
    if (rule->type == Type::STRING && rule->textCheck) {
        const std::string reason = rule->textCheck(entry.textValue);
        if (!reason.empty()) {
            return "\"" + entry.key + "\": " + reason;
        }
    }
    return std::string();
}

}  // namespace

// An empty list passes. The reason already names the key, so callers only add where the input came
// from.
std::optional<std::string> SaveKeySchema::check(const std::vector<SettingsStore::Entry>& entries) {
    for (const SettingsStore::Entry& entry : entries) {
        const std::string reason = checkEntry(entry);
        if (!reason.empty()) {
            return reason;
        }
    }
    return std::nullopt;
}
