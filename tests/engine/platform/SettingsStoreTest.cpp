/*
 * Tests the SQLite-backed settings store on real files in a temporary folder. The first fixture
 * covers typed reads and writes, reopening, a file that is no database, and a process killed while
 * writing. The second writes long rows, breaks one page of the file and checks what is salvaged.
 * Inner blocks matter throughout: a store must be closed before its file is opened again or read
 * as bytes. The log sink is shared by the whole process, so tests that set one take it off again.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"

using engine::SettingsStore;
using enginetest::TempDir;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    std::string storePath() const { return dir_.file("settings.sqlite"); }
    TempDir dir_;
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefaults) {
    SettingsStore store(storePath());
    EXPECT_EQ(store.getIntegerForKey("missing", 7), 7);
    EXPECT_TRUE(store.getBoolForKey("missing", true));
    EXPECT_EQ(store.getStringForKey("missing", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(store.getFloatForKey("missing", 1.5f), 1.5f);
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("missing", 2.25), 2.25);
    EXPECT_FALSE(store.hasKey("missing"));
}

TEST_F(SettingsStoreTest, ValuesKeepTheirTypeAcrossReopening) {
    {
        SettingsStore store(storePath());
        store.setIntegerForKey("coins", -42);
        store.setBoolForKey("night", true);
        // The text is 16 bytes long, and length 17 takes in the literal's closing null, so the
        // value must come back whole even with a null byte in it.
        store.setStringForKey("line", std::string("3,12,5\t7,420\n\xe3\x81\x82", 17));
        store.setFloatForKey("ratio", 0.25f);
        store.setDoubleForKey("precise", 1.0 / 3.0);
        store.setIntegerForKey("coins", 9);  // overwrite keeps one row
        store.flush();
    }
    SettingsStore store(storePath());
    EXPECT_EQ(store.getIntegerForKey("coins"), 9);
    EXPECT_TRUE(store.getBoolForKey("night"));
    EXPECT_EQ(store.getStringForKey("line"), std::string("3,12,5\t7,420\n\xe3\x81\x82", 17));
    EXPECT_FLOAT_EQ(store.getFloatForKey("ratio"), 0.25f);
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("precise"), 1.0 / 3.0);

    // Entries come sorted by key: coins, line, night, precise, ratio. Six writes leave five of
    // them, because coins was written twice.
    const std::vector<SettingsStore::Entry> entries = store.allEntries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].key, "coins");
    EXPECT_EQ(entries[0].type, SettingsStore::Type::INT);
    EXPECT_EQ(entries[2].key, "night");
    EXPECT_EQ(entries[2].type, SettingsStore::Type::BOOL);
}

TEST_F(SettingsStoreTest, ReadsOfAnotherTypeConvertLeniently) {
    SettingsStore store(storePath());
    store.setStringForKey("last_get_time", "1483920000");
    store.setStringForKey("word", "abc");
    store.setIntegerForKey("number", 12);
    EXPECT_EQ(store.getIntegerForKey("last_get_time"), 1483920000);
    // The default is for absent keys only. A text that is present but holds no number reads as 0,
    // not as 5.
    EXPECT_EQ(store.getIntegerForKey("word", 5), 0);
    EXPECT_EQ(store.getStringForKey("number"), "12");
    EXPECT_TRUE(store.getBoolForKey("number"));
}

TEST_F(SettingsStoreTest, WriteEntriesIsAllOrNothing) {
    SettingsStore store(storePath());
    store.setIntegerForKey("kept", 1);
    SettingsStore::Entry a;
    a.key = "a";
    a.type = SettingsStore::Type::INT;
    // The type decides which field carries the value: intValue here, textValue for the string
    // below.
    a.intValue = 5;
    SettingsStore::Entry b;
    b.key = "b";
    b.type = SettingsStore::Type::STRING;
    b.textValue = "x";
    ASSERT_TRUE(store.writeEntries({a, b}));
    EXPECT_EQ(store.getIntegerForKey("a"), 5);
    EXPECT_EQ(store.getStringForKey("b"), "x");
    // A batch adds to the store and does not replace it: a key that is not in the batch keeps its
    // value.
    EXPECT_EQ(store.getIntegerForKey("kept"), 1);
}

TEST_F(SettingsStoreTest, AFileThatIsNotAStoreIsMovedAsideAndAFreshOneUsed) {
    const std::string garbage(4096, 'x');
    { std::ofstream(storePath(), std::ios::binary) << garbage; }
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    {
        SettingsStore store(storePath());
        // Taken off before the checks, since a failing ASSERT returns from the test at once and
        // would leave a sink that refers to a dead local vector.
        engine::setLogSink({});
        ASSERT_TRUE(store.isOpen());
        EXPECT_EQ(store.getIntegerForKey("coins", 3), 3);
        store.setIntegerForKey("coins", 4);
        EXPECT_EQ(store.getIntegerForKey("coins"), 4);
    }
    engine::setLogSink({});

    std::string aside;
    for (const auto& item : std::filesystem::directory_iterator(dir_.path())) {
        const std::string name = item.path().filename().string();
        // The store's companion files share the prefix, so names with -wal or -shm are passed over
        // to find the main file.
        if (name.find("settings.sqlite.broken-") == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            aside = item.path().string();
        }
    }
    ASSERT_FALSE(aside.empty()) << "the unreadable file was not kept";
    std::ifstream kept(aside, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(contents, garbage);
    bool logged = false;
    for (const std::string& line : lines) {
        logged = logged || line.find("moved to") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// A process killed in the middle of a stream of writes leaves a store that opens, in which every
// key holds a value that was written to it.
TEST_F(SettingsStoreTest, SurvivesAKillDuringAStreamOfWrites) {
    constexpr int kKeys = 8;
    // The child reports through this pipe that round 50 is complete, so the parent kills it only
    // when every key is known to hold round 50 or later.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // Opened after the fork, because a SQLite connection must not be carried into a child
        // process.
        SettingsStore store(storePath());
        // Never ends by itself; only the parent's SIGKILL stops it, so the child never gets back
        // into the test runner.
        for (int round = 0;; ++round) {
            for (int k = 0; k < kKeys; ++k) {
                const std::string key = "key" + std::to_string(k);
                store.setStringForKey(
                    key.c_str(), "value-" + std::to_string(round) + "-" + std::string(200, 'v'));
                store.setIntegerForKey(("n" + std::to_string(k)).c_str(), round);
            }
            if (round == 50) {
                const char byte = 1;
                (void)!write(ready[1], &byte, 1);
            }
        }
    }
    // With the parent's copy of the write end closed, the read below returns 0 if the child dies
    // early, where it would otherwise block forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // Lets the child write on for a while, so the kill is likely to land in the middle of a write.
    usleep(20000);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and with it its hold on the file, before the store is
    // opened here.
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    SettingsStore store(storePath());
    ASSERT_TRUE(store.isOpen());
    for (int k = 0; k < kKeys; ++k) {
        const std::string key = "key" + std::to_string(k);
        const std::string value = store.getStringForKey(key.c_str(), "absent");
        ASSERT_EQ(value.rfind("value-", 0), 0u) << key << " holds " << value;
        // Skips the 6 characters of "value-"; atoi stops at the next dash, so "value-57-vvv" gives
        // 57.
        const int round = std::atoi(value.c_str() + 6);
        EXPECT_GE(round, 50);
        // Rebuilds the whole value from its round number, so a half-written one or a mix of two
        // rounds would not match.
        EXPECT_EQ(value, "value-" + std::to_string(round) + "-" + std::string(200, 'v'));
        // Only a lower bound: the number and the text of a key are separate writes, and the kill
        // may fall between them.
        EXPECT_GE(store.getIntegerForKey(("n" + std::to_string(k)).c_str(), -1), 50);
    }
}

}  // namespace

namespace {

// A store whose rows are long enough that a page holds only a few, each value marked so that
// the test can find the page it lies on.
class DamagedStoreTest : public ::testing::Test {
protected:
    static constexpr int kKeys = 40;
    // Must equal the page size of the store's file, as the damage is placed by multiples of it.
    // With values of over 1000 bytes, a page holds four rows at most.
    static constexpr long kPageSize = 4096;

    std::string storePath() const { return dir_.file("settings.sqlite"); }
    static std::string keyOf(int i) { return "key" + std::to_string(i); }
    static std::string valueOf(int i) {
        // The closing marks keep keys apart: "<<key2>>" is not found inside "<<key20>>". The
        // filler letter repeats after 26 keys, so key 27 gets 'b' as key 1 does.
        return "<<" + keyOf(i) + ">>" + std::string(1000, static_cast<char>('a' + i % 26));
    }

    void writeStore() {
        SettingsStore store(storePath());
        for (int i = 0; i < kKeys; ++i) {
            store.setStringForKey(keyOf(i).c_str(), valueOf(i));
        }
    }  // the last connection folds the log into the file

    std::string readFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    // Breaks the header of the page that holds key `victim`'s row; the keys of every row on
    // that page.
    std::set<std::string> damagePageOf(int victim) {
        // Reads the main file only, so writeStore must have closed its store before; rows still in
        // the log would not be found.
        std::string bytes = readFile(storePath());
        const size_t at = bytes.find("<<" + keyOf(victim) + ">>");
        EXPECT_NE(at, std::string::npos);
        // Whole division gives the page: an offset of 10000 lies on page 2, which starts at 8192.
        const size_t page = at / kPageSize;
        std::set<std::string> onPage;
        const std::string pageBytes = bytes.substr(page * kPageSize, kPageSize);
        for (int i = 0; i < kKeys; ++i) {
            if (pageBytes.find("<<" + keyOf(i) + ">>") != std::string::npos) {
                onPage.insert(keyOf(i));
            }
        }
        // The first byte of a SQLite table page tells its kind, so with a value that names none
        // the whole page becomes unreadable, although its rows are still there.
        bytes[page * kPageSize] = '\x42';  // no kind of page
        std::ofstream(storePath(), std::ios::binary | std::ios::trunc) << bytes;
        return onPage;
    }

    TempDir dir_;
};

TEST_F(DamagedStoreTest, ADamagedPageIsSalvagedIntoAFreshStoreLosingOnlyItsRows) {
    writeStore();
    const std::set<std::string> lost = damagePageOf(kKeys / 2);
    // The log check further down reads the first element of this set, so it must not be empty.
    ASSERT_FALSE(lost.empty());
    ASSERT_LT(lost.size(), 6u);
    // Taken before the store is opened, to show later that the file moved aside is the damaged
    // one, byte for byte.
    const std::string damaged = readFile(storePath());

    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    {
        SettingsStore store(storePath());
        engine::setLogSink({});
        ASSERT_TRUE(store.isOpen());
        ASSERT_TRUE(store.salvageReport().has_value());
        const SettingsStore::SalvageReport& report = *store.salvageReport();
        // Compared as sets, so the order of the reported keys does not matter.
        EXPECT_EQ(std::set<std::string>(report.lostKeys.begin(), report.lostKeys.end()), lost);
        // If the page held 3 rows, 37 of the 40 keys must be kept.
        EXPECT_EQ(report.keptKeys, kKeys - static_cast<int>(lost.size()));
        EXPECT_FALSE(report.unnamedLost);
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = keyOf(i);
            EXPECT_EQ(store.getStringForKey(key.c_str(), "absent"),
                      lost.count(key) ? "absent" : valueOf(i))
                << key;
        }
        EXPECT_EQ(readFile(report.asidePath), damaged);
        // The fresh store takes writes as any other.
        store.setIntegerForKey("after", 1);
        EXPECT_EQ(store.getIntegerForKey("after"), 1);
    }
    engine::setLogSink({});
    bool named = false;
    for (const std::string& line : lines) {
        // One line must hold both the word and a lost key, so two unrelated lines cannot satisfy
        // the check together.
        named = named || (line.find("salvaged") != std::string::npos &&
                          line.find(*lost.begin()) != std::string::npos);
    }
    EXPECT_TRUE(named) << "the log does not name what was lost";

    // Opened again, the salvaged store is whole: no second salvage.
    SettingsStore again(storePath());
    EXPECT_FALSE(again.salvageReport().has_value());
    EXPECT_EQ(again.getIntegerForKey("after"), 1);
}

TEST_F(DamagedStoreTest, AnIntactStoreIsNotSalvaged) {
    writeStore();
    SettingsStore store(storePath());
    EXPECT_FALSE(store.salvageReport().has_value());
    EXPECT_EQ(store.getStringForKey(keyOf(3).c_str()), valueOf(3));
}

TEST_F(DamagedStoreTest, ReadingAStoreFileWholeRefusesDamagedAndTruncatedFiles) {
    writeStore();
    std::vector<SettingsStore::Entry> entries;
    std::string error;
    ASSERT_TRUE(SettingsStore::readStoreFile(storePath(), entries, error)) << error;
    EXPECT_EQ(entries.size(), static_cast<size_t>(kKeys));

    const std::string whole = readFile(storePath());
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string damaged = whole;
    // Dividing and multiplying again rounds the offset down to the start of its page.
    damaged[damaged.find("<<key20>>") / kPageSize * kPageSize] = '\x42';
    const Case cases[] = {
        {"damaged page", damaged},
        {"truncated", whole.substr(0, whole.size() / 2)},
    };
    for (const Case& c : cases) {
        std::ofstream(storePath(), std::ios::binary | std::ios::trunc) << c.bytes;
        error.clear();
        EXPECT_FALSE(SettingsStore::readStoreFile(storePath(), entries, error)) << c.name;
        // The list still holds the 40 entries of the good read when the first case runs, so a
        // refusal has to empty it.
        EXPECT_TRUE(entries.empty()) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // Reading must leave the file as it is, unlike opening a store on it, which would move it
        // aside.
        EXPECT_EQ(readFile(storePath()), c.bytes) << c.name << ": the file was changed";
    }
    error.clear();
    EXPECT_FALSE(SettingsStore::readStoreFile(dir_.file("missing.sqlite"), entries, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    // SQLite creates a missing file by default when it opens one; a mere read must not leave one
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir_.file("missing.sqlite")));
}

}  // namespace
