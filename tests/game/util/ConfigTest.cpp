/*
 * Runs Config against an HTTP server inside the test and checks which document ends up in force:
 * the server's answer, the copy saved under conf_json, or the app.conf file. The sources carry
 * different interval counts (7 in app.conf, 8 in the saved copy, 3 or 9 from a server), so one
 * number tells which of them won. useUrl puts the address into the message file, requestConfig
 * starts the fetch, and frames are then stepped until the answer has had its effect. The lookup
 * tests at the end hand their text straight to parseConfig.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/LocalHttpServer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/platform/SettingsStore.h"
#include "game/util/Config.h"
#include "game/util/Localization.h"
#include "support/FrameLoopFixture.h"

namespace {

using enginetest::LocalHttpServer;

constexpr const char* kAssetConfig = R"({"ad": {"show_interstitial_interval_count": 7}})";
constexpr const char* kSavedConfig = R"({"ad": {"show_interstitial_interval_count": 8}})";

// The names form a path into the document, from the outer object inwards, and nullptr ends the
// list.
int intervalCount() {
    return Config::getInstance()->getInt("ad", "show_interstitial_interval_count", nullptr);
}

// The configuration URL is a message entry; it points at a server inside the test.
class ConfigTest : public FrameLoopFixture {
protected:
    // Config and the message table outlive a single test. Config is dropped so that no earlier
    // document stays in force, and the table is reset after the language is set so that it is read
    // again for ja.
    void SetUp() override {
        FrameLoopFixture::SetUp();
        Config::destroyInstance();
        engine::Language::setOverride("ja");
        resetLocalizedStrings();
        writeDataFile("app.conf", kAssetConfig);
    }
    void TearDown() override {
        Config::destroyInstance();
        engine::Language::setOverride("");
        resetLocalizedStrings();
        FrameLoopFixture::TearDown();
    }

    // Replaces the whole message file, so url_conf_google is its one entry afterwards. The stream
    // does not create folders, so ja must already exist below the root.
    void useUrl(const std::string& url) const {
        const std::filesystem::path root = engine::FileUtils::getInstance()->getResourceRoot();
        std::ofstream(root / "ja" / "Localizable.strings")
            << "\"url_conf_google\" = \"" << url << "\";\n";
        // A table that is already loaded would go on giving the previous address, such as that of
        // a server from an earlier round.
        resetLocalizedStrings();
    }

    // Sends the request and waits until the interval count read from the document becomes
    // `expected`.
    bool requestUntilIntervalIs(int expected) {
        Config::getInstance()->requestConfig();
        return stepUntil([expected] { return intervalCount() == expected; }, 5.0);
    }
};

TEST_F(ConfigTest, AnAnswerInQuotesWithALineFeedParsesAndIsKeptForOfflineStarts) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        return LocalHttpServer::answer(200,
                                       "\"{\"ad\": {\"show_interstitial_interval_count\": 3}}\"\n");
    });
    ASSERT_TRUE(server.ok());
    useUrl(server.url("/conf"));
    ASSERT_TRUE(requestUntilIntervalIs(3));
    // What is saved is the text without the outer quotes and the line feed, not the raw body of
    // the answer.
    EXPECT_EQ(settings()->getStringForKey("conf_json"),
              R"({"ad": {"show_interstitial_interval_count": 3}})");
    EXPECT_EQ(server.requests().front().path, "/conf");
}

TEST_F(ConfigTest, BadAnswersFallBackToTheSavedCopyElseTheBundledFile) {
    struct Case {
        const char* what;
        LocalHttpServer::Reply reply;
    };
    // 2097152 opening brackets: a parser that recursed once per level would run out of stack.
    const std::string deepNesting(2 * 1024 * 1024, '[');
    // The 500 answer carries valid JSON with the count 8. In the round without a saved copy the
    // expected count is 7, so a body used in spite of its status would show.
    const Case cases[] = {
        {"not JSON", LocalHttpServer::answer(200, "<html>maintenance</html>")},
        {"empty", LocalHttpServer::answer(200, "")},
        {"only quotes and blanks", LocalHttpServer::answer(200, " \"'\r\n ")},
        {"truncated",
         {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\nConnection: close\r\n\r\n{\"ad\": {", 0}},
        {"error status", LocalHttpServer::answer(500, kSavedConfig)},
        {"megabytes of nesting", LocalHttpServer::answer(200, deepNesting)},
    };
    for (const Case& c : cases) {
        for (const bool saved : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (saved ? ", saved copy" : ", no saved copy"));
            // Each round needs a new Config; otherwise the document of the round before would
            // still answer the lookups.
            Config::destroyInstance();
            if (saved) {
                settings()->setStringForKey("conf_json", kSavedConfig);
            } else {
                settings()->deleteValueForKey("conf_json");
            }
            LocalHttpServer server([&c](const LocalHttpServer::Request&) { return c.reply; });
            ASSERT_TRUE(server.ok());
            useUrl(server.url("/conf"));
            EXPECT_TRUE(requestUntilIntervalIs(saved ? 8 : 7));
            // A bad answer must neither replace a saved copy nor store one where there was none. A
            // deleted key reads as an empty string.
            EXPECT_EQ(settings()->getStringForKey("conf_json"), saved ? kSavedConfig : "");
        }
    }
}

TEST_F(ConfigTest, NoServerAndNoUrlFallBackToo) {
    useUrl("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/conf");
    EXPECT_TRUE(requestUntilIntervalIs(7));
    Config::destroyInstance();
    useUrl("");
    EXPECT_TRUE(requestUntilIntervalIs(7));
}

// JSON whose text is exactly `bytes` long, with the interval count 9.
std::string answerOfLength(size_t bytes) {
    // The fixed parts take 56 and 2 bytes, so a length of 100 gets 42 filler characters. The
    // length must be at least 58, because the subtraction is unsigned and would wrap around below
    // that.
    const std::string head = R"({"ad": {"show_interstitial_interval_count": 9}, "pad": ")";
    const std::string tail = R"("})";
    return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

TEST_F(ConfigTest, AnswersOverTheLimitAreRefusedAndNotStored) {
    struct Case {
        const char* what;
        size_t bytes;
        bool used;
    };
    const Case cases[] = {
        {"at the limit", Config::kMaxAnswerBytes, true},
        {"one byte over", Config::kMaxAnswerBytes + 1, false},
        {"ten megabytes", 10 * 1024 * 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config::destroyInstance();
        settings()->setStringForKey("conf_json", kSavedConfig);
        const std::string body = answerOfLength(c.bytes);
        LocalHttpServer server([&body](const LocalHttpServer::Request&) {
            return LocalHttpServer::answer(200, body);
        });
        ASSERT_TRUE(server.ok());
        useUrl(server.url("/conf"));
        Config::getInstance()->requestConfig();
        if (c.used) {
            EXPECT_TRUE(stepUntil([] { return intervalCount() == 9; }, 5.0));
            // The body has no outer quotes or line feed to strip, so it is stored unchanged.
            EXPECT_EQ(settings()->getStringForKey("conf_json"), body);
        } else {
            // A refused answer leaves no change to wait for. The test therefore waits until the
            // server has seen the request and then runs 30 frames, in which a wrongly accepted
            // answer would get the chance to take effect.
            EXPECT_TRUE(stepUntil([&server] { return server.requestCount() > 0; }, 5.0));
            driver().runFrames(30);
            EXPECT_EQ(intervalCount(), 8);
            EXPECT_EQ(settings()->getStringForKey("conf_json"), kSavedConfig);
        }
    }
}

// While the answer does not come, the saved copy (else the bundled file) is in force from the
// moment of the request, before the first frame.
TEST_F(ConfigTest, ASilentServerLeavesTheSavedOrBundledDocumentInForceFromTheStart) {
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved copy" : "no saved copy");
        Config::destroyInstance();
        if (saved) {
            settings()->setStringForKey("conf_json", kSavedConfig);
        } else {
            settings()->deleteValueForKey("conf_json");
        }
        LocalHttpServer server([](const LocalHttpServer::Request&) {
            // The delayed document has no interval count, so if it were used the lookup would give
            // 0 rather than 7 or 8.
            LocalHttpServer::Reply reply = LocalHttpServer::answer(200, R"({"ad": {}})");
            reply.delayMs = 60 * 1000;  // never, for this test
            return reply;
        });
        ASSERT_TRUE(server.ok());
        useUrl(server.url("/conf"));
        Config::getInstance()->requestConfig();
        EXPECT_EQ(intervalCount(), saved ? 8 : 7);
        EXPECT_TRUE(stepUntil([&server] { return server.requestCount() > 0; }, 5.0));
        driver().runFrames(10);
        EXPECT_EQ(intervalCount(), saved ? 8 : 7);
    }
}

TEST_F(ConfigTest, ASavedCopyOverTheLimitIsDroppedForTheBundledFile) {
    // The oversized copy holds the count 9, so reading 7 shows that app.conf was used. No frame is
    // stepped: the copy is dropped inside requestConfig itself.
    settings()->setStringForKey("conf_json", answerOfLength(Config::kMaxAnswerBytes + 1));
    useUrl("");
    Config::getInstance()->requestConfig();
    EXPECT_EQ(intervalCount(), 7);
    EXPECT_FALSE(settings()->hasKey("conf_json"));
}

TEST_F(ConfigTest, AnUnparsableFallbackLeavesEveryLookupAtItsDefault) {
    // With app.conf broken there is no document to fall back to, so parseConfig reports false and
    // the lookups give false, a null pointer or a JSON null.
    writeDataFile("app.conf", "{broken");
    Config* config = Config::getInstance();
    EXPECT_FALSE(config->parseConfig(""));
    EXPECT_FALSE(config->parseConfig("{\"ad\": "));
    EXPECT_FALSE(config->getBool("ad", "is_show_aid", nullptr));
    EXPECT_EQ(config->getString("sns", "twitter", nullptr), nullptr);
    EXPECT_TRUE(config->getValue("ad", nullptr).IsNull());
}

TEST_F(ConfigTest, EachLookupTakesOnlyItsOwnJsonType) {
    Config* config = Config::getInstance();
    // The spelling of a number decides its type: 3 is an integer, 3.0 and 1e2 are doubles, and
    // neither getter converts the other kind. 4294967296 is 2 to the power of 32 and does not fit
    // a 32-bit int, so getInt gives 0. The last name has a zero byte after "nul"; a comparison
    // that stopped there would wrongly match a lookup of "nul".
    ASSERT_TRUE(config->parseConfig(R"({
        "int": 3, "float": 3.0, "exponent": 1e2, "one": 1, "yes": true, "text": "hello",
        "big": 4294967296, "negative": -5, "nested": {"deep": {"value": 4}},
        "ad": {"is_show_aid": "true"}, "nul\u0000name": 1
    })"));
    EXPECT_EQ(config->getInt("int", nullptr), 3);
    EXPECT_EQ(config->getInt("negative", nullptr), -5);
    EXPECT_EQ(config->getInt("float", nullptr), 0);
    EXPECT_EQ(config->getInt("big", nullptr), 0);
    EXPECT_EQ(config->getDouble("int", nullptr), 0.0);
    EXPECT_EQ(config->getDouble("float", nullptr), 3.0);
    EXPECT_EQ(config->getDouble("exponent", nullptr), 100.0);
    EXPECT_FALSE(config->getBool("one", nullptr));
    EXPECT_TRUE(config->getBool("yes", nullptr));
    EXPECT_FALSE(config->getBool("ad", "is_show_aid", nullptr));
    EXPECT_STREQ(config->getString("text", nullptr), "hello");
    EXPECT_EQ(config->getString("int", nullptr), nullptr);
    EXPECT_EQ(config->getInt("nested", "deep", "value", nullptr), 4);
    // A step through something that is not an object ends in the default.
    EXPECT_EQ(config->getInt("int", "x", nullptr), 0);
    EXPECT_FALSE(config->getBool("ad", "is_show_aid", "x", nullptr));
    EXPECT_EQ(config->getInt("nested", "missing", "value", nullptr), 0);
    // Names are compared whole, byte for byte.
    EXPECT_EQ(config->getInt("nul", nullptr), 0);
    EXPECT_EQ(config->getInt("Int", nullptr), 0);
}

TEST_F(ConfigTest, ADocumentOfTheWrongShapeLeavesEveryLookupAtItsDefault) {
    Config* config = Config::getInstance();
    // These texts are all valid JSON, so parsing succeeds, but none leads through an object "ad"
    // to a flag. The first has the right object inside an array, which must not be searched.
    for (const char* text : {R"([{"ad": {"is_show_aid": true}}])", "42", "null",
                             R"({"ad": [true]})", R"({"ad": "is_show_aid"})"}) {
        ASSERT_TRUE(config->parseConfig(text)) << text;
        EXPECT_FALSE(config->getBool("ad", "is_show_aid", nullptr)) << text;
        EXPECT_EQ(config->getInt("ad", nullptr), 0) << text;
    }
}

}  // namespace
