/*
 * Keeps typed settings in a SQLite file and repairs or replaces that file when it is damaged. A
 * setter builds an entry that is either held in the calling thread's open transaction or written
 * at once, after which the commit observer or the failure handler is told. Getters look at the
 * thread's held writes first, then at the file, and convert what they find to the type asked for.
 * One recursive mutex guards the connection, its prepared statements, the held writes and the
 * callbacks. A null db_ means there is no usable store: reads from the file then find nothing and
 * writes to it fail.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/DamagedStoreReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsEntryCodec.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite converts nothing and keeps integers, reals and
// texts as they were bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value)";
constexpr const char* kSelect = "SELECT type, value FROM settings WHERE key = ?1";
// Type and value are replaced together, so a key may change its type from one write to the next.
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
// The type is column 1 here but column 0 in kSelect; the calls of fromRow() pass these positions
// and must change with the queries.
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings ORDER BY key";
// A local static is built at first use, so the store does not depend on the order in which globals
// are initialized.
std::unique_ptr<SettingsStore>& sharedStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

std::mutex& sharedStoreMutex() {
    static std::mutex mutex;
    return mutex;
}

bool execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        log("SettingsStore: %s failed: %s", sql, message ? message : "unknown error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

}  // namespace

// The pointer stays owned by the shared store and is valid only until resetInstance().
SettingsStore* SettingsStore::getInstance() {
    std::lock_guard<std::mutex> lock(sharedStoreMutex());
    if (!sharedStore()) {
        sharedStore() = std::make_unique<SettingsStore>(
            FileUtils::getInstance()->getWritablePath() + kFileName);
    }
    return sharedStore().get();
}

// Closes the shared store; the next getInstance() opens the file anew.
void SettingsStore::resetInstance() {
    std::lock_guard<std::mutex> lock(sharedStoreMutex());
    sharedStore().reset();
}

// A failure to open leaves an object without a database instead of reaching the caller. A file
// with SQLite's damage code goes to salvage(), as some rows may still be readable; one that is no
// database at all is moved aside without trying to read rows.
SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {
    if (!open()) {
        // Only a file that is not a database is moved aside; a busy or unwritable one is left
        // alone so that nothing the player owns is lost.
        if (lastError_ != SQLITE_NOTADB && lastError_ != SQLITE_CORRUPT) {
            log("SettingsStore: cannot open %s; settings will not be kept", filePath_.c_str());
            return;
        }
        if (lastError_ == SQLITE_CORRUPT) {
            salvage();
            return;
        }
        moveBrokenFileAside("could not be opened");
        if (!open()) {
            log("SettingsStore: cannot open %s; settings will not be kept", filePath_.c_str());
        }
        return;
    }
    // Opening reads only a few pages, so damage elsewhere in the file shows up only in this check.
    if (!isIntact()) {
        salvage();
    }
}

SettingsStore::~SettingsStore() { close(); }

bool SettingsStore::open() {
    lastError_ = SQLITE_OK;
    if (openFile()) {
        return true;
    }
    // The error code must be taken before close() gives up the handle. When there is no handle at
    // all, lastError_ stays SQLITE_OK, which the constructor treats like any other failure that
    // leaves the file alone.
    if (db_) {
        lastError_ = sqlite3_errcode(db_);
    }
    close();
    return false;
}

bool SettingsStore::openFile() {
    if (sqlite3_open_v2(filePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        log("SettingsStore: cannot open %s: %s", filePath_.c_str(),
            db_ ? sqlite3_errmsg(db_) : "out of memory");
        return false;
    }
    // Set before the first statement, so that these too wait up to 2000 ms for another
    // connection's lock instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);
    // Reading the schema is what detects a file that is not a database. The syncing mode comes
    // first: turning a new file to WAL writes its header, which then costs a sync the less.
    if (!execute(db_, "PRAGMA synchronous=NORMAL") || !execute(db_, "PRAGMA journal_mode=WAL") ||
        !execute(db_, kSchema)) {
        return false;
    }
    return sqlite3_prepare_v2(db_, kSelect, -1, &selectStatement_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, kUpsert, -1, &upsertStatement_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, kDelete, -1, &deleteStatement_, nullptr) == SQLITE_OK;
}

// Works after an open that stopped half way and when called twice, since finalizing a null
// statement does nothing. The pointers are cleared so that a later open() starts from nothing.
void SettingsStore::close() {
    sqlite3_finalize(selectStatement_);
    sqlite3_finalize(upsertStatement_);
    sqlite3_finalize(deleteStatement_);
    selectStatement_ = upsertStatement_ = deleteStatement_ = nullptr;
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Gives the new path, or the empty string when the file could not be moved. The store must be
// closed first, or the connection would go on using the renamed file.
std::string SettingsStore::moveBrokenFileAside(const char* why) {
    // The broken file is kept for inspection; the player starts from a fresh store.
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".broken-%lld",
                  static_cast<long long>(std::time(nullptr)));
    std::string aside = filePath_ + suffix;
    // A successful open means the name is taken, and rename() could replace that file. With the
    // suffix ".broken-500" taken, ".broken-500-1" is tried next, then ".broken-500-2".
    for (int attempt = 1; std::FILE* existing = std::fopen(aside.c_str(), "rb"); ++attempt) {
        std::fclose(existing);
        aside = filePath_ + suffix + "-" + std::to_string(attempt);
    }
    if (std::rename(filePath_.c_str(), aside.c_str()) != 0) {
        log("SettingsStore: cannot move the unreadable store %s aside: %s", filePath_.c_str(),
            std::strerror(errno));
        return std::string();
    }
    // SQLite finds the log by the database's name, so it must move along: the log may hold changes
    // not yet in the main file, and it does not belong to the fresh store. The results are ignored
    // because the companions may not exist.
    for (const char* companion : {"-wal", "-shm"}) {
        std::rename((filePath_ + companion).c_str(), (aside + companion).c_str());
    }
    log("SettingsStore: the store %s %s; it was moved to %s and a fresh store was made",
        filePath_.c_str(), why, aside.c_str());
    return aside;
}

// Only a finding of damage counts against the store; a check that ran out of time must not cause a
// possibly good file to be replaced.
bool SettingsStore::isIntact() {
    const std::string verdict =
        DamagedStoreReader::checkIntegrity(db_, kIntegrityCheckMilliseconds);
    if (verdict.empty()) {
        log("SettingsStore: the integrity check of %s did not finish in %d ms; the store is used "
            "as it is",
            filePath_.c_str(), kIntegrityCheckMilliseconds);
        return true;
    }
    if (verdict == "ok") {
        return true;
    }
    log("SettingsStore: %s is damaged: %s", filePath_.c_str(), verdict.c_str());
    return false;
}

// The order matters: rows are read while the file is still at its path, then it is moved away, and
// only then is a fresh one opened there and filled. If the move or the open fails, the store stays
// closed and no report is made.
void SettingsStore::salvage() {
    // Read what can be read through a connection of its own: the one the store opened may have
    // failed half way.
    close();
    const DamagedStoreReader::Found found = DamagedStoreReader::readWhatCanBeRead(filePath_);

    SalvageReport report;
    report.asidePath = moveBrokenFileAside("is damaged");
    if (report.asidePath.empty() || !open()) {
        log("SettingsStore: cannot replace the damaged store %s; settings will not be kept",
            filePath_.c_str());
        close();
        return;
    }
    std::vector<Entry> kept;
    std::set<std::string> keptKeys;
    for (const auto& row : found.rows) {
        // insert() tells whether the key is new; of several rows with the same key the first in
        // found.rows is kept.
        if (keptKeys.insert(row.second.key).second) {
            kept.push_back(row.second);
        }
    }
    // The key index can name settings whose rows were unreadable: with "a", "b" and "c" in the
    // index and rows only for "a" and "c", "b" is reported lost.
    for (const auto& key : found.indexedKeys) {
        if (!keptKeys.count(key.first)) {
            report.lostKeys.push_back(key.first);
        }
    }
    // With the key index damaged as well, a damaged row page loses keys no one can name.
    report.unnamedLost = found.indexDamaged && found.rowsDamaged;
    if (!writeEntries(kept)) {
        log("SettingsStore: the salvaged settings could not be written to %s", filePath_.c_str());
    }
    report.keptKeys = static_cast<int>(kept.size());
    std::string lost;
    for (const std::string& key : report.lostKeys) {
        lost += (lost.empty() ? "" : ", ") + key;
    }
    log("SettingsStore: salvaged %d settings of the damaged store into a fresh one; lost: %s%s",
        report.keptKeys, lost.empty() ? "no named setting" : lost.c_str(),
        report.unnamedLost ? " and rows whose keys could not be read" : "");
    salvageReport_ = std::move(report);
}

// The caller must hold mutex_, also while it uses the pointer. Null means that this thread has no
// open transaction.
SettingsStore::Pending* SettingsStore::pendingOfThisThread() {
    const auto found = pending_.find(std::this_thread::get_id());
    return found == pending_.end() ? nullptr : &found->second;
}

// A thread sees its own held writes before they are committed, while other threads still see the
// file's values. `entry` is left untouched when the result is false.
bool SettingsStore::readEntry(const char* key, Entry& entry) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!key) {
        return false;
    }
    if (const Pending* pending = pendingOfThisThread()) {
        const auto held = pending->writes.find(key);
        if (held != pending->writes.end()) {
            // An empty optional is a held deletion: the key counts as missing even if the file
            // still has its row.
            if (!held->second) {
                return false;
            }
            entry = *held->second;
            return true;
        }
    }
    if (!db_) {
        return false;
    }
    sqlite3_reset(selectStatement_);
    sqlite3_bind_text(selectStatement_, 1, key, -1, SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(selectStatement_) == SQLITE_ROW) {
        entry = SettingsEntryCodec::fromRow(selectStatement_, 0);
        entry.key = key;
        found = true;
    }
    // A select left unreset would keep its read snapshot open and hold back checkpoints of the
    // log.
    sqlite3_reset(selectStatement_);
    return found;
}

// Inside a transaction the entry only replaces an earlier held one of the same key, and no
// callback runs until the commit. Otherwise the result is reported after the inner block has
// released the mutex.
void SettingsStore::write(const Entry& entry) {
    bool committed = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (Pending* pending = pendingOfThisThread()) {
            pending->writes[entry.key] = entry;
            return;
        }
        committed = writeEntry(entry);
    }
    reportCommit(committed);
}

void SettingsStore::remove(const char* key) {
    if (!key) {
        return;
    }
    bool committed = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (Pending* pending = pendingOfThisThread()) {
            // Recorded instead of erased from the map, since erasing would only forget an earlier
            // held write and leave the stored row.
            pending->writes[key] = std::nullopt;
            return;
        }
        // Deleting a key that has no row also succeeds, so the commit observer is called for it
        // too.
        committed = deleteEntry(key);
    }
    reportCommit(committed);
}

// Its callers already hold mutex_, which is why the mutex must be recursive. Outside an explicit
// BEGIN, SQLite commits the statement by itself.
bool SettingsStore::writeEntry(const Entry& entry) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) {
        return false;
    }
    sqlite3_reset(upsertStatement_);
    sqlite3_bind_text(upsertStatement_, 1, entry.key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(upsertStatement_, 2, static_cast<int>(entry.type));
    switch (entry.type) {
        case Type::INT:
        case Type::BOOL:
            sqlite3_bind_int64(upsertStatement_, 3, entry.intValue);
            break;
        case Type::FLOAT:
        case Type::DOUBLE:
            sqlite3_bind_double(upsertStatement_, 3, entry.realValue);
            break;
        case Type::STRING:
            // The length is given explicitly so that a text with NUL inside is stored whole, as
            // fromRow() reads it back.
            sqlite3_bind_text(upsertStatement_, 3, entry.textValue.data(),
                              static_cast<int>(entry.textValue.size()), SQLITE_TRANSIENT);
            break;
    }
    const int result = sqlite3_step(upsertStatement_);
    // Reset on success and failure alike, so the statement holds no lock on the file afterwards;
    // the outcome was saved first.
    sqlite3_reset(upsertStatement_);
    if (result != SQLITE_DONE) {
        log("SettingsStore: cannot write %s: %s", entry.key.c_str(), sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SettingsStore::deleteEntry(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) {
        return false;
    }
    sqlite3_reset(deleteStatement_);
    sqlite3_bind_text(deleteStatement_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int result = sqlite3_step(deleteStatement_);
    sqlite3_reset(deleteStatement_);
    if (result != SQLITE_DONE) {
        log("SettingsStore: cannot delete %s: %s", key.c_str(), sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

// Callers come here without the mutex. The callback is copied under the lock and called outside
// it, so it may use the store or replace the callbacks, and other threads are not blocked while it
// runs. inFailureHandler_ keeps a failing write inside the handler from calling the handler again
// without end.
void SettingsStore::reportCommit(bool committed) {
    std::function<void()> callback;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!committed && inFailureHandler_) {
            return;  // a write of the handler itself failed; it is already being dealt with
        }
        callback = committed ? commitObserver_ : failureHandler_;
        if (!committed) {
            inFailureHandler_ = true;
        }
    }
    if (callback) {
        callback();
    }
    if (!committed) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        inFailureHandler_ = false;
    }
}

// Nested calls on one thread only raise the depth and share one set of held writes. The database
// is not touched yet, so a long transaction holds no lock on the file.
void SettingsStore::beginTransaction() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ++pending_[std::this_thread::get_id()].depth;
}

// Only the outermost end commits. After two begins the first end lowers the depth from 2 to 1 and
// returns true with nothing written; the second reaches 0 and returns the result of the commit.
bool SettingsStore::endTransaction() {
    Pending finished;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const auto found = pending_.find(std::this_thread::get_id());
        if (found == pending_.end()) {
            log("SettingsStore: a transaction ended that was never begun");
            return false;
        }
        if (--found->second.depth > 0) {
            return true;
        }
        // Taken out of the map before the commit, so that writes made by the callbacks go straight
        // to the file instead of into a transaction that has ended.
        finished = std::move(found->second);
        pending_.erase(found);
    }
    // With nothing to write there is no commit, and neither callback is called.
    if (finished.writes.empty()) {
        return true;
    }
    bool committed = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        committed = commitPending(finished);
    }
    reportCommit(committed);
    return committed;
}

// Writes all of the held changes or none; the caller holds mutex_. BEGIN IMMEDIATE takes the write
// lock up front, so a busy file is noticed before the first row. After a failure the changes are
// not kept for another try.
bool SettingsStore::commitPending(const Pending& pending) {
    if (!db_ || !execute(db_, "BEGIN IMMEDIATE")) {
        return false;
    }
    for (const auto& write : pending.writes) {
        const bool written = write.second ? writeEntry(*write.second) : deleteEntry(write.first);
        if (!written) {
            execute(db_, "ROLLBACK");
            return false;
        }
    }
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail, hence
    // the rollback.
    if (!execute(db_, "COMMIT")) {
        execute(db_, "ROLLBACK");
        return false;
    }
    return true;
}

bool SettingsStore::isInTransaction() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return pendingOfThisThread() != nullptr;
}

// An empty function turns the call off.
void SettingsStore::setWriteFailureHandler(std::function<void()> handler) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    failureHandler_ = std::move(handler);
}

void SettingsStore::setCommitObserver(std::function<void()> observer) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    commitObserver_ = std::move(observer);
}

// The limit belongs to this connection and is not kept in the file, so it must be set again after
// reopening. A write that would need more pages fails and reaches the failure handler like other
// failed writes. With pages of 4096 bytes, a limit of 1000000 gives 244 pages, or 999424 bytes;
// zero or less sets the large fixed page count instead.
bool SettingsStore::setSizeLimit(long long bytes) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) {
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    long long pageSize = 4096;
    if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // 512 is SQLite's smallest page size; the floor also keeps the division below from
        // dividing by zero.
        pageSize = std::max<long long>(512, sqlite3_column_int64(statement, 0));
    }
    sqlite3_finalize(statement);
    // SQLite's own bound: the most pages the file may have (never fewer than it has now).
    const long long pages = bytes > 0 ? std::max<long long>(1, bytes / pageSize) : 1073741823;
    return execute(db_, ("PRAGMA max_page_count=" + std::to_string(pages)).c_str());
}

// The default stands in only for a missing key. A stored text is converted, so "12" gives 12 and
// "abc" gives 0 rather than the default.
int SettingsStore::getIntegerForKey(const char* key, int defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? static_cast<int>(SettingsEntryCodec::asInteger(entry)) : defaultValue;
}

// Goes through the integer form, so a stored 0.5 is cut to 0 and reads as false.
bool SettingsStore::getBoolForKey(const char* key, bool defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? SettingsEntryCodec::asInteger(entry) != 0 : defaultValue;
}

std::string SettingsStore::getStringForKey(const char* key, const std::string& defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? SettingsEntryCodec::asText(entry) : defaultValue;
}

float SettingsStore::getFloatForKey(const char* key, float defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? static_cast<float>(SettingsEntryCodec::asReal(entry)) : defaultValue;
}

double SettingsStore::getDoubleForKey(const char* key, double defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? SettingsEntryCodec::asReal(entry) : defaultValue;
}

bool SettingsStore::hasKey(const char* key) {
    Entry entry;
    return readEntry(key, entry);
}

// The key must not be null here, unlike in the getters and in deleteValueForKey(), since it is
// copied into a string right away.
void SettingsStore::setIntegerForKey(const char* key, int value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::INT;
    entry.intValue = value;
    write(entry);
}

void SettingsStore::setBoolForKey(const char* key, bool value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::BOOL;
    entry.intValue = value ? 1 : 0;
    write(entry);
}

void SettingsStore::setStringForKey(const char* key, const std::string& value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::STRING;
    entry.textValue = value;
    write(entry);
}

void SettingsStore::setFloatForKey(const char* key, float value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::FLOAT;
    // Widening a float to double is exact, so getFloatForKey() returns the same value. Read as
    // text the added digits show: 0.1f gives 0.10000000149011612.
    entry.realValue = value;
    write(entry);
}

void SettingsStore::setDoubleForKey(const char* key, double value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::DOUBLE;
    entry.realValue = value;
    write(entry);
}

void SettingsStore::deleteValueForKey(const char* key) { remove(key); }

void SettingsStore::flush() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A passive checkpoint waits for no reader or writer and copies what it can. Its result can be
    // ignored, because what stays in the log is still part of the store.
    if (db_) {
        // Every write is already committed; this folds the log back into the main file.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

// The stored rows overlaid with this thread's held writes and deletions, so the list agrees with
// what readEntry() finds. The map keeps the result sorted by key even when held writes add new
// ones.
std::vector<SettingsStore::Entry> SettingsStore::allEntries() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::map<std::string, Entry> merged;
    if (db_) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, kSelectAll, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                Entry entry = SettingsEntryCodec::fromRow(statement, 1);
                const unsigned char* key = sqlite3_column_text(statement, 0);
                entry.key = key ? reinterpret_cast<const char*>(key) : "";
                merged[entry.key] = std::move(entry);
            }
        }
        sqlite3_finalize(statement);
    }
    if (const Pending* pending = pendingOfThisThread()) {
        for (const auto& write : pending->writes) {
            if (write.second) {
                merged[write.first] = *write.second;
            } else {
                merged.erase(write.first);
            }
        }
    }
    std::vector<Entry> entries;
    entries.reserve(merged.size());
    for (auto& entry : merged) {
        entries.push_back(std::move(entry.second));
    }
    return entries;
}

// Writes all entries or none, past any transaction held by the thread and without calling the
// observer or the handler; the caller must act on the result. Of entries with the same key the
// last one wins.
bool SettingsStore::writeEntries(const std::vector<Entry>& entries) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_ || !execute(db_, "BEGIN IMMEDIATE")) {
        return false;
    }
    for (const Entry& entry : entries) {
        if (!writeEntry(entry)) {
            execute(db_, "ROLLBACK");
            return false;
        }
    }
    if (!execute(db_, "COMMIT")) {
        execute(db_, "ROLLBACK");
        return false;
    }
    return true;
}

// Reads another store file through a read-only connection of its own, leaving the open store
// alone. It is stricter than isIntact(): a check that does not finish is a failure here. On
// failure `entries` is empty and `error` says why.
bool SettingsStore::readStoreFile(const std::string& filePath, std::vector<Entry>& entries,
                                  std::string& error) {
    entries.clear();
    sqlite3* db = nullptr;
    // Each failure after this point must leave through here, so that the connection is closed and
    // no partial list is returned. The reason is already a string of its own, as SQLite's message
    // does not outlive the connection.
    const auto fail = [&](const std::string& reason) {
        error = reason;
        entries.clear();
        sqlite3_close_v2(db);
        return false;
    };
    if (sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        return fail(std::string("cannot open the store: ") +
                    (db ? sqlite3_errmsg(db) : "out of memory"));
    }
    const std::string verdict = DamagedStoreReader::checkIntegrity(db, kIntegrityCheckMilliseconds);
    if (verdict.empty()) {
        return fail("the integrity check of the store did not finish in time");
    }
    if (verdict != "ok") {
        return fail("the store is damaged: " + verdict);
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, kSelectAll, -1, &statement, nullptr) != SQLITE_OK) {
        return fail(std::string("cannot read the store: ") + sqlite3_errmsg(db));
    }
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Entry entry = SettingsEntryCodec::fromRow(statement, 1);
        const unsigned char* key = sqlite3_column_text(statement, 0);
        entry.key = key ? reinterpret_cast<const char*>(key) : "";
        entries.push_back(std::move(entry));
    }
    sqlite3_finalize(statement);
    // The loop ends on an error as well as after the last row; only SQLITE_DONE proves that the
    // list is complete.
    if (result != SQLITE_DONE) {
        return fail(std::string("cannot read the store whole: ") + sqlite3_errmsg(db));
    }
    sqlite3_close_v2(db);
    return true;
}

}  // namespace engine
