/*
 * Turns a row of the store into a typed entry, and an entry into whatever type a caller asks for.
 * The type decides which value field counts: INT and BOOL share intValue, FLOAT and DOUBLE share
 * realValue, and STRING uses textValue. Reading and converting each switch on that type, so a new
 * type needs a case in each switch.
 */
#include "engine/platform/SettingsEntryCodec.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The range test holds only while INT has the lowest number of the enum and DOUBLE the highest.
bool isKnownType(long long type) {
    return type >= static_cast<int>(SettingsStore::Type::INT) &&
           type <= static_cast<int>(SettingsStore::Type::DOUBLE);
}

}  // namespace

long long SettingsEntryCodec::asInteger(const SettingsStore::Entry& entry) {
    switch (entry.type) {
        case SettingsStore::Type::INT:
        case SettingsStore::Type::BOOL:
            return entry.intValue;
        case SettingsStore::Type::FLOAT:
        case SettingsStore::Type::DOUBLE:
            // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
            return static_cast<long long>(entry.realValue);
        case SettingsStore::Type::STRING:
            // "12abc" gives 12, and a text that starts with no number gives 0.
            return std::atoll(entry.textValue.c_str());
    }
    return 0;
}

double SettingsEntryCodec::asReal(const SettingsStore::Entry& entry) {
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

std::string SettingsEntryCodec::asText(const SettingsStore::Entry& entry) {
    char buffer[64];
    switch (entry.type) {
        case SettingsStore::Type::INT:
        case SettingsStore::Type::BOOL:
            std::snprintf(buffer, sizeof buffer, "%lld", entry.intValue);
            return buffer;
        case SettingsStore::Type::FLOAT:
        case SettingsStore::Type::DOUBLE:
            // 17 significant digits bring any double back unchanged, at the price of texts such as
            // 0.10000000000000001 for 0.1.
            std::snprintf(buffer, sizeof buffer, "%.17g", entry.realValue);
            return buffer;
        case SettingsStore::Type::STRING:
            return entry.textValue;
    }
    return {};
}

SettingsStore::Entry SettingsEntryCodec::fromRow(sqlite3_stmt* statement, int typeColumn) {
    SettingsStore::Entry entry;
    // Checked at its full 64 bits before the cast, so a huge number cannot be cut down to a known
    // type.
    const long long type = sqlite3_column_int64(statement, typeColumn);
    entry.type =
        isKnownType(type) ? static_cast<SettingsStore::Type>(type) : SettingsStore::Type::STRING;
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
            // Asked for after the text, so it is the length of the UTF-8 form; with it a text that
            // contains NUL is kept whole.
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

}  // namespace engine
