/*
 * Plays one failed and one successful time request through the popups, against a local HTTP server
 * that stands in for the time service. The server's handler blocks until the test grants an
 * answer, so the test can look at the checking popup before the result arrives. The first answer
 * is an error and leads to the error popup, whose button sends the second request.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/LocalHttpServer.h"
#include "game/app/LoadingScene.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupTestSupport.h"
#include "game/util/NtpManager.h"
#include "support/ShellFixture.h"

namespace {

using enginetest::LocalHttpServer;

class NetworkTimeRetryTest : public ShellFixture {
protected:
    // The service host is static state of NtpManager, so it is kept here and put back in TearDown
    // for the tests that follow.
    void SetUp() override {
        ShellFixture::SetUp();
        savedHost_ = NtpManager::getServiceHost();
        runEmptyScene();
    }
    void TearDown() override {
        NtpManager::setServiceHost(savedHost_);
        ShellFixture::TearDown();
    }
    PopupManager* popups() const { return PopupManager::getInstance(); }

    std::string savedHost_;
};

// The player retries from the error popup until the time is obtained; the checking popup is
// shown while the question is out.
TEST_F(NetworkTimeRetryTest, ErrorPopupRetriesUntilTheTimeComes) {
    std::atomic<bool> serviceUp{false};
    // Each answer waits until the test has seen the checking popup: how fast the local server
    // answers, against how fast frames run, then decides nothing.
    std::atomic<int> answersAllowed{0};
    // The handler refers to the two atomics above. They are declared first, so the server is
    // destroyed before them.
    LocalHttpServer server([&](const LocalHttpServer::Request&) {
        // The wait ends after 20000 sleeps of at least 1 ms, some 20 seconds, so a failed
        // assertion cannot leave the handler waiting forever.
        for (int waited = 0; answersAllowed.load() == 0 && waited < 20000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Each answer uses up its grant, so the second request waits again until the test adds
        // another.
        --answersAllowed;
        return serviceUp ? LocalHttpServer::answer(200, "Mon Jan  9 08:05:03 2017 JST")
                         : LocalHttpServer::answer(500, "down");
    });
    ASSERT_TRUE(server.ok());
    NtpManager::setServiceHost(server.url(""));
    engine::RefPtr<LoadingScene> loading = LoadingScene::create();
    ASSERT_TRUE(loading);

    loading->onCloseNetworkError(nullptr);
    driver().step();
    EXPECT_NE(popups()->getPopup(POPUP_CHECKING), nullptr);
    ++answersAllowed;
    ASSERT_TRUE(runFramesUntil([&] { return popups()->getPopup(POPUP_ERROR_CONNECTION); }));
    EXPECT_EQ(popups()->getPopup(POPUP_CHECKING), nullptr);

    // Set before the button is pressed, so the retry is sure to meet a working service.
    serviceUp = true;
    std::vector<CustomMenuItem*> ok =
        popuptest::all<CustomMenuItem>(popups()->getPopup(POPUP_ERROR_CONNECTION));
    ASSERT_EQ(ok.size(), 1u);
    ok[0]->activate();
    driver().step();
    EXPECT_NE(popups()->getPopup(POPUP_CHECKING), nullptr);
    EXPECT_EQ(popups()->getPopup(POPUP_ERROR_CONNECTION), nullptr);
    ++answersAllowed;
    ASSERT_TRUE(runFramesUntil([&] { return !popups()->getPopup(POPUP_CHECKING); }));
    // Two more frames give an error popup that was requested late the chance to appear before its
    // absence is checked.
    driver().runFrames(2);
    EXPECT_EQ(popups()->getPopup(POPUP_ERROR_CONNECTION), nullptr);
    EXPECT_TRUE(loading->isTimeConfirmed());
    EXPECT_EQ(server.requestCount(), 2);
}

}  // namespace
