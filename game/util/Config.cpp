/*
 * Holds one parsed JSON configuration and answers lookups in it by a path of member names.
 * requestConfig first puts the saved or the bundled text in force, then asks the server, whose
 * answer replaces the document and is saved only once it has parsed. Lookups made before any text
 * has parsed find a null root and return their defaults. Values and strings handed out point into
 * the current document, so they must not be kept across a successful parse or destroyInstance.
 */
#include "game/util/Config.h"

#include <rapidjson/error/en.h>

#include <cstdarg>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "game/util/Localization.h"
#include "game/util/UtilKeys.h"

namespace {

constexpr const char* kUrlMessageKey = "url_conf_google";
constexpr const char* kFallbackAsset = "Data/app.conf";
constexpr const char* kTrimmed = " \t\v\r\n\"'";
constexpr std::size_t kPoolChunkBytes = 64 * 1024;
constexpr std::size_t kParseStackBytes = 1024;
// Iterative: a deeply nested answer cannot exhaust the call stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

Config* g_instance = nullptr;

// One shared null stands for any missing path, so walk can return a reference that outlives every
// document. It is not an object, string or number, so the typed getters fall back to their
// defaults.
const rapidjson::Value& nullValue() {
    static const rapidjson::Value value;
    return value;
}

}  // namespace

// The parsed document and the pool its values live in.
struct Config::Document {
    // The allocator must be declared before the document: the document is built with its address,
    // and members are destroyed in reverse order, so the pool outlives the values in it.
    rapidjson::MemoryPoolAllocator<> allocator{kPoolChunkBytes};
    rapidjson::Document document{&allocator, kParseStackBytes};
};

Config* Config::getInstance() {
    if (!g_instance) {
        g_instance = new Config();
    }
    return g_instance;
}

// Calling this twice is harmless. The next getInstance starts with an empty document, so
// requestConfig has to run again.
void Config::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

Config::Config() : document_(std::make_unique<Document>()) {}

// Defined here because the unique_ptr needs the complete Document type to delete it.
Config::~Config() = default;

void Config::requestConfig() {
    // A slow or silent network must not leave the game without its switches meanwhile.
    useFallback();
    engine::HttpRequest request;
    request.setUrl(LocalizedString(kUrlMessageKey, ""));
    request.setTag(kUrlMessageKey);
    request.setMaxResponseBytes(kMaxAnswerBytes);
    // The instance is looked up when the answer arrives instead of being captured, so
    // destroyInstance in the meantime leaves no dangling pointer here.
    request.setResponseCallback([](const engine::HttpResponse& response) {
        Config::getInstance()->onConfigResponse(response);
    });
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->enableCookies();
    client->send(std::move(request));
}

void Config::onConfigResponse(const engine::HttpResponse& response) {
    // Whatever is in force (the saved or the bundled document) stays unless the answer is good.
    // No answer at all is an ordinary offline start (the desktop build has no configuration
    // server of its own); a server that answers wrongly is worth a line.
    if (!response.isSucceed()) {
        if (response.getResponseCode() != 0) {
            engine::log("Config: %s answered %s; the configuration in force stays",
                        LocalizedString(kUrlMessageKey, "").c_str(),
                        response.getErrorBuffer().c_str());
        }
        return;
    }
    const std::string& body = response.getResponseData();
    if (body.size() > kMaxAnswerBytes) {
        engine::log("Config: the answer of %zu bytes is over the limit of %zu; it is not used",
                    body.size(), kMaxAnswerBytes);
        return;
    }
    if (parseConfig(body)) {
        engine::SettingsStore* store = engine::SettingsStore::getInstance();
        // Saved only after parsing succeeded, so a broken answer never overwrites the last good
        // text.
        store->setStringForKey(UtilKeys::CONF_JSON, trimConfigText(body));
        store->flush();
    }
}

void Config::useFallback() {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    const std::string saved = store->getStringForKey(UtilKeys::CONF_JSON, "");
    if (saved.size() > kMaxAnswerBytes) {
        // Kept by a version that took answers of any length; it would cost every start.
        engine::log("Config: the saved configuration of %zu bytes is over the limit; it is dropped",
                    saved.size());
        store->deleteValueForKey(UtilKeys::CONF_JSON);
    } else if (!saved.empty() && parseConfig(saved)) {
        return;
    }
    // Reached when the saved text is absent, oversized or unparsable. If the bundled text fails
    // too, the document already held stays.
    parseConfig(engine::FileUtils::getInstance()->getStringFromFile(LocalizedRes(kFallbackAsset)));
}

// Strips quotes as well as white space at both ends, so an answer wrapped in quotes still parses.
// For a space, "{}" in quotes and a line break, first is 2 and last is 3, which leaves the two
// characters {}.
std::string Config::trimConfigText(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kTrimmed);
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(kTrimmed);
    return text.substr(first, last - first + 1);
}

bool Config::parseConfig(const std::string& text) {
    const std::string trimmed = trimConfigText(text);
    // Parsing goes into a fresh Document that is swapped in only on success, so a failure,
    // including empty text, leaves the current one untouched.
    auto parsed = std::make_unique<Document>();
    parsed->document.Parse<kParseFlags>(trimmed.data(), trimmed.size());
    if (parsed->document.HasParseError()) {
        engine::log("Config: the configuration does not parse: %s (offset %zu)",
                    rapidjson::GetParseError_En(parsed->document.GetParseError()),
                    parsed->document.GetErrorOffset());
        return false;
    }
    document_ = std::move(parsed);
    return true;
}

// Follows one name per level until the null pointer that must end the list; without it va_arg
// would read past the arguments. With {"a":{"b":3}}, the names a, b lead to 3; with {"a":3}, the
// step to b meets a number and gives the shared null. A null first name returns the whole
// document.
const rapidjson::Value& Config::walk(const char* name, va_list names) const {
    const rapidjson::Value* value = &document_->document;
    for (; name; name = va_arg(names, const char*)) {
        if (!value->IsObject()) {
            return nullValue();
        }
        const auto member =
            value->FindMember(rapidjson::StringRef(name, std::char_traits<char>::length(name)));
        if (member == value->MemberEnd()) {
            return nullValue();
        }
        value = &member->value;
    }
    return *value;
}

const rapidjson::Value& Config::getValue(const char* name, ...) {
    va_list names;
    va_start(names, name);
    const rapidjson::Value& value = walk(name, names);
    va_end(names);
    return value;
}

// Null means the path is missing or its value is not a string.
const char* Config::getString(const char* name, ...) {
    va_list names;
    va_start(names, name);
    const rapidjson::Value& value = walk(name, names);
    va_end(names);
    return value.IsString() ? value.GetString() : nullptr;
}

// Only a JSON true counts: 1, "true" and a missing member all give false.
bool Config::getBool(const char* name, ...) {
    va_list names;
    va_start(names, name);
    const rapidjson::Value& value = walk(name, names);
    va_end(names);
    return value.IsTrue();
}

// The value must be an integer that fits an int: 2147483648, 3.0 and "3" all give 0, the same as a
// missing member.
int Config::getInt(const char* name, ...) {
    va_list names;
    va_start(names, name);
    const rapidjson::Value& value = walk(name, names);
    va_end(names);
    return value.IsInt() ? value.GetInt() : 0;
}

// Only numbers parsed as doubles are returned: 2.5 comes back as it is, while an integer such as 2
// gives 0.0.
double Config::getDouble(const char* name, ...) {
    va_list names;
    va_start(names, name);
    const rapidjson::Value& value = walk(name, names);
    va_end(names);
    return value.IsDouble() ? value.GetDouble() : 0.0;
}
