#pragma once

#include <string>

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
