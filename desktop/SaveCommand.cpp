/*
 * Exports a save's settings store as JSON, imports such JSON back, plays the catch-up or daily
 * step on a save, and checks the master data. runSaveCommand chooses the options a verb takes and
 * dispatches it; helpers hand back an optional Failure, which the run functions turn into a
 * message and exit code 2 through fail. Export and import work on the store file itself, while
 * catch-up and daily use the game's singletons and must go through openGame, the action and
 * finishGame in that order. g_writeFailed carries a failed write from the store's handler to
 * finishGame.
 */
#include "desktop/SaveCommand.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "desktop/CommandLine.h"
#include "desktop/GameEnvironment.h"
#include "desktop/SaveKeySchema.h"
#include "desktop/TableLanguageCheck.h"
#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataChecker.h"
#include "game/data/DataTable.h"
#include "game/user/TimeManager.h"
#include "game/user/UserData.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

constexpr const char* kSaveUsage =
    "usage: hamcage save export --save-dir DIR\n"
    "       hamcage save import --save-dir DIR FILE      (FILE - reads standard input)\n"
    "       hamcage save catch-up --save-dir DIR [--assets DIR] [--lang ja|en|zh]\n"
    "                             [--now UNIX_SECONDS] [--seed N]\n"
    "       hamcage save daily --save-dir DIR [--assets DIR] [--now UNIX_SECONDS]\n";

// A failed command: the message for stderr. Commands check everything before they change
// the store, so a failure leaves it as it was.
struct Failure {
    std::string message;
};

// The one place that joins directory and file name, so the checks, the export and the import all
// look at the same file.
std::string storePathIn(const std::string& directory) {
    return (fs::path(directory) / SettingsStore::kFileName).string();
}

// The save directory must exist, and a store file in it must really be a store: opening an
// unreadable one would move it aside, which is the game's business, not this tool's.
std::optional<Failure> checkSaveDirectory(const std::optional<std::string>& directory) {
    // Callers dereference the save-dir option after this check has passed, so an absent or empty
    // value has to be refused here.
    if (!directory || directory->empty()) {
        return Failure{"--save-dir DIR is required"};
    }
    std::error_code error;
    if (!fs::is_directory(*directory, error)) {
        return Failure{"--save-dir " + *directory + ": no such directory"};
    }
    const std::string path = storePathIn(*directory);
    // A missing or zero-length store passes: it stands for a save that has not been started, which
    // export prints as an empty object.
    if (!fs::exists(path, error) || fs::file_size(path, error) == 0) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    char header[16] = {};
    // A file shorter than 16 bytes sets the stream's fail bit, so it is refused before the
    // comparison looks at a partly filled header.
    file.read(header, sizeof header);
    // The literal has 15 characters, and the sixteenth byte compared is its terminating NUL, which
    // is part of the SQLite file signature.
    if (!file || std::memcmp(header, "SQLite format 3", 16) != 0) {
        return Failure{path + ": not a settings store (left untouched)"};
    }
    return std::nullopt;
}

// An absent option passes; readSaveOptions then turns it into an empty language.
std::optional<Failure> checkLanguage(const std::optional<std::string>& language) {
    if (language && *language != "ja" && *language != "en" && *language != "zh") {
        return Failure{"--lang " + *language + ": must be ja, en or zh"};
    }
    return std::nullopt;
}

// The shortest decimal text that reads back as the same float.
std::string floatText(float value) {
    char buffer[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    return buffer;
}

}  // namespace

std::string exportSaveJson(SettingsStore& store) { return exportSaveJson(store.allEntries()); }

// Writes the entries in the order given, one member each, with two-space indentation. An empty
// list gives "{}" and a newline.
std::string exportSaveJson(const std::vector<SettingsStore::Entry>& entries) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    writer.StartObject();
    for (const SettingsStore::Entry& entry : entries) {
        // The key goes out before the type is looked at, so each case below has to write exactly
        // one value or the JSON becomes malformed. Lengths are passed explicitly so that a NUL
        // inside a text does not cut it short.
        writer.Key(entry.key.data(), static_cast<rapidjson::SizeType>(entry.key.size()));
        switch (entry.type) {
            case SettingsStore::Type::INT:
                writer.Int64(entry.intValue);
                break;
            case SettingsStore::Type::BOOL:
                writer.Bool(entry.intValue != 0);
                break;
            case SettingsStore::Type::STRING:
                writer.String(entry.textValue.data(),
                              static_cast<rapidjson::SizeType>(entry.textValue.size()));
                break;
            case SettingsStore::Type::FLOAT:
            case SettingsStore::Type::DOUBLE:
                if (!std::isfinite(entry.realValue)) {
                    // The import refuses null, so an export holding such a value is not accepted
                    // back as it stands.
                    writer.Null();  // JSON has no text for infinities and NaN
                } else if (entry.type == SettingsStore::Type::FLOAT) {
                    // Double would print the widened value, 0.10000000149011612 for 0.1f. RawValue
                    // puts the short text in unquoted, as a number.
                    const std::string text = floatText(static_cast<float>(entry.realValue));
                    writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
                } else {
                    writer.Double(entry.realValue);
                }
                break;
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

namespace {

// Replaces text with the whole input. Only the name "-" selects the given stream; any other name
// is opened in binary mode, so the bytes reach the parser unchanged and its error offsets fit the
// file.
std::optional<Failure> readImportText(const std::string& file, std::istream& in,
                                      std::string& text) {
    if (file == "-") {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return Failure{file + ": cannot be read"};
    }
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return std::nullopt;
}

// Picks the store type from the JSON type alone, without knowing which key expects what; that is
// left to SaveKeySchema. The order of the tests matters, since one JSON number can satisfy several
// of them.
std::optional<Failure> entryFromMember(const rapidjson::Value& name, const rapidjson::Value& value,
                                       SettingsStore::Entry& entry) {
    entry.key.assign(name.GetString(), name.GetStringLength());
    // The length-based assign above keeps an embedded NUL, which makes it visible to this test
    // instead of silently ending the key.
    if (entry.key.find('\0') != std::string::npos) {
        return Failure{"a key contains a NUL character"};
    }
    if (value.IsBool()) {
        entry.type = SettingsStore::Type::BOOL;
        entry.intValue = value.GetBool() ? 1 : 0;
    } else if (value.IsInt()) {
        // Only numbers written as integers get here: 5 becomes INT, but 5.0 is a double to the
        // parser and becomes DOUBLE below.
        entry.type = SettingsStore::Type::INT;
        entry.intValue = value.GetInt();
    } else if (value.IsInt64() || value.IsUint64()) {
        // Has to come before IsNumber, which also holds for these values. 2147483647 is still an
        // INT; 2147483648 ends here instead of being stored as a double.
        return Failure{"\"" + entry.key + "\": the integer is outside the 32-bit range"};
    } else if (value.IsNumber()) {
        // DOUBLE is accepted at this stage, but no rule in SaveKeySchema has that type, so
        // runImport refuses such an entry later.
        entry.type = SettingsStore::Type::DOUBLE;
        entry.realValue = value.GetDouble();
    } else if (value.IsString()) {
        entry.type = SettingsStore::Type::STRING;
        entry.textValue.assign(value.GetString(), value.GetStringLength());
    } else {
        // Null, arrays and objects end here.
        return Failure{"\"" + entry.key +
                       "\": only integers, true/false, strings and numbers can be stored"};
    }
    return std::nullopt;
}

// Appends one entry per member in document order. On failure the members before the bad one are
// already in entries, so a caller must drop the list, as parseSaveImport does, or leave it unused,
// as runImport does.
std::optional<Failure> parseImport(const std::string& text,
                                   std::vector<SettingsStore::Entry>& entries) {
    rapidjson::Document document;
    // Without this flag the parser copies string bytes unchecked; with it, malformed UTF-8 is a
    // parse error and never reaches the store.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        return Failure{std::string("not JSON: ") +
                       rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                       std::to_string(document.GetErrorOffset())};
    }
    // Valid JSON such as [1] or 5 parses without error but has no members to iterate, so it is
    // turned away before GetObject.
    if (!document.IsObject()) {
        return Failure{"the input is not a JSON object; nothing was imported"};
    }
    for (const auto& member : document.GetObject()) {
        SettingsStore::Entry entry;
        if (auto failure = entryFromMember(member.name, member.value, entry)) {
            failure->message += "; nothing was imported";
            return failure;
        }
        entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

// The checked options of catch-up and daily. An empty now or seed means the current time is used
// instead; daily does not use the seed.
struct SaveOptions {
    std::string saveDirectory;
    std::string assetsDirectory;
    std::string language;
    std::optional<long long> now;
    std::optional<long long> seed;
};

// Builds the master data and the player data (first-run state for an empty store) in the
// save directory, with the device clock reading the requested time.
bool g_writeFailed = false;

void openGame(const SaveOptions& options) {
    GameEnvironment environment;
    environment.saveDirectory = options.saveDirectory;
    environment.assetsDirectory = options.assetsDirectory;
    environment.language = options.language;
    // The environment is applied before the tables and the store singleton are first used, since
    // it carries the directories they depend on.
    environment.apply();
    // The clock stands still for the whole command, so all steps that ask it see the same moment,
    // even without --now.
    engine::Clock::setFixed(
        static_cast<std::time_t>(options.now ? *options.now : std::time(nullptr)));
    DataTable::getInstance()->load();
    g_writeFailed = false;
    // Installed before UserData is built, so a write that fails while the player data is being set
    // up counts as well. The flag is cleared first because it outlives a single command.
    engine::SettingsStore::getInstance()->setWriteFailureHandler([] { g_writeFailed = true; });
    // Any instance left in the process is dropped, so getInstance builds the player data anew.
    UserData::destroyInstance();
    UserData::getInstance();
}

// Takes down what openGame set up, so a later command in the same process does not inherit the
// handler, the player data, the store or the fixed clock. The store is flushed before its instance
// is dropped.
void closeGame() {
    engine::SettingsStore::getInstance()->setWriteFailureHandler(nullptr);
    UserData::destroyInstance();
    engine::SettingsStore::getInstance()->flush();
    engine::SettingsStore::resetInstance();
    engine::Clock::useSystemTime();
}

// Returns the exit code, so a caller can report and leave in a single return statement.
int fail(std::ostream& err, const std::string& message) {
    err << "hamcage save: " << message << "\n";
    return 2;
}

// The store after a command that played: printed, or an error when a write failed (the store
// then holds the state before the failed action).
int finishGame(std::ostream& out, std::ostream& err) {
    const bool failed = g_writeFailed;
    // Has to precede closeGame, which drops the store instance read here. The text is printed only
    // once it is known that no write failed.
    const std::string exported = exportSaveJson(*SettingsStore::getInstance());
    closeGame();
    if (failed) {
        return fail(err, "the store could not be written; it holds the state before the action");
    }
    out << exported;
    return 0;
}

// Reads the file without creating a SettingsStore or any game singleton.
int runExport(CommandLine& command, std::ostream& out, std::ostream& err) {
    if (!command.positional().empty()) {
        return fail(err, "export takes no argument: " + command.positional().front());
    }
    if (auto failure = checkSaveDirectory(command.value("save-dir"))) {
        return fail(err, failure->message);
    }
    // Read only: a store that is damaged is reported, not salvaged or moved; that is the
    // game's business when it opens it.
    const std::string path = storePathIn(*command.value("save-dir"));
    std::error_code error;
    if (!fs::exists(path, error) ||
        (fs::is_regular_file(path, error) && fs::file_size(path, error) == 0)) {
        // The explicit vector selects the overload that needs no open store.
        out << exportSaveJson(std::vector<SettingsStore::Entry>());
        return 0;
    }
    std::vector<SettingsStore::Entry> entries;
    std::string reason;
    if (!SettingsStore::readStoreFile(path, entries, reason)) {
        return fail(err, path + ": " + reason);
    }
    out << exportSaveJson(entries);
    return 0;
}

// Reading, parsing and the schema check all finish before the store is opened, so a refused input
// leaves the save directory unchanged.
int runImport(CommandLine& command, std::istream& in, std::ostream& out, std::ostream& err) {
    if (command.positional().size() != 1) {
        return fail(err, "import needs one FILE (- for standard input)");
    }
    if (auto failure = checkSaveDirectory(command.value("save-dir"))) {
        return fail(err, failure->message);
    }
    std::string text;
    std::vector<SettingsStore::Entry> entries;
    if (auto failure = readImportText(command.positional().front(), in, text)) {
        return fail(err, failure->message);
    }
    if (auto failure = parseImport(text, entries)) {
        return fail(err, command.positional().front() + ": " + failure->message);
    }
    if (auto reason = SaveKeySchema::check(entries)) {
        return fail(err, command.positional().front() + ": " + *reason + "; nothing was imported");
    }
    // A local store on the given path, not the singleton, so neither the game's environment nor
    // its player data is involved.
    SettingsStore store(storePathIn(*command.value("save-dir")));
    if (!store.isOpen() || !store.writeEntries(entries)) {
        return fail(err, "the store could not be written; nothing was imported");
    }
    out << "imported " << entries.size() << " keys\n";
    return 0;
}

// Fills options for catch-up and daily and makes every check that can fail before openGame touches
// the save.
std::optional<Failure> readSaveOptions(CommandLine& command, SaveOptions& options) {
    if (!command.positional().empty()) {
        return Failure{"unexpected argument " + command.positional().front()};
    }
    if (auto failure = checkSaveDirectory(command.value("save-dir"))) {
        return failure;
    }
    if (auto failure = checkLanguage(command.value("lang"))) {
        return failure;
    }
    options.saveDirectory = *command.value("save-dir");
    options.assetsDirectory = command.value("assets").value_or(defaultAssetsDirectory());
    options.language = command.value("lang").value_or("");
    options.now = command.integer("now");
    options.seed = command.integer("seed");
    // runSaveCommand has already checked the command line once; asking again after the two integer
    // calls catches a value that is not a number.
    if (!command.ok()) {
        return Failure{command.error()};
    }
    if (options.now && *options.now < 0) {
        return Failure{"--now " + std::to_string(*options.now) + ": must not be negative"};
    }
    GameEnvironment environment;
    environment.assetsDirectory = options.assetsDirectory;
    // A throwaway environment that is only asked about the assets folder. It is never applied;
    // openGame builds its own.
    if (std::optional<std::string> problem = environment.checkAssets(false)) {
        return Failure{*problem};
    }
    return std::nullopt;
}

int runCatchUp(CommandLine& command, std::ostream& out, std::ostream& err) {
    SaveOptions options;
    if (auto failure = readSaveOptions(command, options)) {
        return fail(err, failure->message);
    }
    openGame(options);
    // Seeded after openGame, so the sequence updateHamsterState draws from starts at the seed
    // whatever was drawn during loading. The same --seed gives the same sequence.
    srand48(static_cast<long>(options.seed ? *options.seed : std::time(nullptr)));
    UserData::getInstance()->updateHamsterState();
    return finishGame(out, err);
}

int runDaily(CommandLine& command, std::ostream& out, std::ostream& err) {
    SaveOptions options;
    if (auto failure = readSaveOptions(command, options)) {
        return fail(err, failure->message);
    }
    openGame(options);
    // Compares against the clock openGame fixed, so --now decides which day is being played.
    TimeManager::updateDays();
    return finishGame(out, err);
}

}  // namespace

// Checks the form of the text only; the key rules are applied separately by runImport. On success
// error is left as it was.
bool parseSaveImport(const std::string& text, std::vector<SettingsStore::Entry>& entries,
                     std::string& error) {
    if (auto failure = parseImport(text, entries)) {
        error = failure->message;
        entries.clear();
        return false;
    }
    return true;
}

int runSaveCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Help that was asked for goes to out with code 0; a missing verb prints the same text to err
    // with code 2.
    if (arguments.empty() || arguments.front() == "--help") {
        (arguments.empty() ? err : out) << kSaveUsage;
        return arguments.empty() ? 2 : 0;
    }
    const std::string& verb = arguments.front();
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    const bool game = verb == "catch-up" || verb == "daily";
    // Options are registered per verb: export and import know only save-dir, daily adds assets and
    // now, catch-up also lang and seed.
    std::set<std::string> valueOptions = {"save-dir"};
    if (game) {
        valueOptions.insert({"assets", "now"});
    }
    if (verb == "catch-up") {
        valueOptions.insert({"lang", "seed"});
    }
    CommandLine command(rest, valueOptions, {});
    // Tested before the option errors, so a mistyped verb is reported as such and not as a
    // complaint about an option it does not register.
    if (verb != "export" && verb != "import" && !game) {
        err << "hamcage save: unknown command " << verb << "\n" << kSaveUsage;
        return 2;
    }
    if (!command.ok()) {
        return fail(err, command.error());
    }
    if (verb == "export") {
        return runExport(command, out, err);
    }
    if (verb == "import") {
        return runImport(command, in, out, err);
    }
    return verb == "catch-up" ? runCatchUp(command, out, err) : runDaily(command, out, err);
}

// Unlike the save commands it separates code 1, problems found in the data, from code 2, a check
// that could not be run.
int runDataCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    if (arguments.empty() || arguments.front() != "check") {
        err << "usage: hamcage data check [--assets DIR]\n";
        return 2;
    }
    CommandLine command({arguments.begin() + 1, arguments.end()}, {"assets"}, {});
    if (!command.ok() || !command.positional().empty()) {
        err << "hamcage data: "
            << (command.ok() ? "unexpected argument " + command.positional().front()
                             : command.error())
            << "\n";
        return 2;
    }
    GameEnvironment environment;
    environment.assetsDirectory = command.value("assets").value_or(defaultAssetsDirectory());
    if (std::optional<std::string> problem = environment.checkAssets(false)) {
        err << "hamcage data: " << *problem << "\n";
        return 2;
    }
    environment.apply();
    // The tables are loaded after the environment is applied and before DataChecker runs, which
    // takes no argument and works on what is loaded.
    DataTable::getInstance()->load();
    std::vector<DataProblem> problems = DataChecker::check();
    for (DataProblem& problem : TableLanguageCheck::check(environment.assetsDirectory)) {
        problems.push_back(std::move(problem));
    }
    for (const DataProblem& problem : problems) {
        if (problem.line > 0) {
            out << problem.file << ":" << problem.line << ": column " << problem.column << ": "
                << problem.message << "\n";
        } else {
            out << problem.file << ": " << problem.message << "\n";
        }
    }
    if (problems.empty()) {
        out << "data check: no problems\n";
        return 0;
    }
    out << "data check: " << problems.size() << " problem" << (problems.size() == 1 ? "" : "s")
        << "\n";
    return 1;
}
