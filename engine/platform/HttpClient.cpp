/*
 * Runs HTTP GETs one at a time on a worker thread. send() queues a request and starts the worker
 * on first use; the worker takes requests in order, performs the transfer and posts the callback
 * with its response to the main-thread queue. The mutex guards the queue and the cookie settings,
 * while the timeouts and the stop flag are atomics. The curl share handle belongs to the worker
 * until it has been joined.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/MainThreadQueue.h"

namespace engine {
namespace {

// With any other scheme, such as file:, curl ends the transfer with an error.
constexpr const char* kAllowedProtocols = "http,https";

std::mutex g_instanceMutex;
HttpClient* g_instance = nullptr;

// The body received so far and the most it may hold (0: no limit).
struct BodySink {
    std::string bytes;
    size_t limit = 0;
    bool overflowed = false;
};

// curl calls this for each piece of the body and takes any count other than the one offered as a
// failure. With limit 10 and 8 bytes held, a piece of 2 still fits, but one of 3 ends the
// transfer.
size_t appendBody(char* data, size_t size, size_t count, void* sink) {
    auto* body = static_cast<BodySink*>(sink);
    if (body->limit > 0 && body->bytes.size() + size * count > body->limit) {
        body->overflowed = true;
        return 0;  // ends the transfer with a write error
    }
    body->bytes.append(data, size * count);
    return size * count;
}

// Cuts a transfer short when the client is being stopped.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

// Once per process, not per client, so a client made after destroyInstance() uses the same
// initialisation.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) {
        g_instance = new HttpClient();
    }
    return g_instance;
}

// Pointers from earlier getInstance() calls are invalid afterwards. The lock is held until the
// worker has ended, so a getInstance() call meanwhile waits.
void HttpClient::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    stopping_ = true;
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    // Only after the join, since the worker's transfers use the share.
    if (share_) {
        curl_share_cleanup(static_cast<CURLSH*>(share_));
    }
}

void HttpClient::send(HttpRequest request) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(request));
    // Checked under the mutex, so two threads sending at once cannot start two workers.
    if (!worker_.joinable()) {
        startWorker();
    }
    wake_.notify_one();
}

void HttpClient::enableCookies(const std::string& cookieFile) {
    std::lock_guard<std::mutex> lock(mutex_);
    cookiesEnabled_ = true;
    cookieFile_ = cookieFile;
}

void HttpClient::startWorker() {
    worker_ = std::thread([this] { workerLoop(); });
}

void HttpClient::workerLoop() {
    // curl, and the TLS library under it, start here before the first transfer: a millisecond
    // or two that the frame loop does not wait for. Only this thread uses them.
    initCurlOnce();
    share_ = curl_share_init();
    if (share_) {
        // No lock callbacks are set because one thread runs all transfers; a second worker would
        // need them.
        curl_share_setopt(static_cast<CURLSH*>(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }
    for (;;) {
        HttpRequest request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping comes before the queue: requests still waiting are dropped without a
            // callback.
            if (stopping_) {
                return;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        // Held by a shared pointer, so copying the posted closure does not copy the body.
        auto response = std::make_shared<HttpResponse>(perform(request));
        if (stopping_) {
            return;
        }
        if (request.getResponseCallback()) {
            MainThreadQueue::getInstance()->post(
                [callback = request.getResponseCallback(), response] { callback(*response); });
        }
    }
}

HttpResponse HttpClient::perform(const HttpRequest& request) {
    HttpResponse response;
    response.setUrl(request.getUrl());
    response.setTag(request.getTag());
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.setErrorBuffer("cannot start a transfer");
        return response;
    }
    bool cookies = false;
    std::string cookieFile;
    {
        // Copied under the lock, so enableCookies() affects the next transfer, not one under way.
        std::lock_guard<std::mutex> lock(mutex_);
        cookies = cookiesEnabled_;
        cookieFile = cookieFile_;
    }
    BodySink body;
    body.limit = request.getMaxResponseBytes();
    // Zeroed so that an empty text means curl gave no details.
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.getUrl().c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // curl reads these options as long, so the ints must be widened. The total time includes
    // connecting.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_.load()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(totalTimeout_.load()));
    // Keeps curl from using signals for time-outs, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    // Without this curl would not call the progress function, and stopping would wait for the
    // transfer to end.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
    if (cookies) {
        // The easy handle lasts for one request; the share carries the cookies to the next.
        curl_easy_setopt(curl, CURLOPT_SHARE, static_cast<CURLSH*>(share_));
        // An empty name switches the cookie engine on without reading a file.
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, cookieFile.c_str());
        if (!cookieFile.empty()) {
            // curl writes this file when the handle is cleaned up below.
            curl_easy_setopt(curl, CURLOPT_COOKIEJAR, cookieFile.c_str());
        }
    }
    const CURLcode result = curl_easy_perform(curl);
    // Stays 0 when no HTTP answer arrived.
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);

    response.setResponseCode(code);
    // Tested first, because curl itself reports only a general write error here.
    if (body.overflowed) {
        response.setErrorBuffer("the answer is longer than " + std::to_string(body.limit) +
                                " bytes");
        body.bytes.clear();
    } else if (result != CURLE_OK) {
        response.setErrorBuffer(error[0] ? error : curl_easy_strerror(result));
    } else if (code < 200 || code > 299) {
        response.setErrorBuffer("HTTP status " + std::to_string(code));
    } else {
        response.setSucceed(true);
    }
    // Except after an overflow, a failed response keeps what arrived, such as the page sent with a
    // 404, so data alone does not mean success.
    response.setResponseData(std::move(body.bytes));
    // A failure is the caller's to report: a server that is not there is often expected.
    return response;
}

}  // namespace engine
