#pragma once

#include <string>
#include <vector>

#include "desktop/ScriptCommand.h"

// Reads an input script: one command a line, '#' starts a comment (except in the string of
// `text`, which is the rest of its line), blank lines are skipped. The whole script is read
// before anything runs, so a bad line stops the run before its first frame.
class ScriptParser {
public:
    struct Result {
        std::vector<ScriptCommand> commands;
        // "line N: what is wrong" for the first line that cannot be read; empty when all can.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static Result parse(const std::string& text);
    // One line; false with the reason in `error`. A blank or comment line gives no command
    // and true, with `command.line` left 0.
    static bool parseLine(const std::string& line, int lineNumber, ScriptCommand& command,
                          std::string& error);

    ScriptParser() = delete;
};
