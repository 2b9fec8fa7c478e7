/*
 * Checks NtpManager against a local HTTP server: a valid time text reaches the callback unchanged,
 * and a failed request gives an empty text instead of no call. The helper ask runs one whole
 * round: it sets the host, creates a manager, sends the request and steps frames until the
 * callback has run. The host is shared by all managers, so the fixture saves it before each test
 * and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/LocalHttpServer.h"
#include "game/util/NtpManager.h"
#include "support/FrameLoopFixture.h"

namespace {

using enginetest::LocalHttpServer;
using Clock = std::chrono::steady_clock;

constexpr const char* kTimeAnswer = "Mon Jan  9 08:05:03 2017 JST\n";

class NtpManagerTest : public FrameLoopFixture {
protected:
    void SetUp() override {
        FrameLoopFixture::SetUp();
        savedHost_ = NtpManager::getServiceHost();
    }
    void TearDown() override {
        NtpManager::setServiceHost(savedHost_);
        FrameLoopFixture::TearDown();
    }

    // Gives no value if the callback did not come before the wait ended, which keeps a missing
    // call apart from an empty answer.
    std::optional<std::string> ask(const std::string& host) {
        NtpManager::setServiceHost(host);
        auto manager = NtpManager::create();
        std::optional<std::string> answer;
        manager->request([&answer](const std::string& text) { answer = text; });
        // The request must still be open here, before a frame has run; the callback is expected
        // during the stepping below.
        EXPECT_TRUE(manager->isWaiting());
        stepUntil([&answer] { return answer.has_value(); });
        EXPECT_FALSE(manager->isWaiting());
        return answer;
    }

    std::string savedHost_;
};

TEST_F(NtpManagerTest, TheServiceAnswerIsHandedOverAsItCame) {
    LocalHttpServer server(
        [](const LocalHttpServer::Request&) { return LocalHttpServer::answer(200, kTimeAnswer); });
    ASSERT_TRUE(server.ok());
    EXPECT_EQ(ask(server.url("")), kTimeAnswer);
    EXPECT_EQ(server.requests().front().path, "/cgi-bin/time");
}

TEST_F(NtpManagerTest, EveryFailureGivesTheEmptyAnswer) {
    struct Case {
        const char* what;
        LocalHttpServer::Reply reply;
    };
    // The error and redirect cases carry a valid time text, so it is the status that must make
    // them fail. The truncated case announces 29 bytes, the length of the full text with its line
    // feed, but sends 16 and closes.
    const Case cases[] = {
        {"error status", LocalHttpServer::answer(500, kTimeAnswer)},
        {"redirect", LocalHttpServer::answer(302, kTimeAnswer)},
        {"not a time", LocalHttpServer::answer(200, "<html>It works!</html>")},
        {"month unknown", LocalHttpServer::answer(200, "Mon Foo  9 08:05:03 2017 JST")},
        {"hour out of range", LocalHttpServer::answer(200, "Mon Jan  9 28:05:03 2017 JST")},
        {"empty", LocalHttpServer::answer(200, "")},
        {"megabytes", LocalHttpServer::answer(200, std::string(2 * 1024 * 1024, 'x'))},
        {"truncated",
         {"HTTP/1.1 200 OK\r\nContent-Length: 29\r\nConnection: close\r\n\r\nMon Jan  9 08:05", 0}},
    };
    for (const Case& c : cases) {
        LocalHttpServer server([&c](const LocalHttpServer::Request&) { return c.reply; });
        ASSERT_TRUE(server.ok());
        EXPECT_EQ(ask(server.url("")), "") << c.what;
    }
    EXPECT_EQ(ask("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort())), "");
}

TEST_F(NtpManagerTest, ALaterRequestReplacesTheCallbackAndIsAnsweredOnce) {
    LocalHttpServer server(
        [](const LocalHttpServer::Request&) { return LocalHttpServer::answer(200, kTimeAnswer); });
    ASSERT_TRUE(server.ok());
    NtpManager::setServiceHost(server.url(""));
    auto manager = NtpManager::create();
    int first = 0;
    int second = 0;
    manager->request([&first](const std::string&) { ++first; });
    manager->request([&second](const std::string&) { ++second; });
    // Both requests reach the server, although the second callback has replaced the first. An
    // extra delivery could still come after the second request has arrived, so the frames below
    // give it time to show up in the counters.
    stepUntil([&server] { return server.requestCount() == 2; });
    driver().runFrames(30);
    // The condition is never true, so this just keeps frames going for 0.3 seconds.
    stepUntil([] { return false; }, 0.3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(NtpManagerTest, FramesRunOnWhileTheServiceIsSlow) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        LocalHttpServer::Reply reply = LocalHttpServer::answer(200, kTimeAnswer);
        // With a sleep of 2 ms per frame, 600 ms leave room for at most about 300 frames. The
        // limit of 20 below therefore holds on a much slower machine too.
        reply.delayMs = 600;
        return reply;
    });
    ASSERT_TRUE(server.ok());
    NtpManager::setServiceHost(server.url(""));
    // The owner lets the manager go at once; the answer still arrives.
    std::optional<std::string> answer;
    NtpManager::create()->request([&answer](const std::string& text) { answer = text; });
    // Frames go on while the question is out (a blocking request would answer within the
    // first frame); the wall-clock limit only guards against a hang.
    int frames = 0;
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (!answer && Clock::now() < until) {
        driver().step();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(answer, kTimeAnswer);
    EXPECT_GT(frames, 20);
}

}  // namespace
