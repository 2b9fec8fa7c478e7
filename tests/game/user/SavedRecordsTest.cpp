/*
 * Checks that saved records turn into text lines and back without loss, that lines too short for
 * their kind are refused, and that counts and photo lists keep their limits. A table pairs record
 * types with a parse-then-toString function, so one loop can drive types that share no base class.
 * The tests after it look at single fields and edge cases. Those that touch photo files or a
 * default name run on the game fixture, which supplies a writable directory and the hamster data.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/user/HamsterActionDataListStatus.h"
#include "game/user/HamsterCameraImgData.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/PossessingItemData.h"
#include "game/user/ThanksHamsterData.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// parse then toString for one record kind; "null" when parse rejects the line.
using Reencode = std::function<std::string(const std::string&)>;

// Record needs a static parse that returns an owning pointer, null for a bad line, and a toString.
// The lambda captures nothing, so the result can sit in a static table.
template <typename Record>
Reencode reencodeWith() {
    return [](const std::string& line) {
        std::unique_ptr<Record> record = Record::parse(line);
        return record ? record->toString() : std::string("null");
    };
}

// The round trip compares text exactly, so sampleLine must already be in the form toString writes.
// A flag given as 2 would come back as 1 and fail.
struct RecordKind {
    const char* name;
    Reencode reencode;
    const char* sampleLine;  // a full line of the kind, which must survive a round trip
};

// The separators differ by kind. The hamster line splits its fields at tabs, which lets the name
// "Po, the 2nd" keep its comma. The mapping line splits its fields at commas and uses the tab
// inside field 2, between action ids 5 and 7.
const RecordKind kRecordKinds[] = {
    {"ObjectMappingData", reencodeWith<ObjectMappingData>(), "3,12,5\t7,420"},
    {"ThanksHamsterData", reencodeWith<ThanksHamsterData>(), "5,12,1,27"},
    {"PossessingItemData", reencodeWith<PossessingItemData>(), "21,3"},
    {"PossessingHamsterData", reencodeWith<PossessingHamsterData>(), "5\tPo, the 2nd\t40"},
    {"HamsterCameraImgData", reencodeWith<HamsterCameraImgData>(), "5\t/w/5_a.png,/w/5_b.png"},
    {"HamsterActionDataListStatus", reencodeWith<HamsterActionDataListStatus>(), "9,1,0"},
};

TEST(SavedRecordsTest, EveryKindRoundTripsItsLineAndRejectsShortLines) {
    for (const RecordKind& kind : kRecordKinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.reencode(kind.sampleLine), kind.sampleLine);
        // One field is too few for each kind in the table, although a mapping or an action status
        // already accepts two.
        EXPECT_EQ(kind.reencode("7"), "null");
        EXPECT_EQ(kind.reencode(""), "null");
    }
}

TEST(SavedRecordsTest, MappingLineDecodesIntoItsFields) {
    const std::unique_ptr<ObjectMappingData> mapping = ObjectMappingData::parse("3,12,5\t7,420");
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->positionId, 3);
    EXPECT_EQ(mapping->itemNo, 12);
    EXPECT_EQ(mapping->actions, (std::vector<int>{5, 7}));
    EXPECT_EQ(mapping->timeLeft, 420);
}

TEST(SavedRecordsTest, MappingActionLists) {
    struct Case {
        const char* line;
        std::vector<int> actions;
        int timeLeft;
    };
    // In the last row "x" still counts as one entry, so the list holds a single 0 instead of being
    // empty, and "y" gives a time of 0.
    const Case cases[] = {
        {"3,12,-4\t7,60", {0, 7}, 60},  // negative ids read as 0
        {"3,12", {}, 0},                // no field 2: no actions at all
        {"3,12,x,y", {0}, 0},           // non-numbers read as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::unique_ptr<ObjectMappingData> mapping = ObjectMappingData::parse(c.line);
        ASSERT_NE(mapping, nullptr);
        EXPECT_EQ(mapping->actions, c.actions);
        EXPECT_EQ(mapping->timeLeft, c.timeLeft);
    }
}

TEST(SavedRecordsTest, MappingWithoutActionsIsNobodyVisiting) {
    std::unique_ptr<ObjectMappingData> mapping = ObjectMappingData::create(4, 0, {}, 0);
    // An empty action list is written as 0, which keeps the time in the fourth field.
    EXPECT_EQ(mapping->toString(), "4,0,0,0");

    mapping = ObjectMappingData::create(4, 12, {5, 7}, 420);
    // The visit ends but the object stays: item 12 remains at position 4, while the actions and
    // the time left go back to 0.
    mapping->resetActionNo();
    EXPECT_EQ(mapping->toString(), "4,12,0,0");
}

TEST(SavedRecordsTest, BooleanFieldsAreTrueForAnyNonZero) {
    // The flag 2 is read as true and written as 1, so the line comes back normalised, not copied.
    const std::unique_ptr<ThanksHamsterData> thanks = ThanksHamsterData::parse("5,12,2,27");
    ASSERT_NE(thanks, nullptr);
    EXPECT_TRUE(thanks->isNormalCoin);
    EXPECT_EQ(thanks->toString(), "5,12,1,27");

    // Two fields are enough here; the missing third one reads as false.
    const std::unique_ptr<HamsterActionDataListStatus> status =
        HamsterActionDataListStatus::parse("9,0");
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->seen);
    EXPECT_FALSE(status->isNew);
}

TEST(SavedRecordsTest, ItemCountNeverGoesBelowZero) {
    std::unique_ptr<PossessingItemData> item = PossessingItemData::create(21, 2);
    // 2 - 5 stops at 0 and the shortfall is forgotten, so adding 4 next gives 4 and not 1.
    item->addNum(-5);
    EXPECT_EQ(item->count, 0);
    item->addNum(4);
    EXPECT_EQ(item->count, 4);
}

TEST(SavedRecordsTest, PhotoRecordWithoutPhotosDecodesToNothing) {
    const std::unique_ptr<HamsterCameraImgData> record = HamsterCameraImgData::create(5);
    EXPECT_EQ(record->toString(), "5\t");
    // The line ends right after its tab, and parse refuses it. A record left without photos
    // therefore does not come back from storage.
    EXPECT_EQ(HamsterCameraImgData::parse(record->toString()), nullptr);
}

class SavedRecordsWithDataTest : public GameFixture {
protected:
    // The stream is a temporary, so the file is closed and on disk before the path is returned.
    // The name is appended without a separator, so writableDir() has to end in one.
    std::string makePhoto(const std::string& name) {
        const std::string path = writableDir() + name;
        std::ofstream(path) << "png";
        return path;
    }
};

TEST_F(SavedRecordsWithDataTest, RemovingPhotosDeletesTheirFiles) {
    std::unique_ptr<HamsterCameraImgData> record = HamsterCameraImgData::create(5);
    const std::string first = makePhoto("5_screenshot_a.png");
    record->addCameraImg(first);
    // A literal 0 selects the overload that takes an index; a path selects the one that takes a
    // string.
    record->removeCameraImg(0);
    EXPECT_EQ(record->getCameraImgNum(), 0);
    EXPECT_FALSE(fs::exists(first));

    const std::string a = makePhoto("5_a.png");
    const std::string b = makePhoto("5_b.png");
    const std::string c = makePhoto("5_c.png");
    for (const std::string& path : {a, b, c}) {
        record->addCameraImg(path);
    }
    record->removeCameraImg(b);
    record->removeCameraImg("/nowhere.png");  // unknown: nothing happens
    record->removeCameraImg(7);               // out of range: nothing happens
    // Taking out the middle photo keeps the order of the others.
    EXPECT_EQ(record->photos, (std::vector<std::string>{a, c}));
    EXPECT_FALSE(fs::exists(b));
    EXPECT_TRUE(fs::exists(a));

    fs::remove(c);  // a file already gone is no obstacle
    record->removeAllCameraImg();
    EXPECT_EQ(record->getCameraImgNum(), 0);
    EXPECT_FALSE(fs::exists(a));
}

TEST_F(SavedRecordsWithDataTest, NewHamsterHasTheDefaultNameOfItsMasterRow) {
    // create takes just the id and looks the name up in the master data, which is why this test
    // needs the fixture.
    const std::unique_ptr<PossessingHamsterData> hamster = PossessingHamsterData::create(10);
    EXPECT_EQ(hamster->toString(), "10\tHam10\t0");
}

}  // namespace
