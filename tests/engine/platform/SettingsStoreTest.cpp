#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "TempDir.h"
#include "engine/base/Log.h"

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
    a.intValue = 5;
    SettingsStore::Entry b;
    b.key = "b";
    b.type = SettingsStore::Type::STRING;
    b.textValue = "x";
    ASSERT_TRUE(store.writeEntries({a, b}));
    EXPECT_EQ(store.getIntegerForKey("a"), 5);
    EXPECT_EQ(store.getStringForKey("b"), "x");
    EXPECT_EQ(store.getIntegerForKey("kept"), 1);
}

// What a group writes reaches the file at its end, in one piece: another connection sees none
// of it before and all of it after; an inner group only joins the outer one.
TEST_F(SettingsStoreTest, AGroupReachesTheFileWholeAtItsEnd) {
    SettingsStore store(storePath());
    SettingsStore reader(storePath());
    store.setIntegerForKey("seeds", 100);
    {
        SettingsStore::Group outer(&store);
        store.setIntegerForKey("seeds", 40);
        {
            SettingsStore::Group inner(&store);
            store.setStringForKey("items", "22,3");
        }
        EXPECT_TRUE(store.isInGroup());
        EXPECT_EQ(store.getIntegerForKey("seeds"), 40);
        EXPECT_EQ(reader.getIntegerForKey("seeds"), 100);
        EXPECT_FALSE(reader.hasKey("items"));
    }
    EXPECT_FALSE(store.isInGroup());
    EXPECT_EQ(reader.getIntegerForKey("seeds"), 40);
    EXPECT_EQ(reader.getStringForKey("items"), "22,3");
    EXPECT_FALSE(store.endGroup());
}

// A process killed while it writes pairs of keys in groups leaves every pair whole.
TEST_F(SettingsStoreTest, AKillNeverSplitsAGroup) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SettingsStore store(storePath());
        for (int round = 0;; ++round) {
            {
                SettingsStore::Group group(&store);
                store.setIntegerForKey("paid", round);
                store.setIntegerForKey("received", round);
            }
            if (round == 50) {
                const char byte = 1;
                (void)!write(ready[1], &byte, 1);
            }
        }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    usleep(20000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    SettingsStore store(storePath());
    ASSERT_TRUE(store.isOpen());
    EXPECT_GE(store.getIntegerForKey("paid", -1), 50);
    EXPECT_EQ(store.getIntegerForKey("paid", -1), store.getIntegerForKey("received", -2));
}

TEST_F(SettingsStoreTest, AFileThatIsNotAStoreIsMovedAsideAndAFreshOneUsed) {
    const std::string garbage(4096, 'x');
    { std::ofstream(storePath(), std::ios::binary) << garbage; }
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    {
        SettingsStore store(storePath());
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
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SettingsStore store(storePath());
        for (int round = 0;; ++round) {
            for (int k = 0; k < kKeys; ++k) {
                const std::string key = "key" + std::to_string(k);
                store.setStringForKey(key.c_str(),
                                      "value-" + std::to_string(round) + "-" + std::string(200, 'v'));
                store.setIntegerForKey(("n" + std::to_string(k)).c_str(), round);
            }
            if (round == 50) {
                const char byte = 1;
                (void)!write(ready[1], &byte, 1);
            }
        }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    usleep(20000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    SettingsStore store(storePath());
    ASSERT_TRUE(store.isOpen());
    for (int k = 0; k < kKeys; ++k) {
        const std::string key = "key" + std::to_string(k);
        const std::string value = store.getStringForKey(key.c_str(), "absent");
        ASSERT_EQ(value.rfind("value-", 0), 0u) << key << " holds " << value;
        const int round = std::atoi(value.c_str() + 6);
        EXPECT_GE(round, 50);
        EXPECT_EQ(value, "value-" + std::to_string(round) + "-" + std::string(200, 'v'));
        EXPECT_GE(store.getIntegerForKey(("n" + std::to_string(k)).c_str(), -1), 50);
    }
}

}  // namespace
