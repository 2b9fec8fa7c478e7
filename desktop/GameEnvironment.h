#pragma once

#include <string>

// Where the game finds its assets and keeps its save, and which language it speaks.
struct GameEnvironment {
    std::string saveDirectory;    // the writable directory holding the settings store
    std::string assetsDirectory;  // the resource root ("ja/res", "studio", "fonts", "Sound" below it)
    std::string language;         // "ja", "en", "zh"; empty = the environment's locale

    // Points file access, the settings store and the language at this environment.
    void apply() const;
};

// The folders the game searches for assets, in order.
extern const char* const kResourceSearchPaths[4];

// The default save directory: $XDG_DATA_HOME/hamcage, else ~/.local/share/hamcage.
std::string defaultSaveDirectory();
// The assets of the source tree this program was built from.
std::string defaultAssetsDirectory();
