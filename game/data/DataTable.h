/*
 * Holds the game's master data as ordered maps from an integer key to a record and offers them
 * read-only in four ways: single lookups, filtered lists, sizes and whole maps. getInstance()
 * gives the shared table, already filled. load() refills it, and running it again invalidates
 * record pointers obtained before. The getters do no loading of their own, so they show whatever
 * the last load() left.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/ActionData.h"
#include "game/data/ActionTableData.h"
#include "game/data/FoodData.h"
#include "game/data/FreaiData.h"
#include "game/data/HamCheekPouchData.h"
#include "game/data/HamGachaPriceData.h"
#include "game/data/HamGachaRatioData.h"
#include "game/data/HamsterActionListData.h"
#include "game/data/HamsterData.h"
#include "game/data/MasterItemData.h"
#include "game/data/ObjectData.h"
#include "game/data/ObjectPositionData.h"
#include "game/data/PurchaseData.h"
#include "game/data/ShopItemData.h"

// The game's master data: fourteen tab-separated asset files and the built-in coin packs,
// read once and never changed. Lookups return null for absent keys; records stay owned here.
class DataTable {
public:
    // These names are relative to the data path; load() runs each through LocalizedRes before
    // opening it.
    static constexpr const char* kMasterItemFile = "Data/master_item_data.txt";
    static constexpr const char* kFoodFile = "Data/food_data.txt";
    static constexpr const char* kObjectFile = "Data/object_data.txt";
    static constexpr const char* kObjectPositionFile = "Data/object_pos_data.txt";
    static constexpr const char* kActionFile = "Data/action_data_list.txt";
    static constexpr const char* kShopItemFile = "Data/shop_item_data.txt";
    static constexpr const char* kActionTableNoonFile = "Data/action_table_noon.txt";
    static constexpr const char* kActionTableNightFile = "Data/action_table_night.txt";
    static constexpr const char* kHamsterFile = "Data/hamster_data_list.txt";
    static constexpr const char* kHamGachaRatioFile = "Data/ham_gacha_ratio_data.txt";
    static constexpr const char* kHamGachaPriceFile = "Data/ham_gacha_price_data.txt";
    static constexpr const char* kHamCheekPouchFile = "Data/hamster_cheek_pouch_data_list.txt";
    static constexpr const char* kHamsterActionListFile = "Data/hamster_action_list_data_list.txt";
    static constexpr const char* kFreaiFile = "Data/freai_data_list.txt";

    // The first call builds the table and loads it.
    static DataTable* getInstance();

    // Empties every table and reads them all again (the files through LocalizedRes).
    void load();

    // Public surface: keyed lookups
    const MasterItemData* getMasterItemData(int itemNo) const;
    // An item number known to getMasterItemData() need not have a row here, as the tables are read
    // independently of each other.
    const FoodData* getFoodData(int itemNo) const;
    const ObjectData* getObjectData(int itemNo) const;
    const ObjectPositionData* getObjectPositionData(int positionId) const;
    const ActionData* getActionData(int actionId) const;
    const ShopItemData* getShopItemData(int itemNo) const;
    // Both numbers go into one key through ActionTableData::makeKey, and isNight chooses the
    // table; a pair present at noon can be absent at night.
    const ActionTableData* getActionTableData(int foodItemNo, int objectItemNo, bool isNight) const;
    const HamsterData* getHamsterData(int hamsterId) const;
    const HamGachaRatioData* getHamGachaRatioData(int rank) const;
    // An exact match: a count without its own row gives null, not the price of the nearest lower
    // count.
    const HamGachaPriceData* getHamGachaPriceData(int ownedCount) const;
    const HamCheekPouchData* getHamCheekPouchData(int number) const;
    const HamsterActionListData* getHamsterActionListData(int entryId) const;
    // Finds an entry by its place in one hamster's collection; the lowest entryId wins if two rows
    // share that place.
    const HamsterActionListData* getHamsterActionListData(int hamsterId, int number) const;
    const FreaiData* getFreaiData(int rowId) const;
    // The friendliness need not match a row exactly: the result is the hamster's row with the
    // highest threshold not above it, or null if all its thresholds are higher.
    const FreaiData* getFreaiData(int hamsterId, int friendliness) const;
    const PurchaseData* getPurchaseData(int packNo) const;
    const PurchaseData* getPurchaseData(const std::string& productId) const;

    // Public surface: lists, in key order
    std::vector<const HamsterActionListData*> getHamsterActionListDataList(int hamsterId) const;
    // Key order here means rowId, so thresholds need not rise along the list.
    std::vector<const FreaiData*> getFreaiDataList(int hamsterId) const;
    std::vector<const MasterItemData*> getMasterItemDataByFood() const;
    // Selected by the kind field of the master item, so an entry can be listed even when
    // getObjectData() returns null for it.
    std::vector<const MasterItemData*> getMasterItemDataByObject() const;
    // The longest eating time of all food, in seconds; 0 without food.
    int getMaxFoodTime() const;

    // Public surface: sizes
    int getMasterItemDataSize() const { return static_cast<int>(masterItems_.size()); }
    // Sizes count the stored keys, not the lines of the file: three rows of which two share a key
    // count as 2.
    int getFoodDataSize() const { return static_cast<int>(foods_.size()); }
    int getObjectDataSize() const { return static_cast<int>(objects_.size()); }
    int getObjectPositionDataSize() const { return static_cast<int>(objectPositions_.size()); }
    int getActionDataSize() const { return static_cast<int>(actions_.size()); }
    int getShopItemDataSize() const { return static_cast<int>(shopItems_.size()); }
    int getActionTableDataSize(bool isNight) const {
        return static_cast<int>((isNight ? actionTableNight_ : actionTableNoon_).size());
    }
    int getHamsterDataSize() const { return static_cast<int>(hamsters_.size()); }
    int getHamGachaRatioDataSize() const { return static_cast<int>(gachaRatios_.size()); }
    int getHamGachaPriceDataSize() const { return static_cast<int>(gachaPrices_.size()); }
    int getHamCheekPouchDataSize() const { return static_cast<int>(cheekPouches_.size()); }
    int getHamsterActionListDataSize() const { return static_cast<int>(actionLists_.size()); }
    int getFreaiDataSize() const { return static_cast<int>(freais_.size()); }
    int getPurchaseDataSize() const { return static_cast<int>(purchases_.size()); }

    // Public surface: whole maps for iteration
    const std::map<int, MasterItemData>& getMasterItemDataMap() const { return masterItems_; }
    // These are references to the members themselves, so a later load() changes what they show and
    // invalidates iterators into them.
    const std::map<int, FoodData>& getFoodDataMap() const { return foods_; }
    const std::map<int, ObjectData>& getObjectDataMap() const { return objects_; }
    const std::map<int, ObjectPositionData>& getObjectPositionDataMap() const { return objectPositions_; }
    const std::map<int, ActionData>& getActionDataMap() const { return actions_; }
    const std::map<int, ShopItemData>& getShopItemDataMap() const { return shopItems_; }
    const std::map<int, ActionTableData>& getActionTableDataMap(bool isNight) const {
        return isNight ? actionTableNight_ : actionTableNoon_;
    }
    const std::map<int, HamsterData>& getHamsterDataMap() const { return hamsters_; }
    const std::map<int, HamGachaRatioData>& getHamGachaRatioDataMap() const { return gachaRatios_; }
    const std::map<int, HamGachaPriceData>& getHamGachaPriceDataMap() const { return gachaPrices_; }
    const std::map<int, HamCheekPouchData>& getHamCheekPouchDataMap() const { return cheekPouches_; }
    const std::map<int, HamsterActionListData>& getHamsterActionListDataMap() const { return actionLists_; }
    const std::map<int, FreaiData>& getFreaiDataMap() const { return freais_; }
    const std::map<int, PurchaseData>& getPurchaseMap() const { return purchases_; }

    // The built-in coin-pack table, in the same tab-separated row format as the files.
    static std::string purchaseTableText();

private:
    DataTable() = default;

    // Ordered maps give the lists their key order, and their nodes keep a record at one address
    // until it is erased or the map is replaced, which the pointer-returning lookups rely on.
    std::map<int, MasterItemData> masterItems_;
    std::map<int, FoodData> foods_;
    std::map<int, ObjectData> objects_;
    std::map<int, ObjectPositionData> objectPositions_;
    std::map<int, ActionData> actions_;
    std::map<int, ShopItemData> shopItems_;
    std::map<int, ActionTableData> actionTableNoon_;
    std::map<int, ActionTableData> actionTableNight_;
    std::map<int, HamsterData> hamsters_;
    std::map<int, HamGachaRatioData> gachaRatios_;
    // Keyed by ownedCount, not by the event value in the first column.
    std::map<int, HamGachaPriceData> gachaPrices_;
    std::map<int, HamCheekPouchData> cheekPouches_;
    // Keyed by entryId, so finding a hamster's entries means a scan of the map.
    std::map<int, HamsterActionListData> actionLists_;
    std::map<int, FreaiData> freais_;
    // Filled from purchaseTableText() instead of a file, through the same row parser.
    std::map<int, PurchaseData> purchases_;
};
