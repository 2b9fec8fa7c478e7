#pragma once

#include <string>

namespace engine {

// What came back for one request. Succeeded means the whole answer arrived with a 2xx
// status; otherwise the error text says why (no connection, time-out, refused scheme,
// truncated body, an answer over the request's length limit, or the HTTP status).
class HttpResponse {
public:
    bool isSucceed() const { return succeeded_; }
    long getResponseCode() const { return responseCode_; }
    const std::string& getResponseData() const { return body_; }
    const std::string& getErrorBuffer() const { return error_; }
    const std::string& getUrl() const { return url_; }
    const std::string& getTag() const { return tag_; }

    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    void setResponseCode(long code) { responseCode_ = code; }
    void setResponseData(std::string body) { body_ = std::move(body); }
    void setErrorBuffer(std::string error) { error_ = std::move(error); }
    void setUrl(std::string url) { url_ = std::move(url); }
    void setTag(std::string tag) { tag_ = std::move(tag); }

private:
    bool succeeded_ = false;
    long responseCode_ = 0;
    std::string body_;
    std::string error_;
    std::string url_;
    std::string tag_;
};

}  // namespace engine
