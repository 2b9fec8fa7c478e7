#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class HttpResponse;
}

// Asks the web time service for the current time. The answer is the service's time text
// ("Mon Jan  9 08:05:03 2017 JST", as parseTimeSt reads it), or the empty text when the
// request failed or what came back is not a time.
class NtpManager : public engine::Node {
public:
    using Callback = std::function<void(const std::string& answer)>;
    static constexpr const char* TIME_PATH = "/cgi-bin/time";

    static engine::RefPtr<NtpManager> create();

    // Replaces any earlier callback; it is called once, on the frame loop.
    void request(Callback callback);
    bool isWaiting() const { return waiting_; }

    // Scheme and host of the service (the build setting HAMCAGE_TIME_SERVICE_HOST).
    static void setServiceHost(const std::string& host);
    static std::string getServiceHost();
    // Whether a text reads as a time: a known month and a day, hour, minute and second in
    // their ranges.
    static bool isTimeText(const std::string& text);

private:
    NtpManager() = default;

    void onResponse(const engine::HttpResponse& response);

    Callback callback_;
    bool waiting_ = false;
};
