#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "desktop/ScriptCommand.h"

class FrameStepper;

// Carries out a read script on the running game, command by command, between frames.
class ScriptRunner {
public:
    // Files of `shot`, `dump` and `export` go below `outDirectory`.
    ScriptRunner(FrameStepper& stepper, std::string outDirectory, std::ostream& err);

    enum class Outcome {
        FINISHED,  // every command ran
        QUIT,      // the script said quit, or the game ended (the window was closed)
        FAILED,    // a command could not be carried out (the message went to err)
    };
    Outcome run(const std::vector<ScriptCommand>& commands);

    // A file of the output directory.
    std::string outputPath(const std::string& file) const;

private:
    bool execute(const ScriptCommand& command);
    bool writeFile(const ScriptCommand& command, const std::string& contents);
    bool fail(const ScriptCommand& command, const std::string& message);
    void typeText(const std::string& text);

    FrameStepper& stepper_;
    std::string outDirectory_;
    std::ostream& err_;
};
