/*
 * Fills one map per table from tab-separated text and answers lookups from those maps. load()
 * passes each file's text through readTable, which splits it into rows and columns, lets the
 * record's own setColumn interpret each column and stores the record under its key(). The built-in
 * coin packs are first written out as text and take the same route. Lookups by key go through
 * findRecord; those by other fields scan a map in key order, so on a tie the lowest key decides.
 */
#include "game/data/DataTable.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

#ifndef HAMCAGE_PRODUCT_ID_PREFIX
#error "HAMCAGE_PRODUCT_ID_PREFIX must name the store product-id prefix of the coin packs"
#endif

namespace {

constexpr char kLineSeparator = '\n';
constexpr char kColumnSeparator = '\t';

struct CoinPack {
    int no;
    const char* image;
    const char* productSuffix;
    int goldCoins;
    int salePercent;
    bool isOnce;
};

// The initialisers are positional and must follow the field order of CoinPack. A pack added here
// needs no further code, since purchaseTableText() walks the whole array.
constexpr CoinPack kCoinPacks[] = {
    {1, "shop_popup_seedbuy_1.png", "goldseed_sale", 20, 50, true},
    {2, "shop_popup_seedbuy_2.png", "goldseed04", 130, 31, false},
    {3, "shop_popup_seedbuy_3.png", "goldseed01", 10, 0, false},
    {4, "shop_popup_seedbuy_4.png", "goldseed02", 33, 9, false},
    {5, "shop_popup_seedbuy_5.png", "goldseed03", 45, 11, false},
    {6, "shop_popup_seedbuy_6.png", "goldseed05", 280, 40, false},
    {7, "shop_popup_seedbuy_7.png", "goldseed06", 500, 50, false},
    {8, "shop_popup_seedbuy_8.png", "goldseed07", 1030, 60, false},
};

// Rows until the first empty line; the first row of a key wins. A '\r' before the line feed
// belongs to the line ending, or the last column of every row of a CRLF file would carry it.
template <typename Record>
void readTable(const std::string& text, std::map<int, Record>& table) {
    for (std::string line : splitUtil(text, kLineSeparator)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Tested after the '\r' is gone, so a blank line ends the table in a CRLF file too.
        if (line.empty()) {
            break;
        }
        Record record;
        const std::vector<std::string> columns = splitUtil(line, kColumnSeparator);
        for (size_t column = 0; column < columns.size(); ++column) {
            // Columns are handed over by position, counted from 0. A short row leaves the record's
            // defaults in the fields it does not reach.
            record.setColumn(static_cast<int>(column), columns[column]);
        }
        const int key = record.key();
        table.emplace(key, std::move(record));
    }
}

template <typename Record>
void readDataFile(const char* fileName, std::map<int, Record>& table) {
    const std::string path = getDataPath() + LocalizedRes(fileName);
    readTable(engine::FileUtils::getInstance()->getStringFromFile(path), table);
}

// Uses find rather than operator[], which would insert an empty record for an absent key and
// cannot be called on a const map. The pointer leads into the map's node and holds until that
// entry is destroyed.
template <typename Record>
const Record* findRecord(const std::map<int, Record>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

std::vector<const MasterItemData*> masterItemsOfKind(const std::map<int, MasterItemData>& table,
                                                     int kind) {
    std::vector<const MasterItemData*> items;
    for (const auto& entry : table) {
        if (entry.second.kind == kind) {
            items.push_back(&entry.second);
        }
    }
    return items;
}

}  // namespace

DataTable* DataTable::getInstance() {
    // Never destroyed: records are handed out as plain pointers for the life of the process.
    static DataTable* instance = [] {
        // Loaded before the static is set, so no caller gets a half-filled table; the language
        // runs this initialiser once even when threads race for the first call.
        DataTable* table = new DataTable();
        table->load();
        return table;
    }();
    return instance;
}

// Assigning a fresh table destroys the old records, so a repeated call invalidates the record
// pointers handed out earlier. Without that reset, emplace would keep the old row of each key and
// ignore the newly read one.
void DataTable::load() {
    *this = DataTable();
    readDataFile(kMasterItemFile, masterItems_);
    readDataFile(kFoodFile, foods_);
    readDataFile(kObjectFile, objects_);
    readDataFile(kObjectPositionFile, objectPositions_);
    readDataFile(kActionFile, actions_);
    readDataFile(kShopItemFile, shopItems_);
    readDataFile(kActionTableNoonFile, actionTableNoon_);
    readDataFile(kActionTableNightFile, actionTableNight_);
    readDataFile(kHamsterFile, hamsters_);
    readDataFile(kHamGachaRatioFile, gachaRatios_);
    readDataFile(kHamGachaPriceFile, gachaPrices_);
    readDataFile(kHamCheekPouchFile, cheekPouches_);
    readDataFile(kHamsterActionListFile, actionLists_);
    readDataFile(kFreaiFile, freais_);
    readTable(purchaseTableText(), purchases_);
}

std::string DataTable::purchaseTableText() {
    std::string text;
    for (const CoinPack& pack : kCoinPacks) {
        // The column order must match what PurchaseData::setColumn expects. Prefix and suffix are
        // joined without a separator, and isOnce becomes 1 or 0, so the row of pack 3 ends in
        // "10\t0\t0".
        text += formatString("%d\t%s\t%s%s\t%d\t%d\t%d\n", pack.no, pack.image,
                             HAMCAGE_PRODUCT_ID_PREFIX, pack.productSuffix, pack.goldCoins,
                             pack.salePercent, pack.isOnce ? 1 : 0);
    }
    return text;
}

const MasterItemData* DataTable::getMasterItemData(int itemNo) const {
    return findRecord(masterItems_, itemNo);
}

const FoodData* DataTable::getFoodData(int itemNo) const { return findRecord(foods_, itemNo); }

const ObjectData* DataTable::getObjectData(int itemNo) const {
    return findRecord(objects_, itemNo);
}

const ObjectPositionData* DataTable::getObjectPositionData(int positionId) const {
    return findRecord(objectPositions_, positionId);
}

const ActionData* DataTable::getActionData(int actionId) const {
    return findRecord(actions_, actionId);
}

const ShopItemData* DataTable::getShopItemData(int itemNo) const {
    return findRecord(shopItems_, itemNo);
}

const ActionTableData* DataTable::getActionTableData(int foodItemNo, int objectItemNo,
                                                     bool isNight) const {
    // Noon and night lookups build the same key and differ only in the map searched; makeKey must
    // give what key() gave when the row was stored.
    return findRecord(isNight ? actionTableNight_ : actionTableNoon_,
                      ActionTableData::makeKey(foodItemNo, objectItemNo));
}

const HamsterData* DataTable::getHamsterData(int hamsterId) const {
    return findRecord(hamsters_, hamsterId);
}

const HamGachaRatioData* DataTable::getHamGachaRatioData(int rank) const {
    return findRecord(gachaRatios_, rank);
}

const HamGachaPriceData* DataTable::getHamGachaPriceData(int ownedCount) const {
    return findRecord(gachaPrices_, ownedCount);
}

const HamCheekPouchData* DataTable::getHamCheekPouchData(int number) const {
    return findRecord(cheekPouches_, number);
}

const HamsterActionListData* DataTable::getHamsterActionListData(int entryId) const {
    return findRecord(actionLists_, entryId);
}

// The map is keyed by entryId, so this walks the rows until both fields match; null when the
// hamster has no entry of that number.
const HamsterActionListData* DataTable::getHamsterActionListData(int hamsterId, int number) const {
    for (const auto& entry : actionLists_) {
        if (entry.second.hamsterId == hamsterId && entry.second.number == number) {
            return &entry.second;
        }
    }
    return nullptr;
}

const FreaiData* DataTable::getFreaiData(int rowId) const { return findRecord(freais_, rowId); }

// Picks the hamster's row with the highest threshold that the friendliness has reached. With
// thresholds 0, 10 and 50, a friendliness of 30 gives the row of 10; below the lowest threshold
// the result is null.
const FreaiData* DataTable::getFreaiData(int hamsterId, int friendliness) const {
    const FreaiData* best = nullptr;
    for (const auto& entry : freais_) {
        const FreaiData& row = entry.second;
        // Strictly greater keeps the lower key on equal thresholds.
        if (row.hamsterId == hamsterId && row.threshold <= friendliness &&
            (best == nullptr || row.threshold > best->threshold)) {
            best = &row;
        }
    }
    return best;
}

const PurchaseData* DataTable::getPurchaseData(int packNo) const {
    return findRecord(purchases_, packNo);
}

// Compares the full product id, with the prefix that purchaseTableText() put in front.
const PurchaseData* DataTable::getPurchaseData(const std::string& productId) const {
    for (const auto& entry : purchases_) {
        if (entry.second.productId == productId) {
            return &entry.second;
        }
    }
    return nullptr;
}

std::vector<const HamsterActionListData*> DataTable::getHamsterActionListDataList(
    int hamsterId) const {
    std::vector<const HamsterActionListData*> rows;
    for (const auto& entry : actionLists_) {
        if (entry.second.hamsterId == hamsterId) {
            rows.push_back(&entry.second);
        }
    }
    return rows;
}

std::vector<const FreaiData*> DataTable::getFreaiDataList(int hamsterId) const {
    std::vector<const FreaiData*> rows;
    for (const auto& entry : freais_) {
        if (entry.second.hamsterId == hamsterId) {
            rows.push_back(&entry.second);
        }
    }
    return rows;
}

std::vector<const MasterItemData*> DataTable::getMasterItemDataByFood() const {
    return masterItemsOfKind(masterItems_, ITEM_KIND_FOOD);
}

std::vector<const MasterItemData*> DataTable::getMasterItemDataByObject() const {
    return masterItemsOfKind(masterItems_, ITEM_KIND_OBJECT);
}

int DataTable::getMaxFoodTime() const {
    // Starting at 0 also means that negative times from a damaged file do not count.
    int longest = 0;
    for (const auto& entry : foods_) {
        longest = std::max(longest, entry.second.eatTime);
    }
    return longest;
}
