/*
 * Makes the settings store fail for real by locking its SQLite file from a second connection, then
 * checks what the player sees. SaveFailureNotice is installed for each test and turns the refused
 * write into a popup request, which needs frames to reach the screen. The old values must survive
 * the failure.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "engine/platform/SettingsStore.h"
#include "game/app/SaveFailureNotice.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupTestSupport.h"
#include "game/user/UserDataKeys.h"
#include "support/ShellFixture.h"

namespace {

class SaveFailureNoticeTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        writeMessages("\"popup_save_failed\" = \"Not saved.\";\n");
        SaveFailureNotice::install();
        runEmptyScene();
    }
    // The notice is uninstalled before the base fixture takes down what it was installed on.
    void TearDown() override {
        SaveFailureNotice::uninstall();
        ShellFixture::TearDown();
    }
};

// While playing, a write the store refuses (here another connection holds the file) shows
// the standard message popup once, and the store keeps what it had.
TEST_F(SaveFailureNoticeTest, AWriteThatFailsWhilePlayingIsShownOnScreenOnce) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // This write succeeds and gives the value that has to survive.
    store->setIntegerForKey(UserDataKeys::NORMAL_COIN, 300);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->filePath().c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    // Two refused writes, one changing a key and one adding a key, must together give a single
    // notice.
    store->setIntegerForKey(UserDataKeys::NORMAL_COIN, 250);
    store->setIntegerForKey(UserDataKeys::GOLD_COIN, 4);
    driver().runFrames(3);
    // The lock is released before the assertions, since a failing ASSERT leaves the test at once
    // and would skip the cleanup.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ModalLayer* popup = PopupManager::getInstance()->getPopup(POPUP_MESSAGE);
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> texts = popuptest::texts(popup);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not saved."), texts.end());
    // Two writes were refused, but only one log line is expected.
    EXPECT_EQ(std::count_if(logLines().begin(), logLines().end(),
                            [](const std::string& line) {
                                return line.find("SettingsStore: cannot write") !=
                                       std::string::npos;
                            }),
              1);
    EXPECT_EQ(store->getIntegerForKey(UserDataKeys::NORMAL_COIN), 300);
    EXPECT_FALSE(store->hasKey(UserDataKeys::GOLD_COIN));
}

}  // namespace
