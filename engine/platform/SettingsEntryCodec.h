#pragma once

#include <sqlite3.h>

#include <string>

#include "engine/platform/SettingsStore.h"

namespace engine {

// How a setting is kept in a row of the store (a type column, then a value column) and read
// back as another type than the one it was written as.
class SettingsEntryCodec {
public:
    // The entry in the row's columns `typeColumn` and the one after it; an unknown type is read
    // as text. The key is left to the caller.
    static SettingsStore::Entry fromRow(sqlite3_stmt* statement, int typeColumn);

    // Texts read as numbers leniently, as atoi/strtod would.
    static long long asInteger(const SettingsStore::Entry& entry);
    static double asReal(const SettingsStore::Entry& entry);
    static std::string asText(const SettingsStore::Entry& entry);

    SettingsEntryCodec() = delete;
};

}  // namespace engine
