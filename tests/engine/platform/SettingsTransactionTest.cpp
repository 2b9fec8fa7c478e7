/*
 * Checks, on a real SQLite file in a temporary directory, how writes made inside a transaction
 * stay apart from the file until they are committed. The tests write through one shared store and
 * read back in two ways: through that store, which shows the pending state, and through a second
 * store opened on the same path, which shows what was committed. Callbacks set up before each test
 * count commits and failed writes, so a test can tell one commit from several and one failure
 * report from two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"

using engine::SettingsStore;
using engine::SettingsTransaction;
using enginetest::TempDir;

namespace {

class SettingsTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = std::make_unique<SettingsStore>(dir_.file("settings.sqlite"));
        store_->setCommitObserver([this] { ++commits_; });
        store_->setWriteFailureHandler([this] { ++failures_; });
    }
    // Flushes first, so that the size measured, which the tests use as the growth limit, covers
    // what has been written so far.
    long long fileBytes() {
        store_->flush();
        return static_cast<long long>(std::filesystem::file_size(dir_.file("settings.sqlite")));
    }
    // What another connection (another process) finds in the file.
    int onFile(const char* key) {
        // A fresh store for each call reads the file and not the pending writes of store_. A
        // missing key comes back as -1, a value no test stores.
        SettingsStore other(dir_.file("settings.sqlite"));
        return other.getIntegerForKey(key, -1);
    }

    // Declared before store_, so it is destroyed after it: the store is gone before its directory.
    TempDir dir_;
    std::unique_ptr<SettingsStore> store_;
    int commits_ = 0;
    int failures_ = 0;
};

TEST_F(SettingsTransactionTest, AnActionReachesTheFileInOneCommitWhenItsOutermostScopeEnds) {
    store_->setIntegerForKey("seeds", 100);
    // Drops what the starting write counted, so the 1 expected below belongs to the action alone.
    commits_ = 0;
    {
        SettingsTransaction action(store_.get());
        store_->setIntegerForKey("seeds", 40);
        store_->setStringForKey("items", "3,2");
        {
            SettingsTransaction inner(store_.get());
            store_->setIntegerForKey("seeds", 30);
            store_->deleteValueForKey("old");
        }
        // The action reads its own writes; the file still holds the state before it.
        EXPECT_EQ(store_->getIntegerForKey("seeds"), 30);
        EXPECT_EQ(store_->getStringForKey("items"), "3,2");
        EXPECT_EQ(onFile("seeds"), 100);
        EXPECT_EQ(commits_, 0);
        EXPECT_TRUE(store_->isInTransaction());
    }
    EXPECT_FALSE(store_->isInTransaction());
    // Two scopes and four changes, yet one commit: the end of the inner scope adds none.
    EXPECT_EQ(commits_, 1);
    EXPECT_EQ(onFile("seeds"), 30);
    SettingsStore other(dir_.file("settings.sqlite"));
    EXPECT_EQ(other.getStringForKey("items"), "3,2");
}

TEST_F(SettingsTransactionTest, ADeletionInsideAnActionHidesTheKeyAndRemovesItAtCommit) {
    store_->setIntegerForKey("old", 5);
    SettingsTransaction action(store_.get());
    store_->deleteValueForKey("old");
    EXPECT_FALSE(store_->hasKey("old"));
    EXPECT_EQ(store_->allEntries().size(), 0u);
    EXPECT_EQ(onFile("old"), 5);
    ASSERT_TRUE(action.commit());
    EXPECT_EQ(onFile("old"), -1);
}

TEST_F(SettingsTransactionTest, AFailedCommitWritesNothingOfTheActionAndCallsTheHandlerOnce) {
    store_->setIntegerForKey("seeds", 100);
    store_->setStringForKey("items", "1");
    // The file may not grow, and the action needs several new pages.
    ASSERT_TRUE(store_->setSizeLimit(fileBytes()));
    engine::setLogSink([](const std::string&) {});
    bool committed = true;
    {
        SettingsTransaction action(store_.get());
        store_->setIntegerForKey("seeds", 0);
        store_->setStringForKey("items", std::string(64 * 1024, 'x'));
        committed = action.commit();
        EXPECT_FALSE(action.commit());  // asked again, the same answer
    }
    engine::setLogSink({});
    EXPECT_FALSE(committed);
    // Still 1 after the second commit() and the end of the scope, so neither reports the failure
    // again.
    EXPECT_EQ(failures_, 1);
    EXPECT_EQ(store_->getIntegerForKey("seeds"), 100);
    EXPECT_EQ(store_->getStringForKey("items"), "1");
    EXPECT_EQ(onFile("seeds"), 100);
}

TEST_F(SettingsTransactionTest, AFailedSingleWriteCallsTheHandlerToo) {
    ASSERT_TRUE(store_->setSizeLimit(fileBytes()));
    engine::setLogSink([](const std::string&) {});
    store_->setStringForKey("big", std::string(64 * 1024, 'x'));
    engine::setLogSink({});
    EXPECT_EQ(failures_, 1);
    EXPECT_FALSE(store_->hasKey("big"));
}

TEST_F(SettingsTransactionTest, AnotherThreadNeitherSeesNorJoinsTheAction) {
    store_->setIntegerForKey("seeds", 1);
    SettingsTransaction action(store_.get());
    store_->setIntegerForKey("seeds", 2);
    // Starts at a value that is neither the committed 1 nor the pending 2.
    int seen = 0;
    std::thread other([&] {
        seen = store_->getIntegerForKey("seeds");
        store_->setIntegerForKey("config", 7);  // its own commit, outside the action
    });
    // The join must come before seen is read, since the other thread writes it without a lock.
    other.join();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(onFile("config"), 7);
    EXPECT_EQ(onFile("seeds"), 1);
    ASSERT_TRUE(action.commit());
    EXPECT_EQ(onFile("seeds"), 2);
}

}  // namespace
