#include "engine/platform/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value)";
constexpr const char* kSelect = "SELECT type, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings ORDER BY key";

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

bool isKnownType(long long type) {
    return type >= static_cast<int>(SettingsStore::Type::INT) &&
           type <= static_cast<int>(SettingsStore::Type::DOUBLE);
}

// Texts read as numbers leniently, as atoi/strtod would.
long long entryAsInteger(const SettingsStore::Entry& entry) {
    switch (entry.type) {
        case SettingsStore::Type::INT:
        case SettingsStore::Type::BOOL:
            return entry.intValue;
        case SettingsStore::Type::FLOAT:
        case SettingsStore::Type::DOUBLE:
            return static_cast<long long>(entry.realValue);
        case SettingsStore::Type::STRING:
            return std::atoll(entry.textValue.c_str());
    }
    return 0;
}

double entryAsReal(const SettingsStore::Entry& entry) {
    switch (entry.type) {
        case SettingsStore::Type::INT:
        case SettingsStore::Type::BOOL:
            return static_cast<double>(entry.intValue);
        case SettingsStore::Type::FLOAT:
        case SettingsStore::Type::DOUBLE:
            return entry.realValue;
        case SettingsStore::Type::STRING:
            return std::strtod(entry.textValue.c_str(), nullptr);
    }
    return 0.0;
}

std::string entryAsText(const SettingsStore::Entry& entry) {
    char buffer[64];
    switch (entry.type) {
        case SettingsStore::Type::INT:
        case SettingsStore::Type::BOOL:
            std::snprintf(buffer, sizeof buffer, "%lld", entry.intValue);
            return buffer;
        case SettingsStore::Type::FLOAT:
        case SettingsStore::Type::DOUBLE:
            std::snprintf(buffer, sizeof buffer, "%.17g", entry.realValue);
            return buffer;
        case SettingsStore::Type::STRING:
            return entry.textValue;
    }
    return {};
}

SettingsStore::Entry entryFromRow(sqlite3_stmt* statement, int typeColumn) {
    SettingsStore::Entry entry;
    const long long type = sqlite3_column_int64(statement, typeColumn);
    entry.type = isKnownType(type) ? static_cast<SettingsStore::Type>(type)
                                   : SettingsStore::Type::STRING;
    const int valueColumn = typeColumn + 1;
    switch (entry.type) {
        case SettingsStore::Type::INT:
        case SettingsStore::Type::BOOL:
            entry.intValue = sqlite3_column_int64(statement, valueColumn);
            break;
        case SettingsStore::Type::FLOAT:
        case SettingsStore::Type::DOUBLE:
            entry.realValue = sqlite3_column_double(statement, valueColumn);
            break;
        case SettingsStore::Type::STRING: {
            const unsigned char* text = sqlite3_column_text(statement, valueColumn);
            const int bytes = sqlite3_column_bytes(statement, valueColumn);
            if (text) {
                entry.textValue.assign(reinterpret_cast<const char*>(text),
                                       static_cast<size_t>(bytes));
            }
            break;
        }
    }
    return entry;
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    std::lock_guard<std::mutex> lock(sharedStoreMutex());
    if (!sharedStore()) {
        sharedStore() =
            std::make_unique<SettingsStore>(FileUtils::getInstance()->getWritablePath() + kFileName);
    }
    return sharedStore().get();
}

void SettingsStore::resetInstance() {
    std::lock_guard<std::mutex> lock(sharedStoreMutex());
    sharedStore().reset();
}

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {
    if (!open()) {
        // Only a file that is not a database is moved aside; a busy or unwritable one is left
        // alone so that nothing the player owns is lost.
        if (lastError_ != SQLITE_NOTADB && lastError_ != SQLITE_CORRUPT) {
            log("SettingsStore: cannot open %s; settings will not be kept", filePath_.c_str());
            return;
        }
        moveBrokenFileAside();
        if (!open()) {
            log("SettingsStore: cannot open %s; settings will not be kept", filePath_.c_str());
        }
    }
}

SettingsStore::~SettingsStore() {
    close();
}

bool SettingsStore::open() {
    lastError_ = SQLITE_OK;
    if (openFile()) {
        return true;
    }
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
    sqlite3_busy_timeout(db_, 2000);
    // Reading the schema is what detects a file that is not a database.
    if (!execute(db_, "PRAGMA journal_mode=WAL") || !execute(db_, "PRAGMA synchronous=NORMAL") ||
        !execute(db_, kSchema)) {
        return false;
    }
    return sqlite3_prepare_v2(db_, kSelect, -1, &selectStatement_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, kUpsert, -1, &upsertStatement_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, kDelete, -1, &deleteStatement_, nullptr) == SQLITE_OK;
}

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

void SettingsStore::moveBrokenFileAside() {
    // The broken file is kept for inspection; the player starts from a fresh store.
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".broken-%lld", static_cast<long long>(std::time(nullptr)));
    std::string aside = filePath_ + suffix;
    for (int attempt = 1; std::FILE* existing = std::fopen(aside.c_str(), "rb"); ++attempt) {
        std::fclose(existing);
        aside = filePath_ + suffix + "-" + std::to_string(attempt);
    }
    if (std::rename(filePath_.c_str(), aside.c_str()) != 0) {
        log("SettingsStore: cannot move the unreadable store %s aside: %s", filePath_.c_str(),
            std::strerror(errno));
        return;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        std::rename((filePath_ + companion).c_str(), (aside + companion).c_str());
    }
    log("SettingsStore: the store %s could not be opened; it was moved to %s and a fresh store "
        "was made",
        filePath_.c_str(), aside.c_str());
}

bool SettingsStore::readEntry(const char* key, Entry& entry) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_ || !key) {
        return false;
    }
    sqlite3_reset(selectStatement_);
    sqlite3_bind_text(selectStatement_, 1, key, -1, SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(selectStatement_) == SQLITE_ROW) {
        entry = entryFromRow(selectStatement_, 0);
        entry.key = key;
        found = true;
    }
    sqlite3_reset(selectStatement_);
    return found;
}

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
            sqlite3_bind_text(upsertStatement_, 3, entry.textValue.data(),
                              static_cast<int>(entry.textValue.size()), SQLITE_TRANSIENT);
            break;
    }
    const int result = sqlite3_step(upsertStatement_);
    sqlite3_reset(upsertStatement_);
    if (result != SQLITE_DONE) {
        log("SettingsStore: cannot write %s: %s", entry.key.c_str(), sqlite3_errmsg(db_));
        if (groupDepth_ > 0) {
            groupFailed_ = true;
        }
        return false;
    }
    return true;
}

void SettingsStore::beginGroup() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (groupDepth_++ > 0 || !db_) {
        return;
    }
    groupFailed_ = !execute(db_, "BEGIN IMMEDIATE");
}

bool SettingsStore::endGroup() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (groupDepth_ == 0) {
        log("SettingsStore: endGroup without beginGroup; ignored");
        return false;
    }
    if (--groupDepth_ > 0 || !db_) {
        return !groupFailed_;
    }
    if (groupFailed_) {
        // Some write of the group did not reach the file: none of them may.
        if (sqlite3_get_autocommit(db_) == 0) {
            execute(db_, "ROLLBACK");
        }
        log("SettingsStore: a grouped write failed; the whole group was rolled back");
        groupFailed_ = false;
        return false;
    }
    if (!execute(db_, "COMMIT")) {
        if (sqlite3_get_autocommit(db_) == 0) {
            execute(db_, "ROLLBACK");
        }
        return false;
    }
    return true;
}

bool SettingsStore::isInGroup() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return groupDepth_ > 0;
}

SettingsStore::Group::Group(SettingsStore* store) : store_(store) {
    if (store_) {
        store_->beginGroup();
    }
}

SettingsStore::Group::~Group() {
    if (store_) {
        store_->endGroup();
    }
}

int SettingsStore::getIntegerForKey(const char* key, int defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? static_cast<int>(entryAsInteger(entry)) : defaultValue;
}

bool SettingsStore::getBoolForKey(const char* key, bool defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? entryAsInteger(entry) != 0 : defaultValue;
}

std::string SettingsStore::getStringForKey(const char* key, const std::string& defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? entryAsText(entry) : defaultValue;
}

float SettingsStore::getFloatForKey(const char* key, float defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? static_cast<float>(entryAsReal(entry)) : defaultValue;
}

double SettingsStore::getDoubleForKey(const char* key, double defaultValue) {
    Entry entry;
    return readEntry(key, entry) ? entryAsReal(entry) : defaultValue;
}

bool SettingsStore::hasKey(const char* key) {
    Entry entry;
    return readEntry(key, entry);
}

void SettingsStore::setIntegerForKey(const char* key, int value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::INT;
    entry.intValue = value;
    writeEntry(entry);
}

void SettingsStore::setBoolForKey(const char* key, bool value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::BOOL;
    entry.intValue = value ? 1 : 0;
    writeEntry(entry);
}

void SettingsStore::setStringForKey(const char* key, const std::string& value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::STRING;
    entry.textValue = value;
    writeEntry(entry);
}

void SettingsStore::setFloatForKey(const char* key, float value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::FLOAT;
    entry.realValue = value;
    writeEntry(entry);
}

void SettingsStore::setDoubleForKey(const char* key, double value) {
    Entry entry;
    entry.key = key;
    entry.type = Type::DOUBLE;
    entry.realValue = value;
    writeEntry(entry);
}

void SettingsStore::deleteValueForKey(const char* key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_ || !key) {
        return;
    }
    sqlite3_reset(deleteStatement_);
    sqlite3_bind_text(deleteStatement_, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_step(deleteStatement_);
    sqlite3_reset(deleteStatement_);
}

void SettingsStore::flush() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (db_) {
        // Every write is already committed; this folds the log back into the main file.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

std::vector<SettingsStore::Entry> SettingsStore::allEntries() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<Entry> entries;
    if (!db_) {
        return entries;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &statement, nullptr) != SQLITE_OK) {
        return entries;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Entry entry = entryFromRow(statement, 1);
        const unsigned char* key = sqlite3_column_text(statement, 0);
        entry.key = key ? reinterpret_cast<const char*>(key) : "";
        entries.push_back(std::move(entry));
    }
    sqlite3_finalize(statement);
    return entries;
}

bool SettingsStore::writeEntries(const std::vector<Entry>& entries) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (groupDepth_ > 0) {
        log("SettingsStore: writeEntries inside a group is refused");
        return false;
    }
    if (!db_ || !execute(db_, "BEGIN IMMEDIATE")) {
        return false;
    }
    for (const Entry& entry : entries) {
        if (!writeEntry(entry)) {
            execute(db_, "ROLLBACK");
            return false;
        }
    }
    return execute(db_, "COMMIT");
}

}  // namespace engine
