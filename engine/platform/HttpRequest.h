#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/platform/HttpResponse.h"

namespace engine {

// One asynchronous GET. The callback runs on the frame loop when the answer is there.
class HttpRequest {
public:
    using Callback = std::function<void(const HttpResponse& response)>;

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }
    // Handed back in the response, so one callback can serve several requests.
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }
    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& getResponseCallback() const { return callback_; }
    // An answer longer than this is cut off and fails, so that a runaway server cannot fill
    // the memory; 0 takes any length.
    void setMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }
    std::size_t getMaxResponseBytes() const { return maxResponseBytes_; }

private:
    std::string url_;
    std::string tag_;
    Callback callback_;
    std::size_t maxResponseBytes_ = 0;
};

}  // namespace engine
