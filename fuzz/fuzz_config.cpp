/*
 * Feeds arbitrary text to the configuration parser and then runs the typed lookups over whatever
 * document is loaded. Each input first loads a small known document, whose value 3 shows
 * afterwards whether a refused text disturbed it. The instance is destroyed at the end, so one
 * input's document is not carried into the next.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "game/util/Config.h"

namespace {

// Walks the paths the game reads, through every typed lookup.
void readEverything(Config* config) {
    // Sections and names are combined crosswise, empty ones included, so lookups also meet pairs
    // that do not belong together, such as "sns" with "adcolony".
    const char* const sections[] = {"ad",
                                    "pri_prob_movie",
                                    "present_box",
                                    "next_fureai_seed",
                                    "review",
                                    "sns",
                                    "twitter_insentive",
                                    ""};
    const char* const names[] = {"is_show_interstitial",
                                 "show_interstitial_interval_count",
                                 "adcolony",
                                 "present_item_1",
                                 "is_free_seed",
                                 "review_string",
                                 "twitter",
                                 "post_string_1",
                                 ""};
    for (const char* section : sections) {
        for (const char* name : names) {
            // The results are dropped; a lookup only has to return, whatever type of value it
            // finds.
            config->getBool(section, name, nullptr);
            config->getInt(section, name, nullptr);
            config->getDouble(section, name, nullptr);
            config->getString(section, name, nullptr);
            config->getInt(section, name, "ratio", nullptr);
            config->getString(section, name, "post_string_1", nullptr);
        }
        config->getValue(section, nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the silent log sink is installed at the first
    // input only.
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Config* config = Config::getInstance();
    if (!config->parseConfig(R"({"ad": {"show_interstitial_interval_count": 3}})")) {
        __builtin_trap();
    }
    // A text that does not parse must leave the document as it was.
    if (!config->parseConfig(text) &&
        config->getInt("ad", "show_interstitial_interval_count", nullptr) != 3) {
        __builtin_trap();
    }
    // Reads the new document if the text was accepted, and the known one otherwise.
    readEverything(config);
    Config::destroyInstance();
    return 0;
}
