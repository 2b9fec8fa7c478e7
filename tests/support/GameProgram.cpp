/*
 * Runs the built game through the shell, gathers its text and exit code, and makes the temporary
 * directories that such a run writes into. The run that fills an Outcome is a thin layer over the
 * other one, so both treat failures alike.
 */
#include "support/GameProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace GameProgram {

int run(const std::string& arguments, std::string& output, const Settings& settings) {
    const std::string command = std::string(settings.utc ? "TZ=UTC " : "") + HAMCAGE_BINARY + " " +
                                arguments + (settings.keepStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return -1;
    }
    char buffer[512];
    // A read takes at most 511 characters, so a longer line comes in pieces that the appending
    // joins again. Reading to the end comes before pclose, which waits for the child.
    while (fgets(buffer, sizeof(buffer), pipe)) {
        output += buffer;
    }
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Outcome run(const std::string& arguments, const Settings& settings) {
    Outcome outcome;
    outcome.code = run(arguments, outcome.output, settings);
    return outcome;
}

bool javaRan(const std::string& output) {
    return output.find("Java side: running") != std::string::npos;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string makeTempDir(const std::string& name) {
    const std::string pattern = "/tmp/hamcage-" + name + "-XXXXXX";
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer with its own
    // terminating zero.
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("cannot make a directory like " + pattern);
    }
    return path.data();
}

std::string makePlayDir(const std::string& name) {
    const std::string dir = makeTempDir(name);
    std::filesystem::create_directories(dir + "/save");
    std::filesystem::create_directories(dir + "/out");
    return dir;
}

}  // namespace GameProgram
