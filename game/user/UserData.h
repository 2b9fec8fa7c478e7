#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/user/HamsterActionDataListStatus.h"
#include "game/user/HamsterCameraImgData.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/PossessingItemData.h"
#include "game/user/ThanksHamsterData.h"

// The cage pages; the extension pages value is the highest usable one.
enum _e_page_no_ {
    PAGE_FIRST = 0,
    PAGE_SECOND = 1,
    PAGE_THIRD = 2,
};

// The single owner of the player's progress. Built on first use from the settings store; every
// change that matters is written back at once (or when the caller's save flag says so).
// Not locked: the loading worker and the frame loop never use it at the same time.
class UserData {
    struct ConstructionKey {};

public:
    static constexpr int PAGE_COUNT = 3;
    static constexpr int HAMSTER_ID_MAX = 15;
    static constexpr int PURCHASE_PACK_MAX = 8;
    static constexpr int THANKS_LIST_MAX = 100;
    static constexpr int NADENADE_INTERVAL = 7200;  // seconds between two pettings
    static constexpr int FRIENDLY_POINT_MAX = 100;

    // Lifecycle
    static UserData* getInstance();
    // Frees the singleton; the next getInstance() builds it again from the store.
    static void destroyInstance();
    // Whether getInstance() has built the singleton (and not destroyInstance() dropped it).
    static bool hasInstance();
    void load();
    void resetAllUserData();
    void updateHamsterState();

    // Seeds
    int getFreeCoinNum() const;
    int getChargeCoinNum() const;
    void setFreeCoinNum(int value, bool save);
    void setChargeCoinNum(int value, bool save);
    void addFreeCoinNum(int delta, bool save);
    void addChargeCoinNum(int delta, bool save);

    // Cage pages and food
    int getExtentionPages() const;
    void setExtentionPages(int page);
    int getFoodItemNo(int page) const;
    void setFoodItemNo(int page, int itemNo);
    int getFoodStatus(int page) const;
    void setFoodStatus(int page, int seconds, bool save);
    void saveFoodStatus();
    bool isAnyFoodEmpty() const;
    int getFoodEmptyPage() const;
    bool isChangeNoonNight() const;
    void setChangeNoonNight(bool flag);
    bool isNight(std::time_t t) const;
    bool isNight() const;

    // Object mappings: the copy shares its records with the store.
    std::map<int, ObjectMappingData*> getObjectMappingData() const;
    // The records themselves, in position order, for walks that must not pay for a copy.
    const std::map<int, std::unique_ptr<ObjectMappingData>>& objectMappings() const {
        return objectMappings_;
    }
    ObjectMappingData* getObjectMappingData(int positionId) const;
    void saveObjectMappingData();
    int getEstablishObjectNum(int itemNo, const std::map<int, ObjectMappingData*>& mappings) const;

    // Thanks
    int getThanksHamsterDataCount() const;
    const ThanksHamsterData* getThanksHamsterData(int index) const;
    void addThanksHamsterData(int hamsterId, int itemNo, bool isNormalCoin, int coins, bool save);
    void obtainThanksCoin(int index, bool save);
    void removeThanksHamsterData(int index, bool save);
    void obtainAllThanksCoin();
    void clearThanksHamsterDataList();
    void saveThanksHamsterDataList();

    // Owned items
    int getPossessingItemNum(int itemNo) const;
    const PossessingItemData* getPossessingItemData(int itemNo) const;
    void addPossessingItemNum(int itemNo, int delta);
    void savePossessingItemData();

    // Owned hamsters
    const PossessingHamsterData* getPossessingHamsterData(int hamsterId) const;
    bool isHaveHamId(int hamsterId) const;
    void addPossessingHamsterData(int hamsterId);
    void addHaveHamId(int hamsterId);
    std::vector<int> getHaveHamIds() const;
    int getPossessingHamsterNum() const;
    int getHaveHamNum() const;
    // Tabs and line breaks become spaces; an empty name restores the default one.
    void setPossessingHamsterName(int hamsterId, const std::string& name);
    void addPossessingHamsterFriendlyPoint(int hamsterId, int delta, bool save);
    void savePossessingHamsterData();

    // Petting cooldown
    int restTimeNextNadenade(int hamsterId) const;
    bool canHamNadenade(int hamsterId) const;
    void doneHamNadenade(int hamsterId);
    void resetTimeHamNadenade(int hamsterId);

    // Coin-pack purchases
    int getBuyCount(int packNo) const;
    void addBuyCount(int packNo);

    // Photos. For a hamster without photos the record is an empty one the store does not keep.
    const HamsterCameraImgData* getHamsterCameraImgData(int hamsterId);
    void addCameraImg(int hamsterId, const std::string& path);
    void removeCameraImg(int hamsterId, const std::string& path);
    // Several photos of one hamster in one write of the record; their files go after it.
    void removeCameraImgs(int hamsterId, const std::vector<std::string>& paths);
    void saveHamsterCameraImgData();

    // Action collection
    bool getHamsterActionDataListStatus(int entryId) const;
    bool getHamsterActionDataListStatus(int hamsterId, int number) const;
    bool getHamsterActionDataListStatusNew(int entryId) const;
    bool getHamsterActionDataListStatusNew(int hamsterId, int number) const;
    bool getHamsterActionDataListStatusNewHam(int hamsterId) const;
    void setHamsterActionDataListStatus(int entryId, bool seen);
    void setHamsterActionDataListStatusNew(int entryId, bool flag);
    bool getHamsterActionDataListStatusNewMain() const;
    void setHamsterActionDataListStatusNewMain(bool flag);
    void saveHamsterActionDataListStatus();

    // Only getInstance() can name the key, so the singleton is the only instance.
    explicit UserData(ConstructionKey) {}
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

private:
    void loadScalars();
    void clearRecords();
    void loadObjectMappingData();
    void loadPossessingItemData();
    void loadPossessingHamsterData();
    void createFirstObjectMappingData();
    void createFirstPossessingItemData();
    void createFirstPossessingHamsterData();
    void sendNadenadeResetTracking();
    static bool isValidPage(int page);
    static bool isValidHamsterId(int hamsterId);

    std::map<int, std::unique_ptr<ObjectMappingData>> objectMappings_;
    std::vector<std::unique_ptr<ThanksHamsterData>> thanksList_;
    std::map<int, std::unique_ptr<PossessingItemData>> possessingItems_;
    std::map<int, std::unique_ptr<PossessingHamsterData>> possessingHamsters_;
    std::map<int, std::unique_ptr<HamsterCameraImgData>> cameraImgs_;
    std::map<int, std::unique_ptr<HamsterActionDataListStatus>> actionListStatus_;
    // Empty photo records handed out for hamsters without photos; never saved.
    std::map<int, std::unique_ptr<HamsterCameraImgData>> emptyCameraImgs_;

    bool changeNoonNight_ = false;
    int extentionPages_ = PAGE_FIRST;
    int freeCoin_ = 0;
    int chargeCoin_ = 0;
    bool newActionMain_ = false;
    int prevTimeHamsNadenade_[HAMSTER_ID_MAX + 1] = {};
    int buyCount_[PURCHASE_PACK_MAX + 1] = {};
    int foodItemNo_[PAGE_COUNT] = {};
    int foodStatus_[PAGE_COUNT] = {};
};
