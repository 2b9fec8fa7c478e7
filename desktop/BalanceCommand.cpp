/*
 * Plays a number of days on a throw-away save and reports them as tab-separated rows, with a CSV
 * file and a chart on request. All options are checked before anything is set up. Then the game's
 * shared objects are pointed at a scratch folder and the clock is fixed, and after that the master
 * data, an optional starting save and the policy are read, in this order. The simulator returns a
 * list of days, which is all the output needs. A step that fails leaves its reason in a shared
 * error text, and the command ends with 2.
 */
#include "desktop/BalanceCommand.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "desktop/BalanceChart.h"
#include "desktop/BalancePolicy.h"
#include "desktop/BalanceSimulator.h"
#include "desktop/CommandLine.h"
#include "desktop/GameEnvironment.h"
#include "desktop/SaveCommand.h"
#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"
#include "game/user/UserData.h"

const char* const kBalanceUsage =
    "usage: hamcage balance [options]\n"
    "  Simulates days of play on a throw-away save through the game's own catch-up and\n"
    "  daily bookkeeping, and prints one row a day.\n"
    "  --assets DIR      the master data to play (default: the built assets)\n"
    "  --days N          days to play (default 30)\n"
    "  --policy FILE     what stands where: 'POSITION ITEM_NO' a line (default: the\n"
    "                    starting inventory placed on the first page)\n"
    "  --start FILE      begin from this save (JSON as 'hamcage save export' prints it)\n"
    "                    instead of a fresh one; its layout is kept\n"
    "  --every HOURS     the game is opened every HOURS (default 6) ...\n"
    "  --wake HOUR       ... from HOUR (default 8) ...\n"
    "  --sleep HOUR      ... until before HOUR (default 22), local time\n"
    "  --now SECONDS     a time of the first day, Unix time (default 1767225600)\n"
    "  --seed N          the catch-up of visit k draws with seed N + k (default 1)\n"
    "  --csv FILE        the rows as CSV too\n"
    "  --chart FILE.png  the seeds held over the days, with the affordability marks\n";

namespace {

namespace fs = std::filesystem;

constexpr long long kDefaultStart = 1767225600;  // 2026-01-01 00:00 UTC

struct BalanceOptions {
    std::string assets;
    std::optional<std::string> policyFile;
    // An empty optional means the option was not given, which selects the default behaviour or
    // leaves the extra output out.
    std::optional<std::string> startFile;
    std::optional<std::string> csvFile;
    std::optional<std::string> chartFile;
    BalanceSimulator::Options simulation;
    // These three stay outside the simulation options until readPolicy turns them into the
    // policy's visit hours.
    int every = 6;
    int wake = 8;
    int sleep = 22;
};

// False only when the file cannot be opened. An empty file gives an empty text and true, and it is
// left to the parser to judge it.
bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    return true;
}

// Empty both for an option not given and for one out of range, so the caller's default stands in
// for either. The difference is kept in the command: "--days 0" yields 30 days but also a recorded
// failure, so the values count only once ok() has been asked.
std::optional<long long> bounded(CommandLine& command, const char* name, long long low,
                                 long long high) {
    const std::optional<long long> value = command.integer(name);
    if (value && (*value < low || *value > high)) {
        command.fail(std::string("--") + name + " " + std::to_string(*value) + ": must be " +
                     std::to_string(low) + " to " + std::to_string(high));
        return std::nullopt;
    }
    return value;
}

bool readOptions(const std::vector<std::string>& arguments, BalanceOptions& options,
                 std::string& error) {
    CommandLine command(arguments,
                        {"assets", "days", "policy", "start", "every", "wake", "sleep", "now",
                         "seed", "csv", "chart"},
                        {});
    options.assets = command.value("assets").value_or(defaultAssetsDirectory());
    options.policyFile = command.value("policy");
    options.startFile = command.value("start");
    options.csvFile = command.value("csv");
    options.chartFile = command.value("chart");
    // The limits also keep the value well within an int, so the cast loses nothing.
    options.simulation.days = static_cast<int>(bounded(command, "days", 1, 3650).value_or(30));
    options.every = static_cast<int>(bounded(command, "every", 1, 24).value_or(6));
    options.wake = static_cast<int>(bounded(command, "wake", 0, 23).value_or(8));
    options.sleep = static_cast<int>(bounded(command, "sleep", 1, 24).value_or(22));
    options.simulation.start = static_cast<std::time_t>(
        bounded(command, "now", 0, 253402300799LL).value_or(kDefaultStart));
    options.simulation.seed = static_cast<long>(command.integer("seed").value_or(1));
    if (command.ok() && !command.positional().empty()) {
        command.fail("unexpected argument " + command.positional().front());
    }
    // The hours lie within one day, so opening hours cannot run past midnight. The latest end is
    // 24, midnight itself.
    if (command.ok() && options.wake >= options.sleep) {
        command.fail("--wake must come before --sleep");
    }
    std::error_code ignored;
    // With an error code, a path that cannot be examined counts as no directory instead of
    // throwing.
    if (command.ok() && !fs::is_directory(options.assets, ignored)) {
        command.fail("--assets " + options.assets + ": no such directory");
    }
    error = command.error();
    return command.ok();
}

// The throw-away save: a fresh folder that goes when the run ends.
class ScratchSave {
public:
    // When no folder can be made the path stays empty, and the caller has to check for that before
    // using the save.
    ScratchSave() {
        const fs::path base = fs::temp_directory_path() / "hamcage-balance-XXXXXX";
        std::string pattern = base.string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~ScratchSave() {
        // The shared user data and store are dropped first, while their folder still exists, so
        // that neither outlives the save it was working on.
        UserData::destroyInstance();
        engine::SettingsStore::resetInstance();
        std::error_code ignored;
        if (!path_.empty()) {
            fs::remove_all(path_, ignored);
        }
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Writes into the shared settings store, so the environment must already point at the scratch
// folder. The whole text is parsed before the first write, so a malformed file changes nothing.
bool loadStart(const std::string& file, std::string& error) {
    std::string text;
    std::vector<engine::SettingsStore::Entry> entries;
    if (!readText(file, text)) {
        error = "--start " + file + ": cannot be read";
        return false;
    }
    if (!parseSaveImport(text, entries, error)) {
        error = "--start " + file + ": " + error;
        return false;
    }
    if (!engine::SettingsStore::getInstance()->writeEntries(entries)) {
        error = "the scratch save could not be written";
        return false;
    }
    return true;
}

bool readPolicy(BalanceOptions& options, std::string& error) {
    // A reference, so what is read here lands in the options that the simulator gets.
    BalancePolicy& policy = options.simulation.policy;
    if (options.policyFile) {
        std::string text;
        if (!readText(*options.policyFile, text)) {
            error = "--policy " + *options.policyFile + ": cannot be read";
            return false;
        }
        if (!BalancePolicy::parse(text, policy, error)) {
            error = *options.policyFile + ": " + error;
            return false;
        }
    } else {
        policy = BalancePolicy::startingInventory();
    }
    // Set last, because the assignment above replaces the whole policy and would wipe hours set
    // earlier. By the usage text the defaults mean visits at 8, 14 and 20 o'clock.
    policy.visitHours = BalancePolicy::visitsBetween(options.wake, options.sleep, options.every);
    return true;
}

// Gives for example "1:2 3:1" for two visits by hamster 1 and one by hamster 3, or "-" for a day
// without visits. The CSV passes a semicolon, so that the list stays within one field.
std::string visitsText(const BalanceDay& day, const char* separator) {
    std::string text;
    for (const auto& [hamster, visits] : day.visitsByHamster) {
        text += (text.empty() ? "" : separator) + std::to_string(hamster) + ":" +
                std::to_string(visits);
    }
    return text.empty() ? "-" : text;
}

// Empty when nothing new became affordable, which leaves the last column blank.
std::string affordableText(const BalanceDay& day, const char* separator) {
    std::string text;
    for (const BalanceDay::Affordable& what : day.affordable) {
        text += (text.empty() ? "" : separator) + what.name + " (" + std::to_string(what.price) +
                (what.isNormalCoin ? " free)" : " gold)");
    }
    return text;
}

void printRows(const std::vector<BalanceDay>& days, std::ostream& out) {
    out << "day\tdate\tvisits (hamster:count)\tfree+\tgold+\tfree-\tgold-\tfood served\t"
           "food eaten (min)\tfree\tgold\tnow affordable\n";
    // A day record serves as the accumulator, but only for what can be added up. Balances and
    // affordable items are states of a day, so the total row ends before those columns.
    BalanceDay total;
    for (const BalanceDay& day : days) {
        out << day.day << "\t" << day.date << "\t" << visitsText(day, " ") << "\t"
            << day.freeEarned << "\t" << day.goldEarned << "\t" << day.freeSpent << "\t"
            << day.goldSpent << "\t" << day.foodServed << "\t" << day.foodEatenSeconds / 60 << "\t"
            << day.freeBalance << "\t" << day.goldBalance << "\t" << affordableText(day, ", ")
            << "\n";
        for (const auto& [hamster, visits] : day.visitsByHamster) {
            // A hamster not seen on an earlier day starts from zero here.
            total.visitsByHamster[hamster] += visits;
        }
        total.freeEarned += day.freeEarned;
        total.goldEarned += day.goldEarned;
        total.freeSpent += day.freeSpent;
        total.goldSpent += day.goldSpent;
        total.foodServed += day.foodServed;
        // Seconds are summed and divided only when printed. Three days of 50 seconds show 0
        // minutes each but 2 in the total, so the column need not add up to its last row.
        total.foodEatenSeconds += day.foodEatenSeconds;
    }
    out << "total\t\t" << visitsText(total, " ") << "\t" << total.freeEarned << "\t"
        << total.goldEarned << "\t" << total.freeSpent << "\t" << total.goldSpent << "\t"
        << total.foodServed << "\t" << total.foodEatenSeconds / 60 << "\n";
}

// Unlike the printed table, this keeps the food time in seconds and has no total row, so the
// figures can be processed further without rounding.
bool writeCsv(const std::vector<BalanceDay>& days, const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "day,date,visits,free_earned,gold_earned,free_spent,gold_spent,food_served,"
           "food_eaten_seconds,free_balance,gold_balance,affordable\n";
    for (const BalanceDay& day : days) {
        out << day.day << "," << day.date << "," << visitsText(day, ";") << "," << day.freeEarned
            << "," << day.goldEarned << "," << day.freeSpent << "," << day.goldSpent << ","
            << day.foodServed << "," << day.foodEatenSeconds << "," << day.freeBalance << ","
            << day.goldBalance << "," << affordableText(day, ";") << "\n";
    }
    // A file that could not be opened is noticed here too, as the writes before it then do
    // nothing.
    if (!out.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Returns the exit code, so that a caller can report and leave in one statement. Mistakes in the
// options do not come through here, as they print the usage as well.
int fail(std::ostream& err, const std::string& message) {
    err << "hamcage balance: " << message << "\n";
    return 2;
}

}  // namespace

int runBalanceCommand(const std::vector<std::string>& arguments, std::ostream& out,
                      std::ostream& err) {
    // Recognised only as the first argument. It goes to the normal output and succeeds, without
    // touching the game's state.
    if (!arguments.empty() && arguments.front() == "--help") {
        out << kBalanceUsage;
        return 0;
    }
    BalanceOptions options;
    std::string error;
    if (!readOptions(arguments, options, error)) {
        err << "hamcage balance: " << error << "\n" << kBalanceUsage;
        return 2;
    }
    // Lives until the function returns, so each return below, failing or not, cleans up the
    // folder.
    ScratchSave save;
    if (save.path().empty()) {
        return fail(err, "no scratch folder could be made in " + fs::temp_directory_path().string());
    }
    GameEnvironment environment;
    environment.saveDirectory = save.path();
    environment.assetsDirectory = options.assets;
    // Has to come before the first use of the master data, the store and the user data below, so
    // that they work with these two directories.
    environment.apply();
    // Fixed before the user data is made, so that the save begins on the simulated first day and
    // not today.
    engine::Clock::setFixed(options.simulation.start);
    DataTable::getInstance()->load();
    if (options.startFile && !loadStart(*options.startFile, error)) {
        return fail(err, error);
    }
    // Dropped and made again only after the starting save is in the store, so that the user data
    // is built from those entries. The second call is there just to create it.
    UserData::destroyInstance();
    UserData::getInstance();
    if (!readPolicy(options, error)) {
        return fail(err, error);
    }
    // A starting save keeps its own layout. The policy is still read in that case, as it carries
    // the visit hours.
    options.simulation.placePolicy = !options.startFile;

    const std::vector<BalanceDay> days = BalanceSimulator(options.simulation).run();
    // The output needs only the collected days, so the clock can go back to real time.
    engine::Clock::useSystemTime();
    printRows(days, out);
    // The table is already out at this point, so a failing file costs only that file and what
    // follows: after a CSV error the chart is not tried.
    if (options.csvFile && !writeCsv(days, *options.csvFile, error)) {
        return fail(err, error);
    }
    if (options.chartFile && !BalanceChart::writePng(days, *options.chartFile, error)) {
        return fail(err, error);
    }
    return 0;
}
