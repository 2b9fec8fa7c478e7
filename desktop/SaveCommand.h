#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"

// `hamcage save export|import|catch-up|daily ...`: inspects and edits a save without starting
// the game. Returns the process exit code (0, or 2 after a message on err). A store that cannot
// be opened or read whole, or that could not be written, is such an error.
int runSaveCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err);

// `hamcage data check [--assets DIR]`: every broken reference of the master data and every
// difference of the English and Chinese tables from the Japanese ones, with file, line and
// column. Returns 0 when there is none, 1 when there are some, 2 on bad arguments or a folder
// without the game's assets.
int runDataCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// Every key of the store as one JSON object, as `save export` prints it.
std::string exportSaveJson(engine::SettingsStore& store);
std::string exportSaveJson(const std::vector<engine::SettingsStore::Entry>& entries);

// The text of `save import`: the entries to write, or false with the reason it is refused whole.
bool parseSaveImport(const std::string& text, std::vector<engine::SettingsStore::Entry>& entries,
                     std::string& error);
