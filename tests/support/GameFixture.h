#pragma once

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class UserData;
namespace engine {
class SettingsStore;
}

// A test with its own world: a temp resource root holding a tiny master data set, a temp
// writable directory with a fresh settings store, fresh DataTable and UserData, the clock fixed
// at START_TIME, TZ set to UTC and lrand48 seeded. Everything is put back in TearDown.
//
// The master data set: hamsters 1-15 named "Ham<id>"; food 21 (60 minutes) and 22 (30 minutes);
// positions 1 (bowl), 2, 3 on page 0, 4 (bowl), 5 on page 1, 6 on page 2; actions 101 (hamster
// 5, 25 free seeds) and 102 (hamster 10, 5 gold seeds), both always chosen, in group 1; the noon
// table offers 101 for food 21 at item 12, the night table 102; action-list entries 1 and 2 of
// hamster 5 and 3 of hamster 10; the starting inventory is 3 of item 21 and 1 of item 12.
class GameFixture : public ::testing::Test {
public:
    // 2017-01-09 10:00:00 UTC, a Monday morning.
    static const std::time_t START_TIME;
    static constexpr long RANDOM_SEED = 12345;

    // Unix seconds of a UTC calendar time.
    static std::time_t utcTime(int year, int month, int day, int hour = 0, int minute = 0,
                               int second = 0);

    // Tab-separated master-data rows in the files' column layout.
    struct ActionRow {
        int id = 0;
        std::vector<int> hamsters;
        int thanksCoins = 0;
        bool goldSeeds = false;
        int probability = 100;
        int friendlyNeeded = 0;
        int priorityGroup = 1;
    };
    static std::string actionRow(const ActionRow& row);
    static std::string hamsterRow(int id, const std::string& name);
    static std::string positionRow(int id, int placementKind, int page);  // page 0-based
    static std::string foodRow(int itemNo, int minutes);
    static std::string actionTableRow(int foodItemNo, int objectItemNo,
                                      const std::vector<int>& actions);
    static std::string actionListRow(int entryId, int hamsterId, int number);
    static std::string joinLines(const std::vector<std::string>& lines);

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "Data/<name>" of the master data (or the starting inventory); reloadMasterData()
    // makes DataTable read it.
    void writeDataFile(const std::string& name, const std::string& contents) const;
    void reloadMasterData() const;
    // Frees UserData so that the next user() builds it again from the store.
    void rebuildUserData() const;

    UserData* user() const;
    engine::SettingsStore* settings() const;
    const std::string& writableDir() const { return writableDir_; }

private:
    void writeDefaultMasterData() const;

    std::string tempDir_;
    std::string resourceRoot_;
    std::string writableDir_;

    std::string savedResourceRoot_;
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritablePath_;
    bool hadTimeZone_ = false;
    std::string savedTimeZone_;
};
