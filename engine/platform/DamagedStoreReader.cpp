#include "engine/platform/DamagedStoreReader.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/SettingsEntryCodec.h"

namespace engine {
namespace {

// Salvage reads the keys through their index and the rows by row number, so that a damaged
// page costs only the rows on it.
constexpr const char* kSalvageKeys =
    "SELECT key, rowid FROM settings INDEXED BY sqlite_autoindex_settings_1 WHERE key > ?1"
    " ORDER BY key";
constexpr const char* kSalvageRowsFrom =
    "SELECT rowid, key, type, value FROM settings WHERE rowid > ?1 ORDER BY rowid";
constexpr const char* kSalvageRow = "SELECT rowid, key, type, value FROM settings WHERE rowid = ?1";
// Row numbers tried one by one past a damaged page before giving up.
constexpr long long kSalvageProbeRows = 4096;

// Keys and row numbers through the key index, as far as it can be read.
void salvageKeys(sqlite3* db, DamagedStoreReader::Found& found) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, kSalvageKeys, -1, &statement, nullptr) != SQLITE_OK) {
        return;
    }
    sqlite3_bind_text(statement, 1, "", -1, SQLITE_STATIC);
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(statement, 0);
        if (key) {
            found.indexedKeys[reinterpret_cast<const char*>(key)] =
                sqlite3_column_int64(statement, 1);
        }
    }
    found.indexDamaged = result != SQLITE_DONE;
    sqlite3_finalize(statement);
}

// Reads rows from `statement` until it ends or fails; the highest row number read.
long long readRows(sqlite3_stmt* statement, long long last, DamagedStoreReader::Found& found, bool& failed) {
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        last = sqlite3_column_int64(statement, 0);
        SettingsStore::Entry entry = SettingsEntryCodec::fromRow(statement, 2);
        const unsigned char* key = sqlite3_column_text(statement, 1);
        if (key) {
            entry.key = reinterpret_cast<const char*>(key);
            found.rows[last] = std::move(entry);
        }
    }
    failed = result != SQLITE_DONE;
    return last;
}

// Every row that can be read: a scan by row number that, where it meets a damaged page, tries
// the row numbers after it one by one until it can go on.
void salvageRows(sqlite3* db, DamagedStoreReader::Found& found) {
    sqlite3_stmt* scan = nullptr;
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, kSalvageRowsFrom, -1, &scan, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, kSalvageRow, -1, &probe, nullptr) != SQLITE_OK) {
        sqlite3_finalize(scan);
        sqlite3_finalize(probe);
        return;
    }
    long long highestKnown = 0;
    for (const auto& key : found.indexedKeys) {
        highestKnown = std::max(highestKnown, key.second);
    }
    long long last = 0;
    for (;;) {
        bool failed = false;
        sqlite3_reset(scan);
        sqlite3_bind_int64(scan, 1, last);
        last = readRows(scan, last, found, failed);
        if (!failed) {
            break;
        }
        found.rowsDamaged = true;
        // Past the damaged page: the first row number after it that reads.
        bool resumed = false;
        const long long limit = std::max(last, highestKnown) + kSalvageProbeRows;
        for (long long row = last + 1; row <= limit && !resumed; ++row) {
            sqlite3_reset(probe);
            sqlite3_bind_int64(probe, 1, row);
            bool probeFailed = false;
            const long long read = readRows(probe, row - 1, found, probeFailed);
            if (read == row) {
                last = row;
                resumed = true;
            }
        }
        if (!resumed) {
            break;
        }
    }
    sqlite3_finalize(scan);
    sqlite3_finalize(probe);
}

}  // namespace

std::string DamagedStoreReader::checkIntegrity(sqlite3* db, int milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    sqlite3_progress_handler(
        db, 1000,
        [](void* end) { return Clock::now() > *static_cast<Clock::time_point*>(end) ? 1 : 0; },
        const_cast<Clock::time_point*>(&deadline));
    sqlite3_stmt* statement = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(8)", -1, &statement, nullptr) == SQLITE_OK) {
        int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            verdict = text ? reinterpret_cast<const char*>(text) : "";
        } else if (result != SQLITE_INTERRUPT) {
            verdict = sqlite3_errmsg(db);
        }
    } else {
        verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    return verdict;
}

DamagedStoreReader::Found DamagedStoreReader::readWhatCanBeRead(const std::string& filePath) {
    // A connection of its own: the one the store opened may have failed half way.
    Found found;
    sqlite3* damaged = nullptr;
    if (sqlite3_open_v2(filePath.c_str(), &damaged, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        salvageKeys(damaged, found);
        salvageRows(damaged, found);
    }
    sqlite3_close_v2(damaged);
    return found;
}

}  // namespace engine
