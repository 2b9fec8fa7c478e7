/*
 * Tests the HTTP client against a small server on the same machine. A request is sent from the
 * test, the transfer goes on outside the frame loop, and its answer waits in the main-thread queue
 * until a stepped frame runs the callback. The tests therefore step frames by hand, or hold them
 * back to show that nothing is delivered without them. The client is a shared instance, destroyed
 * after every test so that cookies and timeouts set in one do not carry over into the next.
 */
#include <chrono>
#include <optional>
#include <thread>

#include "EngineFixture.h"
#include "LocalHttpServer.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/MainThreadQueue.h"

namespace {

using enginetest::LocalHttpServer;
using Clock = std::chrono::steady_clock;
// Wall-clock limits only guard against a hang; no result depends on how busy the machine is.
constexpr int kHangSeconds = 60;

class HttpClientTest : public enginetest::EngineFixture {
protected:
    // The client goes first, while the base fixture is still standing, as a transfer may be under
    // way.
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        EngineFixture::TearDown();
    }

    // Sends a GET and steps frames until its answer has been handled (at most `seconds`).
    std::optional<engine::HttpResponse> get(const std::string& url, double seconds = 10.0) {
        std::optional<engine::HttpResponse> answer;
        engine::HttpRequest request;
        request.setUrl(url);
        request.setTag("tag-" + url);
        request.setResponseCallback([&answer](const engine::HttpResponse& r) { answer = r; });
        engine::HttpClient::getInstance()->send(request);
        // If the time runs out first, the result is an empty optional, so callers assert that it
        // holds an answer before they read it.
        stepUntil([&answer] { return answer.has_value(); }, seconds);
        return answer;
    }

    void stepUntil(const std::function<bool()>& done, double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        // The condition is checked before each step, so no frame runs once it holds. The short
        // sleep leaves the processor to the transfer and to the server.
        while (!done() && Clock::now() < until) {
            driver().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(HttpClientTest, AnswerArrivesOnTheFrameLoopWithStatusAndBody) {
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        return LocalHttpServer::answer(200, "hello " + request.path);
    });
    ASSERT_TRUE(server.ok());

    bool called = false;
    engine::HttpRequest request;
    request.setUrl(server.url("/a"));
    request.setResponseCallback([&called](const engine::HttpResponse&) { called = true; });
    engine::HttpClient::getInstance()->send(request);
    // However long the transfer takes, the callback only runs inside a frame.
    const auto until = Clock::now() + std::chrono::seconds(10);
    // Waits for the queue without stepping, so the answer is known to be there when the next check
    // shows that the callback has not run.
    while (engine::MainThreadQueue::getInstance()->pendingCount() == 0 && Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
    driver().step();
    EXPECT_TRUE(called);

    const auto answer = get(server.url("/b"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->isSucceed());
    EXPECT_EQ(answer->getResponseCode(), 200);
    EXPECT_EQ(answer->getResponseData(), "hello /b");
    EXPECT_EQ(answer->getTag(), "tag-" + server.url("/b"));
    EXPECT_EQ(server.requests().back().method, "GET");
}

TEST_F(HttpClientTest, CookiesAreKeptBetweenRequestsWhenEnabled) {
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        if (request.path == "/set") {
            return LocalHttpServer::answer(200, "set", "Set-Cookie: visit=hamster; Path=/\r\n");
        }
        // Echoes the request's cookie header as the body, or an empty body without one, so the
        // test can read from the answer what the client sent.
        const auto cookie = request.headers.find("cookie");
        return LocalHttpServer::answer(200, cookie == request.headers.end() ? "" : cookie->second);
    });
    ASSERT_TRUE(server.ok());
    // Enabled before the first request, whose answer sets the cookie.
    engine::HttpClient::getInstance()->enableCookies();

    ASSERT_TRUE(get(server.url("/set")));
    const auto answer = get(server.url("/check"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->getResponseData(), "visit=hamster");
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        if (request.path == "/missing") {
            return LocalHttpServer::answer(404, "no such page");
        }
        if (request.path == "/truncated") {
            LocalHttpServer::Reply reply;
            // Promises 100 bytes, sends 6 and closes. The status line arrives whole, so the code
            // is 200 although the request fails.
            reply.bytes =
                "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n"
                "{\"ad\":";
            return reply;
        }
        if (request.path == "/to-file") {
            // A redirect out of HTTP to a local file must not be followed: the answer keeps its
            // code 302 and counts as a failure.
            return LocalHttpServer::answer(302, "", "Location: file:///etc/hostname\r\n");
        }
        return LocalHttpServer::answer(200, "fine");
    });
    ASSERT_TRUE(server.ok());
    // A code of 0 means that no HTTP status was received: nothing listens on the port, the scheme
    // is not HTTP, or the URL is empty. A complete 404 answer is a failure too, and every failure
    // must come with an error text.
    struct Case {
        std::string url;
        long code;
    };
    const Case cases[] = {
        {server.url("/missing"), 404},
        {server.url("/truncated"), 200},
        {server.url("/to-file"), 302},
        {"http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/", 0},
        {"file:///etc/hostname", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        const auto answer = get(c.url);
        ASSERT_TRUE(answer) << c.url;
        EXPECT_FALSE(answer->isSucceed()) << c.url;
        EXPECT_EQ(answer->getResponseCode(), c.code) << c.url;
        EXPECT_FALSE(answer->getErrorBuffer().empty()) << c.url;
    }
}

TEST_F(HttpClientTest, AnAnswerOverTheRequestsLimitIsCutOffAndFails) {
    const std::string body(3 * 1024 * 1024, 'x');
    LocalHttpServer server(
        [&body](const LocalHttpServer::Request&) { return LocalHttpServer::answer(200, body); });
    ASSERT_TRUE(server.ok());
    // The body is 3145728 bytes. A limit of 1024 cuts it off, a limit of exactly its size lets it
    // through, and 0 means no limit.
    for (const size_t limit : {size_t{1024}, body.size(), size_t{0}}) {
        std::optional<engine::HttpResponse> answer;
        engine::HttpRequest request;
        request.setUrl(server.url("/big"));
        request.setMaxResponseBytes(limit);
        request.setResponseCallback([&answer](const engine::HttpResponse& r) { answer = r; });
        engine::HttpClient::getInstance()->send(request);
        stepUntil([&answer] { return answer.has_value(); }, kHangSeconds);
        ASSERT_TRUE(answer) << limit;
        const bool fits = limit == 0 || limit >= body.size();
        EXPECT_EQ(answer->isSucceed(), fits) << limit;
        // A cut-off answer hands over no partial body, so a caller cannot take the beginning for
        // the whole.
        EXPECT_EQ(answer->getResponseData().size(), fits ? body.size() : 0u) << limit;
        if (!fits) {
            EXPECT_NE(answer->getErrorBuffer().find("longer than"), std::string::npos)
                << answer->getErrorBuffer();
        }
    }
}

// The answer comes from the read timeout (the server would answer "late" with success), and
// frames go on while the request waits: a client that blocked the frame loop would hand the
// answer over within the first frame or two. Counting frames, not timing them, keeps the
// test the same on a busy machine.
TEST_F(HttpClientTest, SlowServerTimesOutWhileFramesKeepRunning) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        LocalHttpServer::Reply reply = LocalHttpServer::answer(200, "late");
        // Four seconds against the read timeout of one second, so the timeout comes well before
        // the answer.
        reply.delayMs = 4000;
        return reply;
    });
    ASSERT_TRUE(server.ok());
    engine::HttpClient::getInstance()->setTimeoutForRead(1);

    std::optional<engine::HttpResponse> answer;
    engine::HttpRequest request;
    request.setUrl(server.url("/slow"));
    request.setResponseCallback([&answer](const engine::HttpResponse& r) { answer = r; });
    const auto start = Clock::now();
    engine::HttpClient::getInstance()->send(request);
    int frames = 0;
    while (!answer && Clock::now() - start < std::chrono::seconds(kHangSeconds)) {
        driver().step();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->isSucceed());
    // One second with pauses of 2 ms has room for hundreds of frames, so more than 10 is a low bar
    // even on a slow machine.
    EXPECT_GT(frames, 10);
}

TEST_F(HttpClientTest, StoppingCutsATransferShortAndDropsItsAnswer) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        LocalHttpServer::Reply reply = LocalHttpServer::answer(200, "late");
        reply.delayMs = 25000;
        return reply;
    });
    ASSERT_TRUE(server.ok());
    bool called = false;
    engine::HttpRequest request;
    request.setUrl(server.url("/slow"));
    request.setResponseCallback([&called](const engine::HttpResponse&) { called = true; });
    engine::HttpClient::getInstance()->send(request);
    const auto asked = Clock::now() + std::chrono::seconds(kHangSeconds);
    // Waits until the server has seen the request, so that the client is destroyed during a
    // transfer and not before it began.
    while (server.requestCount() == 0 && Clock::now() < asked) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(server.requestCount(), 1);
    const auto start = Clock::now();
    // TearDown calls this again, so it must also work when no client is left.
    engine::HttpClient::destroyInstance();
    // Far less than the server's 25 seconds: the transfer was cut, not waited for.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15));
    // An answer that had slipped into the queue would be delivered in these frames.
    driver().runFrames(2);
    EXPECT_FALSE(called);
}

}  // namespace
