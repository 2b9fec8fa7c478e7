#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameEnvironment.h"
#include "desktop/SaveCommand.h"
#include "engine/base/Clock.h"
#include "game/data/DataTable.h"
#include "game/user/UserData.h"
#include "game/util/TimeManager.h"

namespace {

constexpr const char* kHelp =
    "hamcage: a hamster-keeping game.\n"
    "\n"
    "usage: hamcage [options]            play\n"
    "       hamcage save COMMAND ...     inspect and edit a save (hamcage save --help)\n"
    "       hamcage data check [--assets DIR]\n"
    "                                    report broken references in the master data\n"
    "\n"
    "options:\n"
    "  --save-dir DIR     where the save is kept (default $XDG_DATA_HOME/hamcage)\n"
    "  --assets DIR       the assets directory (default: the tree the build assembles)\n"
    "  --lang ja|en|zh    the device language (default: from the locale)\n"
    "  --now SECONDS      start the device clock at this Unix time\n"
    "  --seed N           seed the game's random draws (default: the current time)\n"
    "  --headless         run without a window\n"
    "  --java-class-path PATH\n"
    "                     the Java side's jar (default: the one built with this program)\n"
    "  --libjvm FILE      the Java VM to load (default: $JAVA_HOME, then the Debian JDK)\n"
    "  --java-fail        the Java side fails: purchases fail, reward movies are never\n"
    "                     ready, posts are cancelled\n"
    "  --no-java          run without the Java side (every platform call takes its fallback)\n"
    "  --help             this text\n";

int play(const std::vector<std::string>& arguments) {
    CommandLine command(
        arguments, CommandLine::withJavaValueOptions({"save-dir", "assets", "lang", "now", "seed"}),
        CommandLine::withJavaFlagOptions({"headless", "help"}));
    const std::optional<long long> now = command.integer("now");
    const std::optional<long long> seed = command.integer("seed");
    if (command.ok() && !command.positional().empty()) {
        command.fail("unexpected argument " + command.positional().front());
    }
    const std::string language = command.value("lang").value_or("");
    if (command.ok() && !language.empty() && language != "ja" && language != "en" && language != "zh") {
        command.fail("--lang " + language + ": must be ja, en or zh");
    }
    if (!command.ok()) {
        std::cerr << "hamcage: " << command.error() << "\n" << kHelp;
        return 2;
    }
    if (command.has("help")) {
        std::cout << kHelp;
        return 0;
    }

    GameEnvironment environment;
    environment.saveDirectory = command.value("save-dir").value_or(defaultSaveDirectory());
    environment.assetsDirectory = command.value("assets").value_or(defaultAssetsDirectory());
    environment.language = language;
    command.readJavaOptions(environment);
    environment.apply();
    if (now) {
        engine::Clock::setFixed(static_cast<std::time_t>(*now));
    }
    srand48(static_cast<long>(seed ? *seed : std::time(nullptr)));

    // The screens come with the engine's drawing layer; until then a start runs the model the
    // way the loading screen does and reports the cage.
    std::cout << "hamcage: the screens are not built yet; bringing the cage up to date\n";
    DataTable::getInstance();
    UserData* user = UserData::getInstance();
    TimeManager::updateDays();
    user->updateHamsterState();
    std::cout << "  free seeds " << user->getFreeCoinNum() << ", gold seeds "
              << user->getChargeCoinNum() << ", hamsters " << user->getHaveHamNum()
              << ", thanks waiting " << user->getThanksHamsterDataCount() << "\n";
    std::cout << "  " << environment.describeJavaSide() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "save") {
        return runSaveCommand({arguments.begin() + 1, arguments.end()}, std::cin, std::cout, std::cerr);
    }
    if (!arguments.empty() && arguments.front() == "data") {
        return runDataCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    return play(arguments);
}
