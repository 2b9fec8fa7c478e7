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

ScriptRunner::ScriptRunner(FrameStepper& stepper, std::string outDirectory, std::ostream& err)
    : stepper_(stepper), outDirectory_(std::move(outDirectory)), err_(err) {}

std::string ScriptRunner::outputPath(const std::string& file) const {
    return (fs::path(outDirectory_) / file).string();
}

ScriptRunner::Outcome ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        if (stepper_.isFinished()) {
            return Outcome::QUIT;
        }
        if (command.kind == Kind::QUIT) {
            return Outcome::QUIT;
        }
        if (!execute(command)) {
            return Outcome::FAILED;
        }
    }
    return stepper_.isFinished() ? Outcome::QUIT : Outcome::FINISHED;
}

bool ScriptRunner::execute(const ScriptCommand& command) {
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
        case Kind::CLOCK_ADVANCE:
            engine::Clock::advance(static_cast<std::time_t>(command.number));
            return true;
        case Kind::CLOCK_SET:
            engine::Clock::setFixed(static_cast<std::time_t>(command.number));
            return true;
        case Kind::TEXT:
            typeText(command.text);
            return true;
        case Kind::SHOT: {
            std::error_code ignored;
            fs::create_directories(fs::path(outputPath(command.text)).parent_path(), ignored);
            if (!stepper_.saveScreenshot(outputPath(command.text))) {
                return fail(command, "cannot write the screenshot " + outputPath(command.text));
            }
            return true;
        }
        case Kind::DUMP:
            return writeFile(command, NodeTreeDumper::dumpRunningScene());
        case Kind::EXPORT:
            return writeFile(command, exportSaveJson(*engine::SettingsStore::getInstance()));
        case Kind::QUIT:
            return true;
    }
    return true;
}

void ScriptRunner::typeText(const std::string& text) {
    // Nothing focused is not a fault of the script: the game logs it and the script goes on.
    stepper_.typeText(text);
}

bool ScriptRunner::writeFile(const ScriptCommand& command, const std::string& contents) {
    const std::string path = outputPath(command.text);
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out.flush()) {
        return fail(command, "cannot write " + path);
    }
    return true;
}

bool ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
    err_ << "line " << command.line << ": " << message << "\n";
    return false;
}
