#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "desktop/ScriptCommand.h"

class FrameStepper;

// Carries out a read script on the running game, command by command, between frames.
class ScriptRunner {
public:
    // Files of `shot`, `dump` and `export` go below `outDirectory`; a `dump -` or `export -`
    // prints to `out` instead, between "begin N" and "end N" lines (N = the command's line).
    ScriptRunner(FrameStepper& stepper, std::string outDirectory, std::ostream& out,
                 std::ostream& err);

    enum class Outcome {
        FINISHED,  // every command ran
        QUIT,      // the script said quit, or the game ended (the window was closed)
        FAILED,    // a command could not be carried out (the message went to err)
    };
    Outcome run(const std::vector<ScriptCommand>& commands);

    // One command; false with the reason in `error` when it could not be carried out.
    bool execute(const ScriptCommand& command, std::string& error);

    // The window was closed or the game ended itself.
    bool isGameFinished() const;

    // A file of the output directory.
    std::string outputPath(const std::string& file) const;

private:
    bool writeFile(const ScriptCommand& command, const std::string& contents, std::string& error);

    FrameStepper& stepper_;
    std::string outDirectory_;
    std::ostream& out_;
    std::ostream& err_;
};
