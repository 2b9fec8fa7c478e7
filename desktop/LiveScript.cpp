/*
 * Reads one line at a time, has ScriptParser turn it into a command and ScriptRunner carry it out,
 * and answers before reading the next.
 */
#include "desktop/LiveScript.h"

#include <istream>
#include <ostream>
#include <string>

#include "desktop/ScriptParser.h"
#include "desktop/ScriptRunner.h"

LiveScript::LiveScript(ScriptRunner& runner, std::istream& in, std::ostream& out)
    : runner_(runner), in_(in), out_(out) {}

bool LiveScript::run() {
    std::string line;
    for (int number = 1; std::getline(in_, line); ++number) {
        ScriptCommand command;
        std::string error;
        if (!ScriptParser::parseLine(line, number, command, error)) {
            // std::endl flushes each answer; a driver waiting on a pipe would otherwise hang.
            out_ << "error " << number << ": " << error << std::endl;
            continue;
        }
        if (command.line == 0) {
            continue;  // blank or a comment
        }
        if (command.kind == ScriptCommand::Kind::QUIT) {
            out_ << "ok " << number << std::endl;
            return true;
        }
        if (!runner_.execute(command, error)) {
            out_ << "error " << number << ": " << error << std::endl;
        } else {
            out_ << "ok " << number << std::endl;
        }
        // Tested after the answer, so the command that ended the game is still acknowledged.
        if (runner_.isGameFinished()) {
            return false;
        }
    }
    return true;
}
