#pragma once

#include <sqlite3.h>

#include <map>
#include <string>

#include "engine/platform/SettingsStore.h"

namespace engine {

// Reads a settings store that may be damaged: its integrity check within a time limit, and
// every key and row that can still be read, so that a damaged page costs only the rows on it.
class DamagedStoreReader {
public:
    struct Found {
        std::map<long long, SettingsStore::Entry> rows;  // by row number
        std::map<std::string, long long> indexedKeys;    // key -> row number, from the key index
        bool indexDamaged = false;
        bool rowsDamaged = false;
    };

    // Runs the integrity check, giving up after `milliseconds`. "ok" when intact, the first
    // problem when not, empty when it could not finish.
    static std::string checkIntegrity(sqlite3* db, int milliseconds);
    // Every key and row of the store file that reads, through a read-only connection.
    static Found readWhatCanBeRead(const std::string& filePath);

    DamagedStoreReader() = delete;
};

}  // namespace engine
