#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class HttpResponse;
}

// The remote configuration: one JSON document fetched at start, kept for offline starts,
// with the bundled "Data/app.conf" as the last fallback. The saved copy (else the bundled file)
// is in force from the moment of the request; the fetched answer replaces it only when it
// parses, and an answer over kMaxAnswerBytes is refused (neither used nor kept). Every lookup walks
// a path of member names ended by a null pointer, for example getInt("ad",
// "show_interstitial_interval_count", nullptr); a missing member or a value of another type gives
// the default (null, false, 0).
class Config {
public:
    static constexpr std::size_t kMaxAnswerBytes = 256 * 1024;

    static Config* getInstance();
    // Forgets the document (tests); the next getInstance() starts empty.
    static void destroyInstance();

    // Puts the saved (else the bundled) document in force and asks for the document at the
    // message entry "url_conf_google"; the answer is handled on the frame loop.
    void requestConfig();

    const char* getString(const char* name, ...) __attribute__((sentinel));
    // True only for the JSON value true.
    bool getBool(const char* name, ...) __attribute__((sentinel));
    // A JSON integer that fits 32 bits; 3.0 is not one.
    int getInt(const char* name, ...) __attribute__((sentinel));
    // A JSON number written with a fraction or an exponent; 3 is not one.
    double getDouble(const char* name, ...) __attribute__((sentinel));
    // The value at the path, or a null value.
    const rapidjson::Value& getValue(const char* name, ...) __attribute__((sentinel));

    // Trims blanks and quotes from both ends and parses the text as the document; a text that
    // does not parse leaves the document as it was. Whether it parsed.
    bool parseConfig(const std::string& text);
    // The text parseConfig reads: space, tab, vertical tab, CR, LF and both quotes trimmed.
    static std::string trimConfigText(const std::string& text);

    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

private:
    struct Document;

    Config();
    ~Config();

    void onConfigResponse(const engine::HttpResponse& response);
    void useFallback();
    const rapidjson::Value& walk(const char* name, va_list names) const;

    std::unique_ptr<Document> document_;
};
