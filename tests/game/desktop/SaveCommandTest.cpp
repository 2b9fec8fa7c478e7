/*
 * Calls the save command inside the test process, with string streams in place of the standard
 * ones, and checks exit codes, messages and the settings store it leaves in a temporary folder.
 * The first fixture covers import and export, and the rule that refused input or an unreadable
 * store changes nothing. The second adds the game's assets and covers catch-up and daily, whose
 * results depend on the clock passed with --now. Since the store is the only link between
 * successive commands, most tests import first, run a command, and then look at its JSON output or
 * a new export.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/SaveCommand.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

// Standard output and error are kept apart, so a test can require that a failed export printed
// nothing as data.
struct Result {
    int code = 0;
    std::string out;
    std::string err;
};

class SaveCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/hamcage-save-XXXXXX";
        dir_ = mkdtemp(pattern);
        const char* zone = std::getenv("TZ");
        // Copied before setenv runs, because the pointer from getenv may no longer be valid
        // afterwards.
        savedZone_ = zone ? zone : "";
        hadZone_ = zone != nullptr;
        // Fixes the local time zone, so that the calendar day of a given --now is the same on
        // every machine.
        setenv("TZ", "UTC", 1);
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            // A zone that was not set is removed again. Restoring it as an empty string would
            // leave TZ defined, which is a different state.
            unsetenv("TZ");
        }
        fs::remove_all(dir_);
    }

    // The input text stands for standard input, which import reads when its file argument is "-".
    Result save(std::vector<std::string> arguments, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        Result result;
        result.code = runSaveCommand(arguments, in, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

    rapidjson::Document exported() {
        const Result result = save({"export", "--save-dir", dir_});
        // EXPECT is used because the fatal ASSERT macros can only be used in functions that return
        // void.
        EXPECT_EQ(result.code, 0) << result.err;
        rapidjson::Document document;
        document.Parse(result.out.c_str());
        EXPECT_TRUE(document.IsObject()) << result.out;
        return document;
    }

    std::string dir_;
    std::string savedZone_;
    bool hadZone_ = false;
};

TEST_F(SaveCommandTest, ImportedValuesExportWithTheirTypesAndOtherKeysStay) {
    // Stored by a separate import. The second import does not mention this key, so finding it
    // later shows that import merges into the store and does not replace it.
    ASSERT_EQ(save({"import", "--save-dir", dir_, "-"}, R"({"conf_json": "{}"})").code, 0);
    const Result imported = save({"import", "--save-dir", dir_, "-"},
                                 R"({"normal_coin": 120, "is_change_noon_night": true,
                                     "last_get_time": "1700000000", "buy_count_8": 2})");
    ASSERT_EQ(imported.code, 0) << imported.err;

    const rapidjson::Document document = exported();
    EXPECT_EQ(document["conf_json"].GetString(), std::string("{}"));
    // Checked fatally, because GetInt requires a value that is held as an integer.
    ASSERT_TRUE(document["normal_coin"].IsInt());
    EXPECT_EQ(document["normal_coin"].GetInt(), 120);
    EXPECT_TRUE(document["is_change_noon_night"].IsBool());
    EXPECT_TRUE(document["is_change_noon_night"].GetBool());
    // The digits were imported as a string and must come back as a string, not as a number.
    EXPECT_EQ(document["last_get_time"].GetString(), std::string("1700000000"));
    EXPECT_EQ(document["buy_count_8"].GetInt(), 2);
}

// A save the game could never have written is refused whole, naming the key at fault, so a
// prepared save cannot start the game with a negative balance or a count it cannot hold.
TEST_F(SaveCommandTest, KeysTheGameDoesNotKeepAndValuesItCannotHoldAreRefusedByName) {
    ASSERT_EQ(save({"import", "--save-dir", dir_, "-"}, R"({"normal_coin": 5})").code, 0);
    // The complete export serves as the reference, so a change to any exported key would be
    // noticed.
    const std::string before = save({"export", "--save-dir", dir_}).out;
    struct Case {
        const char* input;
        const char* named;  // in the message: the key and what is wrong with it
    };
    // The first row pairs an acceptable coin value with an unknown key: if values were stored one
    // by one, 9 would replace the 5. The value 2147483648 is one more than a signed 32-bit integer
    // can hold. The last rows put the fault inside a text table, where one bad row must refuse the
    // whole import.
    const Case cases[] = {
        {R"({"normal_coin": 9, "kept": "yes"})", "\"kept\": not a key the game keeps"},
        {R"({"buy_count_9": 1})", "\"buy_count_9\": not a key"},
        {R"({"normal_coin": -1})", "\"normal_coin\": -1 is outside 0 to"},
        {R"({"gold_coin": -20})", "\"gold_coin\": -20"},
        {R"({"gold_coin": 2147483648})", "gold_coin"},
        {R"({"extention_pages": 3})", "\"extention_pages\": 3 is outside 0 to 2"},
        {R"({"normal_coin": "5"})", "\"normal_coin\": must be an integer"},
        {R"({"normal_coin": 5.5})", "\"normal_coin\": must be an integer"},
        {R"({"is_change_noon_night": 1})", "\"is_change_noon_night\": must be true or false"},
        {R"({"last_get_time": 1700000000})", "\"last_get_time\": must be a string"},
        {R"({"last_get_time": "soon"})", "\"last_get_time\": must be Unix seconds"},
        {R"({"possessing_item_data": "21,3\n22,-2\n"})", "item 22 has the negative count -2"},
        {R"({"possessing_hamster_data": "5\tmochi\t101\n"})", "hamster 5 has the friendliness 101"},
        {R"({"possessing_hamster_data": "16\tmochi\t0\n"})", "possessing_hamster_data"},
    };
    for (const Case& c : cases) {
        const Result result = save({"import", "--save-dir", dir_, "-"}, c.input);
        EXPECT_EQ(result.code, 2) << c.input;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << c.input << "\n" << result.err;
        EXPECT_NE(result.err.find("nothing was imported"), std::string::npos) << result.err;
        EXPECT_EQ(save({"export", "--save-dir", dir_}).out, before) << c.input;
    }
}

TEST_F(SaveCommandTest, BadInputIsRefusedWholeAndTheStoreIsUntouched) {
    ASSERT_EQ(save({"import", "--save-dir", dir_, "-"}, R"({"normal_coin": 5})").code, 0);
    const std::string before = save({"export", "--save-dir", dir_}).out;
    // The first rows are valid JSON without an object at the top, then come empty and cut-off
    // text. The rest are objects holding null, an array, a nested object, a number too large for
    // 32 bits, and a byte that is not valid UTF-8. Several place a usable-looking member before
    // the bad one.
    const std::vector<std::string> inputs = {"[1, 2]",
                                             "42",
                                             "\"text\"",
                                             "",
                                             "{\"a\": 1,",
                                             "{\"a\": 1, \"b\": null}",
                                             "{\"a\": 2, \"b\": [1]}",
                                             "{\"a\": 3, \"b\": {}}",
                                             "{\"a\": 4, \"b\": 99999999999}",
                                             "{\"a\": \"\xff\"}"};
    for (const std::string& input : inputs) {
        const Result result = save({"import", "--save-dir", dir_, "-"}, input);
        EXPECT_EQ(result.code, 2) << input;
        EXPECT_FALSE(result.err.empty()) << input;
        EXPECT_EQ(save({"export", "--save-dir", dir_}).out, before) << input;
    }
}

TEST_F(SaveCommandTest, BadArgumentsExitWithTwoAndNameTheProblem) {
    struct Case {
        std::vector<std::string> arguments;
        const char* named;
    };
    // Each row pairs the arguments with the part that the message must name. The --seed option is
    // accepted by catch-up in the tests further down, but daily must refuse it.
    const std::vector<Case> cases = {
        {{"export"}, "--save-dir"},
        {{"export", "--save-dir", dir_ + "/missing"}, "no such directory"},
        {{"export", "--save-dir", dir_, "--color"}, "--color"},
        {{"import", "--save-dir", dir_}, "FILE"},
        {{"import", "--save-dir", dir_, dir_ + "/absent.json"}, "absent.json"},
        {{"catch-up", "--save-dir", dir_, "--now", "soon"}, "--now soon"},
        {{"catch-up", "--save-dir", dir_, "--lang", "fr"}, "--lang fr"},
        {{"catch-up", "--save-dir", dir_, "--assets", dir_ + "/nowhere"}, "--assets"},
        {{"daily", "--save-dir", dir_, "--seed", "3"}, "--seed"},
        {{"rewind", "--save-dir", dir_}, "rewind"},
    };
    for (const Case& c : cases) {
        const Result result = save(c.arguments);
        EXPECT_EQ(result.code, 2) << c.named;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
    EXPECT_FALSE(fs::exists(dir_ + "/settings.sqlite"));  // nothing above opened a store
}

TEST_F(SaveCommandTest, AStoreThatIsNotOneIsReportedAndLeftAlone) {
    const std::string path = dir_ + "/settings.sqlite";
    { std::ofstream(path, std::ios::binary) << "this is not a store"; }
    // All three commands meet the same file in turn, so the later ones would also notice if an
    // earlier one had replaced it.
    for (const char* verb : {"export", "catch-up", "daily"}) {
        const Result result = save({verb, "--save-dir", dir_});
        EXPECT_EQ(result.code, 2) << verb;
        EXPECT_NE(result.err.find("not a settings store"), std::string::npos) << result.err;
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "this is not a store");
}

// A store that cannot be opened or read whole is reported with exit 2 and nothing on stdout,
// and left as it is: export does not salvage, move or create anything.
TEST_F(SaveCommandTest, AStoreThatCannotBeReadWholeExitsWithTwoAndPrintsNothing) {
    const std::string path = dir_ + "/settings.sqlite";
    // Thirty values of this length make about 45,000 bytes, which spreads the store over many
    // pages.
    std::string value(1500, 'v');
    // Written straight into the store: the keys are the test's own, which import refuses.
    {
        std::vector<SettingsStore::Entry> entries;
        for (int i = 0; i < 30; ++i) {
            SettingsStore::Entry entry;
            entry.key = "key" + std::to_string(i);
            // The number between the markers makes each value findable in the raw file, which is
            // how one page is picked for damage below.
            entry.textValue = "<<" + std::to_string(i) + ">>" + value;
            entries.push_back(entry);
        }
        // The store object ends with this block, before the file's bytes are read back.
        SettingsStore store(path);
        ASSERT_TRUE(store.writeEntries(entries));
    }
    std::string whole;
    {
        std::ifstream in(path, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // More than two pages of 4096 bytes, so both the damage and the cut can fall beyond the start
    // of the file.
    ASSERT_GT(whole.size(), 8192u);
    std::string damaged = whole;
    // Integer division rounds the marker's offset down to the start of its page: an offset of
    // 21000 would give 5 * 4096 = 20480. Only that one byte changes, so the file header stays
    // intact and the fault shows when the page itself is read.
    damaged[damaged.find("<<15>>") / 4096 * 4096] = '\x42';  // the page's kind byte

    struct Case {
        const char* name;
        std::string bytes;  // empty: the store's name is a directory
        const char* reason;
    };
    const Case cases[] = {
        {"damaged page", damaged, "damaged"},
        {"truncated", whole.substr(0, whole.size() / 2), "settings.sqlite"},
        {"a directory", "", "not a settings store"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, whether it was a file or a directory.
        fs::remove_all(path);
        if (c.bytes.empty()) {
            fs::create_directory(path);
        } else {
            std::ofstream(path, std::ios::binary) << c.bytes;
        }
        const Result result = save({"export", "--save-dir", dir_});
        EXPECT_EQ(result.code, 2) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << c.name << ": " << result.err;
        // The directory case has no bytes to compare.
        if (!c.bytes.empty()) {
            std::ifstream in(path, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes)
                << c.name << ": the store was changed";
        }
        // No entry with "broken" in its name may appear beside the store, which would mean that
        // export had set a copy aside.
        for (const auto& item : fs::directory_iterator(dir_)) {
            EXPECT_EQ(item.path().filename().string().find("broken"), std::string::npos)
                << c.name << ": " << item.path();
        }
    }
}

}  // namespace

namespace {

// The shipped assets: catch-up and daily read the real master data.
class SaveCommandGameTest : public SaveCommandTest {
protected:
    Result game(std::vector<std::string> arguments) {
        // Appended at the end, so the command's verb stays the first argument.
        arguments.insert(arguments.end(), {"--save-dir", dir_, "--assets", HAMCAGE_TEST_ASSETS});
        return save(arguments);
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

TEST_F(SaveCommandGameTest, CatchUpOnAnEmptySaveGivesTheFirstRunState) {
    const Result result = game({"catch-up", "--now", "1700000000", "--seed", "1"});
    ASSERT_EQ(result.code, 0) << result.err;
    rapidjson::Document state;
    state.Parse(result.out.c_str());
    ASSERT_TRUE(state.IsObject()) << result.out;

    // The expected names and the number of positions come from the loaded tables, so the test
    // follows the data when it changes.
    const DataTable* data = DataTable::getInstance();
    std::string hamsters;
    // One row for each starting hamster: id, name and friendliness 0, separated by tabs and ended
    // by a newline.
    for (int id : {5, 10, 14}) {
        hamsters += std::to_string(id) + "\t" + data->getHamsterData(id)->name + "\t0\n";
    }
    EXPECT_EQ(state["possessing_hamster_data"].GetString(), hamsters);

    std::string mappings;
    // Positions count from 1 and include the last one, so the text begins "1,0,0,0" and then
    // "2,0,0,0" on the next line.
    for (int position = 1; position <= data->getObjectPositionDataSize(); ++position) {
        mappings += std::to_string(position) + ",0,0,0\n";
    }
    EXPECT_GT(data->getObjectPositionDataSize(), 0);
    EXPECT_EQ(state["object_mapping_data"].GetString(), mappings);

    // The starting inventory, kept in item order.
    std::map<int, std::string> startingItems;
    std::istringstream inventory(
        readFile(std::string(HAMCAGE_TEST_ASSETS) + "/ja/res/Data/possessing_item_data.txt"));
    // Reading stops at the first empty line or at the end of the file.
    for (std::string line; std::getline(inventory, line) && !line.empty();) {
        // atoi stops at the first character that is not a digit, so a line such as "21,3" is filed
        // under 21. The map then sorts by number, placing 2 before 10, and a repeated id would
        // keep its last line.
        startingItems[std::atoi(line.c_str())] = line + "\n";
    }
    std::string items;
    for (const auto& entry : startingItems) {
        items += entry.second;
    }
    // Without this, a missing inventory file and an empty result would count as a match.
    EXPECT_FALSE(items.empty());
    EXPECT_EQ(state["possessing_item_data"].GetString(), items);
    EXPECT_EQ(state["normal_coin"].GetInt(), 0);
    EXPECT_EQ(state["gold_coin"].GetInt(), 0);
    EXPECT_EQ(state["thanks_ham_data"].GetString(), std::string());
    // 9444444 * 180 = 1699999920, which is 80 seconds before the given clock.
    EXPECT_EQ(state["last_get_time"].GetString(), std::string("1699999920"));  // down to 180 s
}

// A known save, a fixed clock and seed: the exported result must match the kept copy. After
// a deliberate change of the rules, regenerate it with HAMCAGE_UPDATE_GOLDEN=1 and review the
// difference before keeping it.
TEST_F(SaveCommandGameTest, CatchUpOfAKnownSaveMatchesTheKeptResult) {
    const std::string golden = std::string(HAMCAGE_TEST_SOURCE_DIR) + "/game/desktop/golden/";
    ASSERT_EQ(save({"import", "--save-dir", dir_, golden + "known_save.json"}).code, 0);
    // Eight hours after the last visit, at 10:00 UTC.
    const Result result = game({"catch-up", "--now", "1699999200", "--seed", "7"});
    ASSERT_EQ(result.code, 0) << result.err;
    // With the variable set, the kept copy is rewritten before the comparison, so that run
    // compares the result with itself.
    if (std::getenv("HAMCAGE_UPDATE_GOLDEN")) {
        std::ofstream(golden + "known_save_after_catch_up.json", std::ios::binary) << result.out;
    }
    EXPECT_EQ(result.out, readFile(golden + "known_save_after_catch_up.json"));
}

TEST_F(SaveCommandGameTest, DailyCountsANewDayOnceAndTakesFriendlinessAfterAGap) {
    const std::string known = std::string(HAMCAGE_TEST_SOURCE_DIR) + "/game/desktop/golden/";
    ASSERT_EQ(save({"import", "--save-dir", dir_, known + "known_save.json"}).code, 0);
    ASSERT_EQ(game({"daily", "--now", "1700000000"}).code, 0);  // first day: the count starts
    rapidjson::Document first;
    // The first visit is at 22:13:20 UTC and this one at 23:13:20, still the same date. One zone
    // further east it would already be the next day, which is why the fixture fixes the zone.
    first.Parse(game({"daily", "--now", "1700003600"}).out.c_str());  // same day
    EXPECT_EQ(first["continue_login_days"].GetInt(), 0);

    rapidjson::Document later;
    // 259200 seconds after the first visit, which is exactly three days.
    later.Parse(game({"daily", "--now", "1700259200"}).out.c_str());
    // The gap of several days adds one to the count, not three.
    EXPECT_EQ(later["continue_login_days"].GetInt(), 1);
    EXPECT_FALSE(later["is_sns_twitter_posted"].GetBool());
    EXPECT_TRUE(later["is_visible_ham_gacha"].GetBool());
    // Three days on: each owned hamster loses two points, never below zero.
    EXPECT_EQ(later["possessing_hamster_data"].GetString(),
              std::string("1\tきなこ\t93\n5\tだいふく\t38\n10\tぽてと\t8\n14\tこむぎ\t0\n"));
}

}  // namespace
