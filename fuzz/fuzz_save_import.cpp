/*
 * Gives arbitrary text to the save import parser and traps when its results contradict each other.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/SaveCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::SettingsStore::Entry> entries;
    std::string error;
    const bool accepted = parseSaveImport(text, entries, error);
    // Accepted text must leave no error; refused text must give an error and no entries.
    if (accepted == !error.empty() || (!accepted && !entries.empty())) {
        __builtin_trap();
    }
    return 0;
}
