/*
 * Holds the player's state in memory (seeds, food, cooldowns, purchase counts and record
 * collections) and mirrors it in the settings store. getInstance creates the one object and load
 * fills it; getters then answer from memory. Scalars have a key each, while a collection is one
 * string that its save method rewrites whole. Methods with a save flag can leave a change in
 * memory only, and a later saving call has to write it. The object owns its records, so pointers
 * it hands out die when a record is replaced or the collections are cleared.
 */
#include "game/user/UserData.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/data/DataTable.h"
#include "game/platform/TrackingController.h"
#include "game/user/UserDataKeys.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

namespace {

constexpr const char* kStartingItemFile = "Data/possessing_item_data.txt";
constexpr const char* kStartingHamsterIds = "5,10,14";
// Day runs from 6:00 to 17:59 local time; the night spans midnight.
constexpr int kDayStartHour = 6;
constexpr int kNightStartHour = 18;

engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

// A local static is created on first use, so it does not depend on the initialization order of
// other files. It starts out null, which is what getInstance and hasInstance test.
std::unique_ptr<UserData>& instanceSlot() {
    static std::unique_ptr<UserData> instance;
    return instance;
}

// The caller must add in long long before calling: 5 plus -8 with low 0 gives 0, and a sum above
// the int maximum is held at that maximum.
int clampToInt(long long value, int low) {
    return static_cast<int>(std::clamp<long long>(value, low, std::numeric_limits<int>::max()));
}

// A collection is its records' lines, each followed by a line feed, in collection order.
template <typename Record>
std::string encodeCollection(const std::map<int, std::unique_ptr<Record>>& records) {
    std::string text;
    // A map iterates in ascending key order, so the same records always give the same text: item 4
    // with count 2 and item 1 with count 3 give the lines "1,3" and "4,2".
    for (const auto& entry : records) {
        text += entry.second->toString();
        text += '\n';
    }
    return text;
}

template <typename Record>
std::string encodeCollection(const std::vector<std::unique_ptr<Record>>& records) {
    std::string text;
    // Here the order is that of insertion, which for the gifts means oldest first;
    // addThanksHamsterData relies on it to find the oldest after a reload.
    for (const auto& record : records) {
        text += record->toString();
        text += '\n';
    }
    return text;
}

// Lines up to the first empty one; lines that do not decode are skipped.
template <typename Record>
std::vector<std::unique_ptr<Record>> decodeCollection(const std::string& text) {
    std::vector<std::unique_ptr<Record>> records;
    for (const std::string& line : splitUtil(text, '\n')) {
        // The text ends in a line feed, so a split can yield an empty last piece. Nothing after an
        // empty line is read, and empty text gives no records.
        if (line.empty()) {
            break;
        }
        if (std::unique_ptr<Record> record = Record::parse(line)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

// The first record of an id wins.
template <typename Record, typename KeyOf>
void decodeCollectionInto(const std::string& text, std::map<int, std::unique_ptr<Record>>& records,
                          KeyOf keyOf) {
    for (std::unique_ptr<Record>& record : decodeCollection<Record>(text)) {
        const int key = keyOf(*record);
        // emplace leaves an existing key alone, so the lines "3,5" and "3,9" keep count 5. The
        // target map must therefore be empty when a stored collection is to replace what is in
        // memory.
        records.emplace(key, std::move(record));
    }
}

template <typename Record>
Record* findRecord(const std::map<int, std::unique_ptr<Record>>& records, int key) {
    // The pointer is to the record itself, not to the map's node, so adding other keys does not
    // invalidate it. The map being const does not make the record const, which lets const getters
    // return a modifiable one.
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second.get();
}

// Keeps a typed name from breaking the stored line: the encoding splits at tabs and line feeds.
std::string sanitizeHamsterName(std::string name) {
    // Each character is replaced by one space, so the length stays the same. In UTF-8 these byte
    // values never occur inside a longer character, so working byte by byte cannot split one.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return name;
}

std::string defaultHamsterName(int hamsterId) {
    const HamsterData* master = DataTable::getInstance()->getHamsterData(hamsterId);
    return master ? master->name : std::string();
}

}  // namespace

// Lifecycle

UserData* UserData::getInstance() {
    std::unique_ptr<UserData>& instance = instanceSlot();
    if (!instance) {
        // The slot is filled before load runs, so a getInstance call made during loading gets this
        // object instead of starting a second one.
        instance = std::make_unique<UserData>(ConstructionKey{});
        instance->load();
    }
    return instance.get();
}

// Changes made with save false and not written since are lost, and all record pointers become
// invalid. The next getInstance call reads everything from the store again.
void UserData::destroyInstance() { instanceSlot().reset(); }

// Tests the slot directly, because getInstance would create and load the object.
bool UserData::hasInstance() { return instanceSlot() != nullptr; }

void UserData::load() {
    // A first run writes its starting collections as one action.
    engine::SettingsTransaction action;
    loadScalars();
    // Must come before the decoding below: existing keys win there, so old records would otherwise
    // survive a reload.
    clearRecords();
    loadObjectMappingData();
    loadPossessingItemData();
    loadPossessingHamsterData();
    // Photos, action statuses and gifts have no starting set; an empty stored string simply leaves
    // them empty.
    decodeCollectionInto(store()->getStringForKey(UserDataKeys::HAM_CAMERA_IMG_DATA), cameraImgs_,
                         [](const HamsterCameraImgData& r) { return r.hamsterId; });
    decodeCollectionInto(store()->getStringForKey(UserDataKeys::HAM_ACTION_DATA_LIST_STATUS),
                         actionListStatus_,
                         [](const HamsterActionDataListStatus& r) { return r.entryId; });
    thanksList_ = decodeCollection<ThanksHamsterData>(
        store()->getStringForKey(UserDataKeys::THANKS_HAM_DATA));
}

// Writes zeros and empty strings to the store, then runs the normal loading over them. Memory and
// store thus agree at the end, and no reset values need to be repeated for the members. Every
// record pointer obtained before this call is invalid after it.
void UserData::resetAllUserData() {
    engine::SettingsTransaction action;
    clearRecords();
    engine::SettingsStore* settings = store();
    settings->setBoolForKey(UserDataKeys::IS_CHANGE_NOON_NIGHT, false);
    settings->setIntegerForKey(UserDataKeys::EXTENTION_PAGES, 0);
    settings->setIntegerForKey(UserDataKeys::NORMAL_COIN, 0);
    settings->setIntegerForKey(UserDataKeys::GOLD_COIN, 0);
    for (int id = 1; id <= HAMSTER_ID_MAX; ++id) {
        // The formatted key is a temporary that lives until the end of the whole statement, so its
        // c_str is valid during the call.
        settings->setIntegerForKey(
            formatString(UserDataKeys::PREV_TIME_HAMS_NADENADE_FORMAT, id).c_str(), 0);
    }
    for (int pack = 1; pack <= PURCHASE_PACK_MAX; ++pack) {
        settings->setIntegerForKey(formatString(UserDataKeys::BUY_COUNT_FORMAT, pack).c_str(), 0);
    }
    for (int page = 0; page < PAGE_COUNT; ++page) {
        settings->setIntegerForKey(formatString(UserDataKeys::FOOD_ITEM_NO_FORMAT, page).c_str(),
                                   0);
        settings->setIntegerForKey(formatString(UserDataKeys::FOOD_STATUS_FORMAT, page).c_str(), 0);
    }
    for (const char* key :
         {UserDataKeys::OBJECT_MAPPING_DATA, UserDataKeys::POSSESSING_ITEM_DATA,
          UserDataKeys::POSSESSING_HAMSTER_DATA, UserDataKeys::HAM_CAMERA_IMG_DATA,
          UserDataKeys::HAM_ACTION_DATA_LIST_STATUS, UserDataKeys::THANKS_HAM_DATA}) {
        // An empty string is what the loaders take for a first run, so load below creates the
        // starting mappings, items and hamsters again.
        settings->setStringForKey(key, std::string());
    }
    load();
}

void UserData::loadScalars() {
    engine::SettingsStore* settings = store();
    changeNoonNight_ = settings->getBoolForKey(UserDataKeys::IS_CHANGE_NOON_NIGHT, false);
    extentionPages_ = settings->getIntegerForKey(UserDataKeys::EXTENTION_PAGES, 0);
    freeCoin_ = settings->getIntegerForKey(UserDataKeys::NORMAL_COIN, 0);
    chargeCoin_ = settings->getIntegerForKey(UserDataKeys::GOLD_COIN, 0);
    newActionMain_ = settings->getBoolForKey(UserDataKeys::IS_VISIBLE_NEW_ACTION_MAIN, false);
    // Hamster ids and pack numbers count from 1 while pages count from 0; the same numbers serve
    // as index and as part of the key, so both must keep their base.
    for (int id = 1; id <= HAMSTER_ID_MAX; ++id) {
        prevTimeHamsNadenade_[id] = settings->getIntegerForKey(
            formatString(UserDataKeys::PREV_TIME_HAMS_NADENADE_FORMAT, id).c_str(), 0);
    }
    for (int pack = 1; pack <= PURCHASE_PACK_MAX; ++pack) {
        buyCount_[pack] = settings->getIntegerForKey(
            formatString(UserDataKeys::BUY_COUNT_FORMAT, pack).c_str(), 0);
    }
    for (int page = 0; page < PAGE_COUNT; ++page) {
        foodItemNo_[page] = settings->getIntegerForKey(
            formatString(UserDataKeys::FOOD_ITEM_NO_FORMAT, page).c_str(), 0);
        foodStatus_[page] = settings->getIntegerForKey(
            formatString(UserDataKeys::FOOD_STATUS_FORMAT, page).c_str(), 0);
    }
}

void UserData::clearRecords() {
    objectMappings_.clear();
    thanksList_.clear();
    possessingItems_.clear();
    possessingHamsters_.clear();
    cameraImgs_.clear();
    actionListStatus_.clear();
    // The placeholders handed out for hamsters without photos go too, so their pointers end
    // together with those of the real records.
    emptyCameraImgs_.clear();
}

void UserData::loadObjectMappingData() {
    const std::string text = store()->getStringForKey(UserDataKeys::OBJECT_MAPPING_DATA);
    // Empty text means that nothing was stored yet. The starting mappings are then created and
    // saved, so the next load takes the decoding path.
    if (text.empty()) {
        createFirstObjectMappingData();
        return;
    }
    decodeCollectionInto(text, objectMappings_,
                         [](const ObjectMappingData& r) { return r.positionId; });
}

void UserData::loadPossessingItemData() {
    const std::string text = store()->getStringForKey(UserDataKeys::POSSESSING_ITEM_DATA);
    if (text.empty()) {
        createFirstPossessingItemData();
        return;
    }
    decodeCollectionInto(text, possessingItems_,
                         [](const PossessingItemData& r) { return r.itemNo; });
}

void UserData::loadPossessingHamsterData() {
    const std::string text = store()->getStringForKey(UserDataKeys::POSSESSING_HAMSTER_DATA);
    if (text.empty()) {
        createFirstPossessingHamsterData();
        return;
    }
    decodeCollectionInto(text, possessingHamsters_,
                         [](const PossessingHamsterData& r) { return r.hamsterId; });
}

void UserData::createFirstObjectMappingData() {
    const int positionCount = DataTable::getInstance()->getObjectPositionDataSize();
    for (int positionId = 1; positionId <= positionCount; ++positionId) {
        // Every position gets a record, even with nothing placed (item 0), so a lookup for a valid
        // position finds one. Positions count from 1.
        objectMappings_[positionId] = ObjectMappingData::create(positionId, 0, {0}, 0);
    }
    saveObjectMappingData();
}

void UserData::createFirstPossessingItemData() {
    const std::string path = getDataPath() + LocalizedRes(kStartingItemFile);
    // The file has the same line format as the stored string and goes through the same decoder.
    // Clearing first matters because existing item numbers would win over those in the file.
    possessingItems_.clear();
    decodeCollectionInto(engine::FileUtils::getInstance()->getStringFromFile(path),
                         possessingItems_, [](const PossessingItemData& r) { return r.itemNo; });
    savePossessingItemData();
}

void UserData::createFirstPossessingHamsterData() {
    for (const std::string& id : splitUtil(kStartingHamsterIds, ',')) {
        // With the list above this adds hamsters 5, 10 and 14, each under the name from its master
        // data and with friendliness 0.
        addPossessingHamsterData(std::atoi(id.c_str()));
    }
    savePossessingHamsterData();
}

bool UserData::isValidPage(int page) { return page >= 0 && page < PAGE_COUNT; }

bool UserData::isValidHamsterId(int hamsterId) {
    return hamsterId >= 1 && hamsterId <= HAMSTER_ID_MAX;
}

// Seeds

int UserData::getFreeCoinNum() const { return freeCoin_; }

int UserData::getChargeCoinNum() const { return chargeCoin_; }

// Takes the value without a range check; the limits are applied in addFreeCoinNum. With save false
// the store keeps the old amount until a later call saves, which then writes the full current
// value.
void UserData::setFreeCoinNum(int value, bool save) {
    freeCoin_ = value;
    if (save) {
        store()->setIntegerForKey(UserDataKeys::NORMAL_COIN, freeCoin_);
    }
}

void UserData::setChargeCoinNum(int value, bool save) {
    chargeCoin_ = value;
    if (save) {
        store()->setIntegerForKey(UserDataKeys::GOLD_COIN, chargeCoin_);
    }
}

void UserData::addFreeCoinNum(int delta, bool save) {
    // Taking more than there is ends at 0 without any sign to the caller, so whether the player
    // can afford something has to be checked beforehand.
    setFreeCoinNum(clampToInt(static_cast<long long>(freeCoin_) + delta, 0), save);
}

void UserData::addChargeCoinNum(int delta, bool save) {
    setChargeCoinNum(clampToInt(static_cast<long long>(chargeCoin_) + delta, 0), save);
}

// Cage pages and food

int UserData::getExtentionPages() const { return extentionPages_; }

// The number is the index of the last page in use: 0 means just the first page, and 2 means pages
// 0, 1 and 2.
void UserData::setExtentionPages(int page) {
    extentionPages_ = page;
    store()->setIntegerForKey(UserDataKeys::EXTENTION_PAGES, extentionPages_);
}

// The page is checked before it is used as an index; an invalid one reads as 0, the same as no
// food placed.
int UserData::getFoodItemNo(int page) const { return isValidPage(page) ? foodItemNo_[page] : 0; }

void UserData::setFoodItemNo(int page, int itemNo) {
    if (!isValidPage(page)) {
        return;
    }
    foodItemNo_[page] = itemNo;
    store()->setIntegerForKey(formatString(UserDataKeys::FOOD_ITEM_NO_FORMAT, page).c_str(),
                              itemNo);
}

int UserData::getFoodStatus(int page) const { return isValidPage(page) ? foodStatus_[page] : 0; }

// With save false only memory changes, which suits frequent updates; saveFoodStatus then writes
// the pages together.
void UserData::setFoodStatus(int page, int seconds, bool save) {
    if (!isValidPage(page)) {
        return;
    }
    foodStatus_[page] = seconds;
    if (save) {
        store()->setIntegerForKey(formatString(UserDataKeys::FOOD_STATUS_FORMAT, page).c_str(),
                                  seconds);
    }
}

void UserData::saveFoodStatus() {
    // Covers all pages, including those beyond the last one in use, so no unsaved change is left
    // out.
    for (int page = 0; page < PAGE_COUNT; ++page) {
        store()->setIntegerForKey(formatString(UserDataKeys::FOOD_STATUS_FORMAT, page).c_str(),
                                  foodStatus_[page]);
    }
}

bool UserData::isAnyFoodEmpty() const {
    // The second condition keeps the index inside the arrays even if the stored page number is too
    // large. A page without food (item 0) does not count as empty; it needs an item whose time has
    // run out.
    for (int page = 0; page <= extentionPages_ && page < PAGE_COUNT; ++page) {
        if (foodItemNo_[page] > 0 && foodStatus_[page] <= 0) {
            return true;
        }
    }
    return false;
}

int UserData::getFoodEmptyPage() const {
    for (int page = 0; page <= extentionPages_ && page < PAGE_COUNT; ++page) {
        if (foodItemNo_[page] > 0 && foodStatus_[page] <= 0) {
            return page;
        }
    }
    // The same value comes back when no page is empty and when the first one is, so isAnyFoodEmpty
    // has to be asked to tell the two apart.
    return PAGE_FIRST;
}

bool UserData::isChangeNoonNight() const { return changeNoonNight_; }

void UserData::setChangeNoonNight(bool flag) {
    changeNoonNight_ = flag;
    store()->setBoolForKey(UserDataKeys::IS_CHANGE_NOON_NIGHT, flag);
}

bool UserData::isNight(std::time_t t) const {
    const int hour = engine::Clock::localTime(t).tm_hour;
    // An "or" is needed because the night crosses midnight: 5 and 18 are night, 6 and 17 are day.
    // The player's switch then inverts the result.
    const bool night = hour < kDayStartHour || hour >= kNightStartHour;
    return changeNoonNight_ ? !night : night;
}

bool UserData::isNight() const { return isNight(engine::Clock::now()); }

// Object mappings

std::map<int, ObjectMappingData*> UserData::getObjectMappingData() const {
    // The map is a copy but its pointers lead to the live records. Adding or removing entries
    // leaves the collection alone, while editing a record changes it and needs
    // saveObjectMappingData to last.
    std::map<int, ObjectMappingData*> copy;
    for (const auto& entry : objectMappings_) {
        copy.emplace(entry.first, entry.second.get());
    }
    return copy;
}

ObjectMappingData* UserData::getObjectMappingData(int positionId) const {
    return findRecord(objectMappings_, positionId);
}

void UserData::saveObjectMappingData() {
    store()->setStringForKey(UserDataKeys::OBJECT_MAPPING_DATA, encodeCollection(objectMappings_));
}

int UserData::getEstablishObjectNum(int itemNo,
                                    const std::map<int, ObjectMappingData*>& mappings) const {
    // Counts in the map that was passed in, not in the stored collection, so a caller can ask
    // about a changed copy. Null entries are skipped, and item 0 counts the positions with nothing
    // placed.
    return static_cast<int>(
        std::count_if(mappings.begin(), mappings.end(),
                      [itemNo](const auto& e) { return e.second && e.second->itemNo == itemNo; }));
}

// Thanks

int UserData::getThanksHamsterDataCount() const { return static_cast<int>(thanksList_.size()); }

const ThanksHamsterData* UserData::getThanksHamsterData(int index) const {
    if (index < 0 || index >= getThanksHamsterDataCount()) {
        return nullptr;
    }
    return thanksList_[static_cast<size_t>(index)].get();
}

void UserData::addThanksHamsterData(int hamsterId, int itemNo, bool isNormalCoin, int coins,
                                    bool save) {
    // A full list pays its oldest gift out: the seeds and the list are written together (when
    // they are written: the catch-up saves them at its end, in its own transaction).
    std::optional<engine::SettingsTransaction> action;
    // The optional is declared outside this block so that the transaction lasts until the function
    // returns and covers the payout as well as the list.
    if (save) {
        action.emplace();
    }
    // Appending comes before the limit check: a list at THANKS_LIST_MAX grows by one, pays out
    // index 0 and is back at the limit with the new gift last.
    thanksList_.push_back(ThanksHamsterData::create(hamsterId, itemNo, isNormalCoin, coins));
    if (getThanksHamsterDataCount() > THANKS_LIST_MAX) {
        // The list is full: the oldest gift is paid out rather than dropped.
        obtainThanksCoin(0, save);
    }
    if (save) {
        saveThanksHamsterDataList();
    }
}

void UserData::obtainThanksCoin(int index, bool save) {
    const ThanksHamsterData* thanks = getThanksHamsterData(index);
    if (!thanks) {
        return;
    }
    // The seeds and the shortened list, together: a gift is paid exactly once.
    std::optional<engine::SettingsTransaction> action;
    if (save) {
        action.emplace();
    }
    // The flag picks the seed balance. Both the kind and the amount must be read before the
    // removal below, which destroys the record that thanks points to.
    if (thanks->isNormalCoin) {
        addFreeCoinNum(thanks->coins, save);
    } else {
        addChargeCoinNum(thanks->coins, save);
    }
    removeThanksHamsterData(index, save);
}

void UserData::removeThanksHamsterData(int index, bool save) {
    // An invalid index removes nothing, but with save true the list is still written as it stands.
    if (index >= 0 && index < getThanksHamsterDataCount()) {
        thanksList_.erase(thanksList_.begin() + index);
    }
    if (save) {
        saveThanksHamsterDataList();
    }
}

void UserData::obtainAllThanksCoin() {
    engine::SettingsTransaction action;
    // The amounts are summed in memory first, so each balance is written once instead of once per
    // gift. The list may only be cleared after the loop, which reads from it.
    for (const auto& thanks : thanksList_) {
        if (thanks->isNormalCoin) {
            addFreeCoinNum(thanks->coins, false);
        } else {
            addChargeCoinNum(thanks->coins, false);
        }
    }
    setFreeCoinNum(freeCoin_, true);
    setChargeCoinNum(chargeCoin_, true);
    clearThanksHamsterDataList();
}

void UserData::clearThanksHamsterDataList() {
    thanksList_.clear();
    saveThanksHamsterDataList();
}

void UserData::saveThanksHamsterDataList() {
    store()->setStringForKey(UserDataKeys::THANKS_HAM_DATA, encodeCollection(thanksList_));
}

// Owned items

int UserData::getPossessingItemNum(int itemNo) const {
    // An item that was never owned and one whose count fell to 0 both give 0; only
    // getPossessingItemData tells them apart.
    const PossessingItemData* item = getPossessingItemData(itemNo);
    return item ? item->count : 0;
}

const PossessingItemData* UserData::getPossessingItemData(int itemNo) const {
    return findRecord(possessingItems_, itemNo);
}

void UserData::addPossessingItemNum(int itemNo, int delta) {
    if (PossessingItemData* item = findRecord(possessingItems_, itemNo)) {
        item->addNum(delta);
    } else {
        // Taking away from an item that is not owned creates a record with count 0: a delta of -2
        // becomes max(-2, 0) = 0. An existing record is limited by addNum instead.
        possessingItems_[itemNo] = PossessingItemData::create(itemNo, std::max(delta, 0));
    }
    savePossessingItemData();
}

void UserData::savePossessingItemData() {
    store()->setStringForKey(UserDataKeys::POSSESSING_ITEM_DATA,
                             encodeCollection(possessingItems_));
}

// Owned hamsters

const PossessingHamsterData* UserData::getPossessingHamsterData(int hamsterId) const {
    return findRecord(possessingHamsters_, hamsterId);
}

bool UserData::isHaveHamId(int hamsterId) const {
    return getPossessingHamsterData(hamsterId) != nullptr;
}

void UserData::addPossessingHamsterData(int hamsterId) {
    // A hamster that is already owned is replaced, which resets its name and friendliness and
    // invalidates earlier pointers to it. Callers that want to keep them should ask isHaveHamId
    // first.
    possessingHamsters_[hamsterId] = PossessingHamsterData::create(hamsterId);
    savePossessingHamsterData();
}

void UserData::addHaveHamId(int hamsterId) { addPossessingHamsterData(hamsterId); }

std::vector<int> UserData::getHaveHamIds() const {
    std::vector<int> ids;
    ids.reserve(possessingHamsters_.size());
    for (const auto& entry : possessingHamsters_) {
        // The ids come out in ascending order because the map is sorted by key.
        ids.push_back(entry.first);
    }
    return ids;
}

int UserData::getPossessingHamsterNum() const {
    return static_cast<int>(possessingHamsters_.size());
}

int UserData::getHaveHamNum() const { return getPossessingHamsterNum(); }

void UserData::setPossessingHamsterName(int hamsterId, const std::string& name) {
    PossessingHamsterData* hamster = findRecord(possessingHamsters_, hamsterId);
    if (!hamster) {
        return;
    }
    // Emptiness is tested before the clean-up, so a name of nothing but tabs becomes spaces, not
    // the default. Master names are used as they are.
    hamster->name = name.empty() ? defaultHamsterName(hamsterId) : sanitizeHamsterName(name);
    savePossessingHamsterData();
}

void UserData::addPossessingHamsterFriendlyPoint(int hamsterId, int delta, bool save) {
    PossessingHamsterData* hamster = findRecord(possessingHamsters_, hamsterId);
    if (!hamster) {
        return;
    }
    // Held between 0 and FRIENDLY_POINT_MAX: 3 points with a delta of -5 become 0. The sum is made
    // in long long so that an extreme delta cannot overflow.
    hamster->friendliness = static_cast<int>(std::clamp<long long>(
        static_cast<long long>(hamster->friendliness) + delta, 0, FRIENDLY_POINT_MAX));
    if (save) {
        savePossessingHamsterData();
    }
}

void UserData::savePossessingHamsterData() {
    store()->setStringForKey(UserDataKeys::POSSESSING_HAMSTER_DATA,
                             encodeCollection(possessingHamsters_));
}

// Petting cooldown

int UserData::restTimeNextNadenade(int hamsterId) const {
    if (!isValidHamsterId(hamsterId)) {
        return 0;
    }
    // Right after petting the rest is the whole NADENADE_INTERVAL, and 10 seconds later it is 10
    // less. A stored time of 0 lies so far back that no wait remains, which is how a reset works.
    const long long rest = static_cast<long long>(prevTimeHamsNadenade_[hamsterId]) +
                           NADENADE_INTERVAL - static_cast<long long>(engine::Clock::now());
    return rest > 0 ? static_cast<int>(rest) : 0;
}

// An id outside the range has a rest of 0 and therefore counts as ready; the id check is left to
// the caller.
bool UserData::canHamNadenade(int hamsterId) const { return restTimeNextNadenade(hamsterId) == 0; }

void UserData::doneHamNadenade(int hamsterId) {
    if (!isValidHamsterId(hamsterId)) {
        return;
    }
    // Memory is set first and then written from there, so both hold the same second.
    prevTimeHamsNadenade_[hamsterId] = static_cast<int>(engine::Clock::now());
    store()->setIntegerForKey(
        formatString(UserDataKeys::PREV_TIME_HAMS_NADENADE_FORMAT, hamsterId).c_str(),
        prevTimeHamsNadenade_[hamsterId]);
}

void UserData::resetTimeHamNadenade(int hamsterId) {
    if (!isValidHamsterId(hamsterId)) {
        return;
    }
    // Sent only after the id check, so an invalid id reports no event.
    sendNadenadeResetTracking();
    prevTimeHamsNadenade_[hamsterId] = 0;
    store()->setIntegerForKey(
        formatString(UserDataKeys::PREV_TIME_HAMS_NADENADE_FORMAT, hamsterId).c_str(), 0);
}

void UserData::sendNadenadeResetTracking() {
    // The player paid to end the petting wait.
    TrackingController::sendEventTracking(EVENT_FUREAI_RESET);
}

// Coin-pack purchases

int UserData::getBuyCount(int packNo) const {
    // Pack numbers start at 1; anything outside the range reads as never bought.
    return packNo >= 1 && packNo <= PURCHASE_PACK_MAX ? buyCount_[packNo] : 0;
}

void UserData::addBuyCount(int packNo) {
    if (packNo < 1 || packNo > PURCHASE_PACK_MAX) {
        return;
    }
    // Raised in memory and written at once, so the count survives a restart without a separate
    // save call.
    ++buyCount_[packNo];
    store()->setIntegerForKey(formatString(UserDataKeys::BUY_COUNT_FORMAT, packNo).c_str(),
                              buyCount_[packNo]);
}

// Photos

const HamsterCameraImgData* UserData::getHamsterCameraImgData(int hamsterId) {
    if (const HamsterCameraImgData* record = findRecord(cameraImgs_, hamsterId)) {
        return record;
    }
    // Placeholders live in a map of their own, so asking about a hamster without photos adds
    // nothing to the stored collection. The result is never null, and repeated calls return the
    // same placeholder. Once a photo is added, the lookup above finds the real record first.
    std::unique_ptr<HamsterCameraImgData>& empty = emptyCameraImgs_[hamsterId];
    if (!empty) {
        empty = HamsterCameraImgData::create(hamsterId);
    }
    return empty.get();
}

void UserData::addCameraImg(int hamsterId, const std::string& path) {
    // The reference is to the map's own slot, so filling it in creates the stored record for a
    // first photo.
    std::unique_ptr<HamsterCameraImgData>& record = cameraImgs_[hamsterId];
    if (!record) {
        record = HamsterCameraImgData::create(hamsterId);
    }
    record->addCameraImg(path);
    saveHamsterCameraImgData();
}

void UserData::removeCameraImg(int hamsterId, const std::string& path) {
    removeCameraImgs(hamsterId, {path});
}

void UserData::removeCameraImgs(int hamsterId, const std::vector<std::string>& paths) {
    HamsterCameraImgData* record = findRecord(cameraImgs_, hamsterId);
    if (!record) {
        return;
    }
    std::vector<std::string> removed;
    for (const std::string& path : paths) {
        // The list is edited directly because the record's own removeCameraImg would delete the
        // file before the change is saved. Each requested path removes one entry, and paths that
        // are not listed are left out of removed, so their files stay.
        const auto found = std::find(record->photos.begin(), record->photos.end(), path);
        if (found != record->photos.end()) {
            record->photos.erase(found);
            removed.push_back(path);
        }
    }
    if (removed.empty()) {
        return;
    }
    // The record first: a file may outlive its entry, never the other way round.
    saveHamsterCameraImgData();
    for (const std::string& path : removed) {
        engine::FileUtils::getInstance()->removeFile(path);
    }
}

void UserData::saveHamsterCameraImgData() {
    store()->setStringForKey(UserDataKeys::HAM_CAMERA_IMG_DATA, encodeCollection(cameraImgs_));
}

// Action collection

bool UserData::getHamsterActionDataListStatus(int entryId) const {
    const HamsterActionDataListStatus* status = findRecord(actionListStatus_, entryId);
    // An entry without a status counts as not seen, so no records are needed for entries the
    // player has not met.
    return status && status->seen;
}

bool UserData::getHamsterActionDataListStatus(int hamsterId, int number) const {
    const HamsterActionListData* entry =
        DataTable::getInstance()->getHamsterActionListData(hamsterId, number);
    // Hamster and number are translated to the entry id, which is the key of the status records; a
    // pair without master data gives false.
    return entry && getHamsterActionDataListStatus(entry->entryId);
}

bool UserData::getHamsterActionDataListStatusNew(int entryId) const {
    const HamsterActionDataListStatus* status = findRecord(actionListStatus_, entryId);
    return status && status->isNew;
}

bool UserData::getHamsterActionDataListStatusNew(int hamsterId, int number) const {
    const HamsterActionListData* entry =
        DataTable::getInstance()->getHamsterActionListData(hamsterId, number);
    return entry && getHamsterActionDataListStatusNew(entry->entryId);
}

bool UserData::getHamsterActionDataListStatusNewHam(int hamsterId) const {
    // Stops at the first new entry; a hamster without entries gives false.
    for (const HamsterActionListData* entry :
         DataTable::getInstance()->getHamsterActionListDataList(hamsterId)) {
        if (getHamsterActionDataListStatusNew(entry->entryId)) {
            return true;
        }
    }
    return false;
}

void UserData::setHamsterActionDataListStatus(int entryId, bool seen) {
    engine::SettingsTransaction action;
    std::unique_ptr<HamsterActionDataListStatus>& status = actionListStatus_[entryId];
    if (!status) {
        status = HamsterActionDataListStatus::create(entryId);
        // An entry first recorded as seen is also new. Recorded as unseen, it is not, and the "or"
        // on the next line keeps the main flag on if another entry had already set it.
        status->isNew = seen;
        setHamsterActionDataListStatusNewMain(newActionMain_ || seen);
    } else if (!status->seen && seen) {
        status->isNew = true;
        setHamsterActionDataListStatusNewMain(true);
    }
    // Set last, because the test above needs the previous value.
    status->seen = seen;
    saveHamsterActionDataListStatus();
}

void UserData::setHamsterActionDataListStatusNew(int entryId, bool flag) {
    // Does not create a missing record, and leaves the main flag alone; that one is cleared
    // through setHamsterActionDataListStatusNewMain.
    HamsterActionDataListStatus* status = findRecord(actionListStatus_, entryId);
    if (!status) {
        return;
    }
    status->isNew = flag;
    saveHamsterActionDataListStatus();
}

bool UserData::getHamsterActionDataListStatusNewMain() const { return newActionMain_; }

void UserData::setHamsterActionDataListStatusNewMain(bool flag) {
    // The main flag has its own key and is not part of the collection's string, so saving the
    // statuses does not write it.
    newActionMain_ = flag;
    store()->setBoolForKey(UserDataKeys::IS_VISIBLE_NEW_ACTION_MAIN, flag);
}

void UserData::saveHamsterActionDataListStatus() {
    store()->setStringForKey(UserDataKeys::HAM_ACTION_DATA_LIST_STATUS,
                             encodeCollection(actionListStatus_));
}
