#pragma once

#include <string>

// The built game (HAMCAGE_BINARY) started as a child process, the way a player starts it from
// a shell, and what it leaves behind.
namespace GameProgram {

struct Settings {
    bool utc = false;        // TZ=UTC: days and clock texts whatever the machine's zone
    bool keepStderr = true;  // false: only standard output is kept, standard error is dropped
};

struct Outcome {
    int code = -1;
    std::string output;
};

// Runs the game with `arguments` (shell words, quoted by the caller) and adds what it wrote to
// `output`; returns its exit code, or -1 when it could not start or did not exit normally.
int run(const std::string& arguments, std::string& output, const Settings& settings = {});
Outcome run(const std::string& arguments, const Settings& settings = {});

// Whether the run's output says that its Java side started.
bool javaRan(const std::string& output);

// A whole file, byte for byte; empty when it cannot be read.
std::string readFile(const std::string& path);

// A new empty directory /tmp/hamcage-<name>-XXXXXX; throws when none can be made.
std::string makeTempDir(const std::string& name);
// The same with the folders a played game uses in it: "save" (its save folder) and "out" (its
// screenshots and dumps).
std::string makePlayDir(const std::string& name);

}  // namespace GameProgram
