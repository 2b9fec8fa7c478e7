#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"

// The settings keys the game stores, with the type and the values each can hold. `save import`
// writes only what passes, so a prepared save cannot put the game into a state it could never
// reach by playing (a negative seed balance, a page beyond the last, a count the counters
// cannot hold). A feature that adds a settings key adds its rule in SaveKeySchema.cpp.
class SaveKeySchema {
public:
    // Why the entries are refused, naming the first key at fault; nothing when all pass.
    static std::optional<std::string> check(
        const std::vector<engine::SettingsStore::Entry>& entries);
};
