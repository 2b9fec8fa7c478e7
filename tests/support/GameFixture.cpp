/*
 * Builds a small private game world for each test and puts the process-wide settings back
 * afterwards. SetUp notes the time zone and file paths, points them at a new temp directory, then
 * writes the master data and loads it. Row builders make tab-separated text, joinLines() turns
 * rows into a file's contents and writeDataFile() stores them; DataTable sees a change only after
 * reloadMasterData(). Player data and the settings store are process-wide objects dropped at both
 * ends, so neither passes from one test to the next.
 */
#include "support/GameFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/AppScreens.h"
#include "game/data/DataTable.h"
#include "game/user/UserData.h"

namespace {

namespace fs = std::filesystem;

// The comma goes before every value but the first: {1, 4} gives "1,4" and an empty list gives an
// empty text.
std::string joinInts(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(values[i]);
    }
    return text;
}

std::string joinColumns(const std::vector<std::string>& columns) {
    std::string row;
    for (size_t i = 0; i < columns.size(); ++i) {
        row += (i > 0 ? "\t" : "") + columns[i];
    }
    return row;
}

// Null removes the variable, which is not the same as setting it to an empty text. tzset() makes
// the C library take over the change.
void setTimeZone(const char* zone) {
    if (zone) {
        setenv("TZ", zone, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace

// Computed during static initialization; utcTime() uses no other static object, so the order among
// source files does not matter.
const std::time_t GameFixture::START_TIME = GameFixture::utcTime(2017, 1, 9, 10, 0, 0);

std::time_t GameFixture::utcTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so 2017 and month 1 become 117 and 0.
    // timegm() reads the fields as UTC whatever TZ says, where mktime() would use the local zone.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return timegm(&fields);
}

std::string GameFixture::actionRow(const ActionRow& row) {
    // The order is the file's column layout, so an added or dropped value shifts all that follow.
    // Action 101 of the default set puts 0, 25, 100 and 0 into columns 13 to 16: gold flag, coins,
    // probability and friendliness needed.
    return joinColumns({"0",
                        std::to_string(row.id),
                        "ham.png",
                        "0.1",
                        "0",
                        "0",
                        "0",
                        "0",
                        "0",
                        "0",
                        "1",
                        "0",
                        row.goldSeeds ? "1" : "0",
                        std::to_string(row.thanksCoins),
                        std::to_string(row.probability),
                        std::to_string(row.friendlyNeeded),
                        "-",
                        std::to_string(row.priorityGroup),
                        "0",
                        joinInts(row.hamsters),
                        "0",
                        "0",
                        "0",
                        "0",
                        "0"});
}

std::string GameFixture::hamsterRow(int id, const std::string& name) {
    return joinColumns({std::to_string(id), std::to_string(id), "icon.png", "ham.png", "0.1",
                        "kind", name, "calm", "seeds", "small", "0", "1", "-"});
}

std::string GameFixture::positionRow(int id, int placementKind, int page) {
    // Callers count pages from 0 and the file from 1, so page 0 is written as 1.
    return joinColumns({"0", std::to_string(id), std::to_string(placementKind),
                        std::to_string(page + 1), "100", "200", "0", "0"});
}

std::string GameFixture::foodRow(int itemNo, int minutes) {
    return joinColumns({"0", std::to_string(itemNo), std::to_string(minutes)});
}

std::string GameFixture::actionTableRow(int foodItemNo, int objectItemNo,
                                        const std::vector<int>& actions) {
    return joinColumns(
        {std::to_string(foodItemNo), std::to_string(objectItemNo), joinInts(actions)});
}

std::string GameFixture::actionListRow(int entryId, int hamsterId, int number) {
    return joinColumns({"0", std::to_string(entryId), std::to_string(hamsterId),
                        std::to_string(number), "seen.png", "unseen.png", "text"});
}

std::string GameFixture::joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The last line gets its line break too, so more rows can be appended directly.
        text += line + "\n";
    }
    return text;
}

void GameFixture::SetUp() {
    // The screens reach each other through the navigator, as after the program's start.
    AppScreens::registerAll();
    std::string pattern = (fs::temp_directory_path() / "hamcage-test-XXXXXX").string();
    // mkdtemp() replaces the X letters in place with a unique ending, so tests running side by
    // side do not share a directory.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    tempDir_ = pattern;
    resourceRoot_ = tempDir_ + "/res";
    writableDir_ = tempDir_ + "/writable/";
    // writeDataFile() creates no folders, so this one has to exist before the master data is
    // written.
    fs::create_directories(resourceRoot_ + "/ja/res/Data");
    fs::create_directories(writableDir_);

    const char* zone = std::getenv("TZ");
    // The flag keeps an unset TZ apart from an empty one. The text is copied now because the
    // pointer from getenv() may not survive the setenv() below.
    hadTimeZone_ = zone != nullptr;
    savedTimeZone_ = zone ? zone : "";
    setTimeZone("UTC");
    engine::Clock::setFixed(START_TIME);
    srand48(RANDOM_SEED);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    savedResourceRoot_ = files->getResourceRoot();
    savedSearchPaths_ = files->getSearchPaths();
    savedWritablePath_ = files->getWritablePath();
    files->setResourceRoot(resourceRoot_);
    files->setSearchPaths({});
    files->setWritablePath(writableDir_);
    // Dropped after the paths are changed, so that instances made from here on meet the temp
    // directories.
    engine::SettingsStore::resetInstance();
    UserData::destroyInstance();

    writeDefaultMasterData();
    reloadMasterData();
}

void GameFixture::TearDown() {
    // Both go while the writable path still points into the temp directory; the paths are put back
    // only after that.
    UserData::destroyInstance();
    engine::SettingsStore::resetInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(savedResourceRoot_);
    files->setSearchPaths(savedSearchPaths_);
    files->setWritablePath(savedWritablePath_);
    // Leave no trace of the tiny data set for tests that use the real assets.
    DataTable::getInstance()->load();

    engine::Clock::useSystemTime();
    setTimeZone(hadTimeZone_ ? savedTimeZone_.c_str() : nullptr);
    std::error_code ignored;
    // The error code overload keeps a failed clean-up from throwing out of TearDown.
    fs::remove_all(tempDir_, ignored);
}

void GameFixture::writeDataFile(const std::string& name, const std::string& contents) const {
    std::ofstream out(resourceRoot_ + "/ja/res/Data/" + name, std::ios::binary | std::ios::trunc);
    out << contents;
}

void GameFixture::reloadMasterData() const { DataTable::getInstance()->load(); }

// Nothing is built here; the next user() call does it. References taken from the old object are
// invalid from now on.
void GameFixture::rebuildUserData() const { UserData::destroyInstance(); }

UserData* GameFixture::user() const { return UserData::getInstance(); }

engine::SettingsStore* GameFixture::settings() const {
    return engine::SettingsStore::getInstance();
}

void GameFixture::writeDefaultMasterData() const {
    std::vector<std::string> hamsters;
    for (int id = 1; id <= 15; ++id) {
        hamsters.push_back(hamsterRow(id, "Ham" + std::to_string(id)));
    }
    writeDataFile("hamster_data_list.txt", joinLines(hamsters));
    writeDataFile("food_data.txt", joinLines({foodRow(21, 60), foodRow(22, 30)}));
    // Pages are given from 0 here, so position 6 on page 2 is written with page 3.
    writeDataFile("object_pos_data.txt",
                  joinLines({positionRow(1, 0, 0), positionRow(2, 1, 0), positionRow(3, 2, 0),
                             positionRow(4, 0, 1), positionRow(5, 1, 1), positionRow(6, 1, 2)}));
    // The braces follow the field order of ActionRow: id, hamsters, coins, gold, probability,
    // friendliness needed, group. A new field in the middle would shift these values.
    writeDataFile("action_data_list.txt", joinLines({actionRow({101, {5}, 25, false, 100, 0, 1}),
                                                     actionRow({102, {10}, 5, true, 100, 0, 1})}));
    // Both tables answer the same pair, food 21 at item 12, so the action offered, 101 or 102,
    // shows which table was used.
    writeDataFile("action_table_noon.txt", joinLines({actionTableRow(21, 12, {101})}));
    writeDataFile("action_table_night.txt", joinLines({actionTableRow(21, 12, {102})}));
    writeDataFile(
        "hamster_action_list_data_list.txt",
        joinLines({actionListRow(1, 5, 1), actionListRow(2, 5, 2), actionListRow(3, 10, 1)}));
    // This file separates its values with commas, unlike the tab-separated rows above, so it is
    // written without the row helpers.
    writeDataFile("possessing_item_data.txt", "21,3\n12,1\n");
}
