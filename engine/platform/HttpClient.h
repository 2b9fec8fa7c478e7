#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/HttpRequest.h"

namespace engine {

// Asynchronous GET over libcurl. Requests run one after another on a worker thread, so the
// frame loop never waits for the network; each answer is handed to the frame loop through the
// main-thread queue and its callback runs there. Only http and https are spoken, also when a
// server redirects.
class HttpClient {
public:
    static constexpr int kDefaultConnectTimeoutSeconds = 10;
    static constexpr int kDefaultTotalTimeoutSeconds = 30;
    static constexpr long kMaxRedirects = 5;

    static HttpClient* getInstance();
    // Stops the worker (a transfer under way is cut short); answers not delivered are dropped.
    // The next getInstance() starts afresh.
    static void destroyInstance();

    void send(HttpRequest request);

    // Cookies are kept across requests: in memory, or also in `cookieFile` when it is set.
    void enableCookies(const std::string& cookieFile = std::string());
    // Seconds to establish a connection, and for the whole transfer.
    void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeout_; }
    void setTimeoutForRead(int seconds) { totalTimeout_ = seconds; }
    int getTimeoutForRead() const { return totalTimeout_; }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    ~HttpClient();

    void startWorker();
    void workerLoop();
    HttpResponse perform(const HttpRequest& request);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<HttpRequest> queue_;
    std::thread worker_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connectTimeout_{kDefaultConnectTimeoutSeconds};
    std::atomic<int> totalTimeout_{kDefaultTotalTimeoutSeconds};
    bool cookiesEnabled_ = false;
    std::string cookieFile_;
    void* share_ = nullptr;  // the curl share object that holds the cookies; the worker makes it
};

}  // namespace engine
