/*
 * Turns parsed script commands into calls on the frame stepper, the engine clock and the writers
 * of screenshots, scene dumps and save exports. run walks the list in order and stops at the first
 * failing command or once the game has finished. execute does one command and puts the reason of a
 * failure in its error string, to which run adds the line number. Only the commands that produce
 * output can fail.
 */
#include "desktop/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "desktop/FrameStepper.h"
#include "desktop/NodeTreeDumper.h"
#include "desktop/SaveCommand.h"
#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using Kind = ScriptCommand::Kind;

}  // namespace

// The stepper and both streams are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(FrameStepper& stepper, std::string outDirectory, std::ostream& out,
                           std::ostream& err)
    : stepper_(stepper), outDirectory_(std::move(outDirectory)), out_(out), err_(err) {}

std::string ScriptRunner::outputPath(const std::string& file) const {
    return (fs::path(outDirectory_) / file).string();
}

bool ScriptRunner::isGameFinished() const { return stepper_.isFinished(); }

ScriptRunner::Outcome ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        // Asked before each command, as the one before may have run frames in which the game
        // ended. The remaining commands are then dropped without an error.
        if (stepper_.isFinished()) {
            return Outcome::QUIT;
        }
        if (command.kind == Kind::QUIT) {
            return Outcome::QUIT;
        }
        std::string error;
        if (!execute(command, error)) {
            err_ << "line " << command.line << ": " << error << "\n";
            return Outcome::FAILED;
        }
    }
    // The last command may itself have ended the game, which the check at the top of the loop no
    // longer sees.
    return stepper_.isFinished() ? Outcome::QUIT : Outcome::FINISHED;
}

bool ScriptRunner::execute(const ScriptCommand& command, std::string& error) {
    switch (command.kind) {
        case Kind::WAIT:
            stepper_.runSeconds(command.seconds);
            return true;
        case Kind::FRAMES:
            stepper_.runFrames(command.number);
            return true;
        case Kind::TAP:
            stepper_.tap(command.point);
            return true;
        case Kind::DRAG:
            stepper_.drag(command.point, command.to, command.seconds);
            return true;
        case Kind::DOWN:
            stepper_.touchBegan(command.point);
            return true;
        case Kind::MOVE:
            stepper_.touchMoved(command.point);
            return true;
        case Kind::UP:
            stepper_.touchEnded(command.point);
            return true;
        case Kind::KEY_BACK:
            stepper_.pressBack();
            return true;
        // Keys with no edit box focused are not a fault of the script: the game logs them and
        // the script goes on, as with typed text.
        case Kind::KEY_BACKSPACE:
            stepper_.pressBackspace();
            return true;
        case Kind::KEY_RETURN:
            stepper_.pressReturn();
            return true;
        case Kind::CLOCK_ADVANCE:
            engine::Clock::advance(static_cast<std::time_t>(command.number));
            return true;
        case Kind::CLOCK_SET:
            engine::Clock::setFixed(static_cast<std::time_t>(command.number));
            return true;
        case Kind::TEXT:
            // Nothing focused is not a fault of the script: the game logs it and goes on.
            stepper_.typeText(command.text);
            return true;
        case Kind::SHOT: {
            // A failure to make the directory is not reported here: the write below then fails and
            // gives the message.
            std::error_code ignored;
            fs::create_directories(fs::path(outputPath(command.text)).parent_path(), ignored);
            if (!stepper_.saveScreenshot(outputPath(command.text))) {
                error = "cannot write the screenshot " + outputPath(command.text);
                return false;
            }
            return true;
        }
        case Kind::DUMP:
            return writeFile(command, NodeTreeDumper::dumpRunningScene(), error);
        case Kind::EXPORT:
            return writeFile(command, exportSaveJson(*engine::SettingsStore::getInstance()),
                             error);
        case Kind::QUIT:
            return true;
    }
    return true;
}

bool ScriptRunner::writeFile(const ScriptCommand& command, const std::string& contents,
                             std::string& error) {
    // The block is marked with the command's line number, so a reader of the stream can tell which
    // command it answers.
    if (command.text == "-") {
        out_ << "begin " << command.line << "\n" << contents;
        // Keeps the end marker on a line of its own. Empty contents need no line break, as the
        // begin line has just ended.
        if (!contents.empty() && contents.back() != '\n') {
            out_ << "\n";
        }
        // Flushed so that a program reading through a pipe gets the whole block before the next
        // command runs.
        out_ << "end " << command.line << "\n" << std::flush;
        return true;
    }
    const std::string path = outputPath(command.text);
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << contents;
    // The write is buffered, so the flush brings out a full disk as well as a file that could not
    // be opened.
    if (!file.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
