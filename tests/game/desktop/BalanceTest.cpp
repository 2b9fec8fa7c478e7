/*
 * Runs the balance simulator for thirty days and replays the same days step by step with the save
 * command, then compares the two day by day. Both runs start from one start.json and use one
 * patched copy of the assets in a temporary folder. The simulator's CSV is parsed into Day values,
 * while visitByHand fills a Day from three visits and carries the food level from one visit to the
 * next. A second test feeds the command bad policies and options and looks for exit code 2 and the
 * exact complaint.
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

#include "desktop/BalanceCommand.h"
#include "desktop/SaveCommand.h"

namespace {

namespace fs = std::filesystem;

// A whole multiple of 86400, so with TZ set to UTC each added 86400 seconds lands on a local
// midnight again.
constexpr long long kMidnight = 1767225600;  // 2026-01-01 00:00 UTC
constexpr int kDays = 30;
// The simulator is given no visit hours on its command line, so these have to match the ones it
// uses by itself.
const int kVisitHours[] = {8, 14, 20};

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one day of the CSV says, or of the hand-stepped run.
struct Day {
    // Hamster number to its count of visits that day; a hamster that did not come has no entry, in
    // both runs, so the maps can be compared directly.
    std::map<int, int> visits;
    long long freeEarned = 0;
    long long goldEarned = 0;
    long long foodEaten = 0;

    bool operator==(const Day& o) const {
        return visits == o.visits && freeEarned == o.freeEarned && goldEarned == o.goldEarned &&
               foodEaten == o.foodEaten;
    }
};

// A separator at the very end adds no empty piece: "a\nb\n" gives two pieces, and an empty text
// gives none. Empty pieces in the middle are kept, so column numbers stay right.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator)) {
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Day> readCsv(const std::string& text) {
    std::vector<Day> days;
    std::vector<std::string> lines = split(text, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = split(lines[i], ',');
        Day day;
        // A lone "-" marks a day without visits; std::stoi would throw on it.
        if (cells[2] != "-") {
            for (const std::string& entry : split(cells[2], ';')) {
                const size_t colon = entry.find(':');
                // A cell "5:2;10:1" becomes two visits of hamster 5 and one of hamster 10.
                day.visits[std::stoi(entry.substr(0, colon))] = std::stoi(entry.substr(colon + 1));
            }
        }
        // These column numbers, counted from 0, follow the layout of the command's CSV and must
        // change with it.
        day.freeEarned = std::stoll(cells[3]);
        day.goldEarned = std::stoll(cells[4]);
        day.foodEaten = std::stoll(cells[8]);
        days.push_back(day);
    }
    return days;
}

// The balance simulator against the same days stepped by hand with `save daily` and
// `save catch-up`, the thanks collected between the steps through `save import`. Its master
// data has a food that lasts 40 days, so the cage runs without refills.
class BalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/hamcage-balance-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const char* zone = std::getenv("TZ");
        // Copied before setenv runs, because that call may invalidate the pointer from getenv. The
        // flag below keeps an unset TZ apart from an empty one, so that TearDown restores the
        // right state.
        savedZone_ = zone ? zone : "";
        hadZone_ = zone != nullptr;
        setenv("TZ", "UTC", 1);
        makeLongFoodAssets();
        // Sunflower seeds in the first page's bowl, a gnawing stick on a small place, from 08:00 on day one.
        std::ofstream(dir_ + "/start.json")
            << R"({"tutorial_state": 13, "food_item_no_0": 21, "food_status_0": 3456000,)"
            << R"( "object_mapping_data": "5,21,0,0\n1,1,0,0\n", "last_get_time": ")"
            << kMidnight + 8 * 3600 << "\"}";
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        fs::remove_all(dir_);
    }

    // The built assets with food 21 lasting 40 days (57600 minutes) instead of an hour.
    void makeLongFoodAssets() {
        assets_ = dir_ + "/assets";
        // The links made below need absolute targets, since a relative one would be resolved from
        // the link's own folder.
        const fs::path built = fs::canonical(HAMCAGE_BUILT_ASSETS);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
            const fs::path copy = fs::path(assets_) / fs::relative(entry.path(), built);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                // Links spare copying all the assets; a folder is listed before its contents, so
                // the parent of each link already exists.
                fs::create_symlink(entry.path(), copy);
            }
        }
        const fs::path food = fs::path(assets_) / "ja/res/Data/food_data.txt";
        std::string rows = read(food);
        // The link has to go before the new text is written: opening it for writing would follow
        // it and overwrite the built table itself. The rows were read just before for the same
        // reason.
        fs::remove(food);
        const size_t row = rows.find("21\t21\t60\n");
        ASSERT_NE(row, std::string::npos) << rows;
        // 9 is the length of the row searched for, with its two tabs and its newline.
        rows.replace(row, 9, "21\t21\t57600\n");
        std::ofstream(food) << rows;
    }

    // Runs one save subcommand in this process. A failure is reported with its error text but does
    // not stop the test; `printed`, when given, receives the standard output.
    int save(std::vector<std::string> arguments, std::string* printed = nullptr) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const int code = runSaveCommand(arguments, in, out, err);
        EXPECT_EQ(code, 0) << err.str();
        if (printed) {
            *printed = out.str();
        }
        return code;
    }

    // One visit by hand: the bookkeeping, the catch-up with the visit's seed, the thanks paid.
    void visitByHand(long long when, int index, Day& day) {
        const std::string now = std::to_string(when);
        const std::string saveDir = dir_ + "/save";
        // The bookkeeping comes before the catch-up, both at the same moment, so a new day has
        // begun before its visits are worked out.
        save({"daily", "--save-dir", saveDir, "--assets", assets_, "--now", now});
        std::string exported;
        // Visits 0, 1, 2 get seeds 1, 2, 3 and so on to 90. The simulator is passed no seed, so
        // its visits must draw with the same numbers for the days to agree.
        save({"catch-up", "--save-dir", saveDir, "--assets", assets_, "--now", now, "--seed",
              std::to_string(1 + index)},
             &exported);
        rapidjson::Document json;
        json.Parse(exported.c_str());
        ASSERT_TRUE(json.IsObject());
        long long freeSeeds = json["normal_coin"].GetInt64();
        long long goldSeeds = json["gold_coin"].GetInt64();
        const long long foodLeft = json["food_status_0"].GetInt64();
        // What was eaten is the drop since the previous visit, so food eaten between 20:00 and the
        // next 08:00 counts for the following day.
        day.foodEaten += foodBefore_ - foodLeft;
        foodBefore_ = foodLeft;
        for (const std::string& line : split(json["thanks_ham_data"].GetString(), '\n')) {
            const std::vector<std::string> fields = split(line, ',');
            // An empty line yields no fields, and the conversions below need the first and the
            // fourth.
            if (fields.size() < 4) {
                continue;
            }
            ++day.visits[std::stoi(fields[0])];
            // Each row is one visit: "5,1,1,25" counts hamster 5 once and pays 25 free seeds; any
            // third field but 1 pays gold.
            const long long coins = std::stoll(fields[3]);
            (fields[2] == "1" ? day.freeEarned : day.goldEarned) += coins;
            (fields[2] == "1" ? freeSeeds : goldSeeds) += coins;
        }
        // The thanks are emptied along with the payment, or the next visit would count and pay
        // them again. The temporary stream closes at the end of the statement, so the file is
        // complete before the import reads it.
        std::ofstream(dir_ + "/collect.json")
            << "{\"thanks_ham_data\": \"\", \"normal_coin\": " << freeSeeds
            << ", \"gold_coin\": " << goldSeeds << "}";
        save({"import", "--save-dir", saveDir, dir_ + "/collect.json"});
    }

    std::string dir_;
    std::string assets_;
    // Must equal food_status_0 in start.json: 57600 minutes times 60 seconds. It is never reset
    // between days.
    long long foodBefore_ = 3456000;
    std::string savedZone_;
    bool hadZone_ = false;
};

TEST_F(BalanceTest, ThirtyDaysEqualTheCatchUpAndDailyBookkeepingSteppedByHand) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runBalanceCommand({"--assets", assets_, "--start", dir_ + "/start.json", "--now",
                                 std::to_string(kMidnight), "--days", std::to_string(kDays),
                                 "--csv", dir_ + "/days.csv"},
                                out, err),
              0)
        << err.str();
    const std::vector<Day> simulated = readCsv(read(dir_ + "/days.csv"));
    ASSERT_EQ(simulated.size(), static_cast<size_t>(kDays));
    // One header row, a row a day and the totals.
    EXPECT_EQ(split(out.str(), '\n').size(), static_cast<size_t>(kDays + 2)) << out.str();

    fs::create_directories(dir_ + "/save");
    save({"import", "--save-dir", dir_ + "/save", dir_ + "/start.json"});
    // Runs on across the days, since it picks the seed of each visit.
    int index = 0;
    long long visits = 0;
    for (int day = 1; day <= kDays; ++day) {
        Day byHand;
        for (int hour : kVisitHours) {
            // The 14:00 visit of day 2 falls at kMidnight + 86400 + 50400.
            visitByHand(kMidnight + (day - 1) * 86400LL + hour * 3600LL, index++, byHand);
        }
        for (const auto& [hamster, count] : byHand.visits) {
            visits += count;
        }
        EXPECT_TRUE(simulated[day - 1] == byHand)
            << "day " << day << ": simulated " << simulated[day - 1].freeEarned << "/"
            << simulated[day - 1].goldEarned << " seeds, " << simulated[day - 1].foodEaten
            << " s eaten; by hand " << byHand.freeEarned << "/" << byHand.goldEarned << ", "
            << byHand.foodEaten << " s";
    }
    EXPECT_GT(visits, 0);  // the cage was visited at all
}

TEST_F(BalanceTest, BadPoliciesAndOptionsAreRefusedByName) {
    struct Case {
        std::string policy;
        std::vector<std::string> options;
        std::string message;
    };
    const Case cases[] = {
        {"1 1\n1 2\n", {}, "line 2: position 1 is placed twice"},
        {"99 21\n", {}, "line 1: no position 99"},
        {"3 21\n", {}, "line 1: item 21 does not fit position 3"},
        {"1\n", {}, "line 1: expected POSITION ITEM_NO"},
        {"", {"--days", "0"}, "--days 0: must be 1 to 3650"},
        {"", {"--wake", "20", "--sleep", "8"}, "--wake must come before --sleep"},
    };
    for (const Case& test : cases) {
        // Each case overwrites the same file, and it is passed on only when the case has a policy.
        std::ofstream(dir_ + "/policy.txt") << test.policy;
        std::vector<std::string> arguments = {"--assets", assets_, "--days", "1"};
        if (!test.policy.empty()) {
            arguments.insert(arguments.end(), {"--policy", dir_ + "/policy.txt"});
        }
        // The case's options come last, so "--days 0" follows the "--days 1" above and the later
        // value has to win.
        arguments.insert(arguments.end(), test.options.begin(), test.options.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runBalanceCommand(arguments, out, err), 2) << test.message;
        EXPECT_NE(err.str().find(test.message), std::string::npos) << err.str();
    }
}

}  // namespace
