#pragma once

#include <optional>
#include <string>
#include <vector>

// Where the game finds its assets and keeps its save, and which language it speaks.
struct GameEnvironment {
    std::string saveDirectory;    // the writable directory holding the settings store
    std::string assetsDirectory;  // the resource root ("ja/res", "studio", "fonts", "Sound" below it)
    std::string language;         // "ja", "en", "zh"; empty = the environment's locale
    bool javaEnabled = true;      // false: no Java side, every platform call takes its fallback
    std::string javaClassPath;    // the Java side's jar (default: the one built with this program)
    std::string libjvmPath;       // empty: $JAVA_HOME, then the Debian JDK folders
    bool javaFailing = false;     // purchases fail, reward movies not ready, posts cancelled

    // Points file access, the settings store and the language at this environment.
    void apply() const;
    // What of the game's tree is missing under assetsDirectory: the parts the master data
    // and the texts need, and with `toPlay` also the font and the layouts; empty when all is
    // there.
    std::vector<std::string> missingAssets(bool toPlay) const;
    // "--assets DIR: ..." naming what is missing, when anything is.
    std::optional<std::string> checkAssets(bool toPlay) const;
    // Creates saveDirectory when it is missing and proves that a file can be written there;
    // the reason when not, so that nobody plays a game that keeps nothing.
    std::optional<std::string> prepareSaveDirectory() const;
    // Starts the Java side with these settings; whether it runs.
    bool startJava() const;
    // Starts the Java side (unless it is off) and says in one line what the game gets from it.
    std::string describeJavaSide() const;
};

// The folders the game searches for assets, in order.
extern const char* const kResourceSearchPaths[4];

// The default save directory: $XDG_DATA_HOME/hamcage, else ~/.local/share/hamcage.
std::string defaultSaveDirectory();
// The assets of the source tree this program was built from.
std::string defaultAssetsDirectory();
// The Java side's jar built with this program.
std::string defaultJavaClassPath();
