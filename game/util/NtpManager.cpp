/*
 * Sends an HTTP request to the time service and hands the checked answer to a callback. request()
 * stores the callback and marks the manager as waiting; onResponse() clears the mark, checks the
 * answer and calls back with the text or an empty one. The service host is a single setting shared
 * by all managers and guarded by a mutex.
 */
#include "game/util/NtpManager.h"

#include <mutex>

#include "engine/platform/HttpClient.h"
#include "game/util/TimeUtil.h"

#ifndef HAMCAGE_TIME_SERVICE_HOST
#error "HAMCAGE_TIME_SERVICE_HOST must name the web time service's scheme and host"
#endif

namespace {

constexpr int kHttpOk = 200;

std::mutex g_hostMutex;
std::string& serviceHost() {
    static std::string host = HAMCAGE_TIME_SERVICE_HOST;
    return host;
}

}  // namespace

engine::RefPtr<NtpManager> NtpManager::create() {
    engine::RefPtr<NtpManager> manager(new NtpManager());
    return manager->init() ? manager : nullptr;
}

void NtpManager::setServiceHost(const std::string& host) {
    std::lock_guard<std::mutex> lock(g_hostMutex);
    serviceHost() = host;
}

// Returns a copy, so the caller holds no reference to the shared text once the lock is released.
std::string NtpManager::getServiceHost() {
    std::lock_guard<std::mutex> lock(g_hostMutex);
    return serviceHost();
}

bool NtpManager::isTimeText(const std::string& text) {
    const __time_st time = parseTimeSt(text);
    // A text cut off before the year reads as year 0 and fails, as does an unknown month. Second
    // 60 is a leap second.
    return time.month >= 1 && time.month <= 12 && time.day >= 1 && time.day <= 31 &&
           time.year > 0 && time.hour >= 0 && time.hour <= 23 && time.minute >= 0 &&
           time.minute <= 59 && time.second >= 0 && time.second <= 60;
}

void NtpManager::request(Callback callback) {
    callback_ = std::move(callback);
    waiting_ = true;
    engine::HttpRequest request;
    request.setUrl(getServiceHost() + TIME_PATH);
    // The manager stays alive until its answer is in, even when its owner lets it go.
    engine::RefPtr<NtpManager> self(this);
    request.setResponseCallback(
        [self](const engine::HttpResponse& response) { self->onResponse(response); });
    engine::HttpClient::getInstance()->send(std::move(request));
}

void NtpManager::onResponse(const engine::HttpResponse& response) {
    // With two requests under way, the first answer goes to the latest callback and the second
    // stops here, so that callback runs once.
    if (!waiting_) {
        return;
    }
    // Cleared before the callback runs, so isWaiting() is already false inside it.
    waiting_ = false;
    // A cut-off or garbled answer is no time, even with status 200.
    const bool answered = response.isSucceed() && response.getResponseCode() == kHttpOk &&
                          isTimeText(response.getResponseData());
    const std::string answer = answered ? response.getResponseData() : std::string();
    if (callback_) {
        callback_(answer);
    }
}
