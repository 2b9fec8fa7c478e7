/*
 * Runs a whole play session from command line to exit code. The arguments become a PlayOptions,
 * the environment is checked and applied, and a window is opened or, failing that, a headless
 * renderer is made. After the app has launched, runFrames drives the shared FrameStepper from live
 * input, a parsed script, a frame count or the window loop. Shutdown then runs in a fixed order:
 * recording saved, loading thread awaited, renderer detached, window closed.
 */
#include "desktop/PlayCommand.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "desktop/CommandLine.h"
#include "desktop/FrameStepper.h"
#include "desktop/GameEnvironment.h"
#include "desktop/LiveScript.h"
#include "desktop/ScriptParser.h"
#include "desktop/ScriptRunner.h"
#include "desktop/SessionRecorder.h"
#include "engine/base/Clock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowLoop.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "game/app/AppDelegate.h"
#include "game/app/LoadingScene.h"

// Printed on standard output for --help and on the error stream after a bad argument. The sizes,
// frame count and screenshot name are typed into the text, so a change to the constants below has
// to be repeated here.
const char* const kPlayHelp =
    "hamcage: a hamster-keeping game.\n"
    "\n"
    "usage: hamcage [options]            play (from the splash screen)\n"
    "       hamcage save COMMAND ...     inspect and edit a save (hamcage save --help)\n"
    "       hamcage data check [--assets DIR]\n"
    "                                    report broken references in the master data and\n"
    "                                    every translated table that differs from the Japanese\n"
    "       hamcage balance [options]    simulate days of play over the master data\n"
    "                                    (hamcage balance --help)\n"
    "\n"
    "options:\n"
    "  --save-dir DIR     where the save is kept (default $XDG_DATA_HOME/hamcage)\n"
    "  --assets DIR       the assets directory (default: the built assets)\n"
    "  --lang ja|en|zh    the device language (default: from the locale)\n"
    "  --now SECONDS      the device clock at start, Unix time; it moves on with the frames\n"
    "  --seed N           seed the game's random draws (default: the current time)\n"
    "  --headless         run without a window (also the fallback when there is no display)\n"
    "  --width N          the window or headless frame in pixels (default 450 x 800 in a\n"
    "  --height N         window, 640 x 1136 headless or without a display); the design\n"
    "                     area is 640 wide\n"
    "  --script FILE      drive the game by the input script FILE (see below); with -\n"
    "                     the commands come from standard input as they arrive, each\n"
    "                     answered on standard output by 'ok N' or 'error N: reason'\n"
    "                     (N: its line); 'dump -' and 'export -' print their JSON\n"
    "                     between 'begin N' and 'end N'; the end of the input quits\n"
    "  --record FILE      write what the player does as an input script FILE that\n"
    "                     replays it (with the --now and --seed its first line names)\n"
    "  --frames N         headless without a script: frames to run (default 600), then\n"
    "                     a screenshot, hamcage.png in the output directory\n"
    "  --out-dir DIR      where scripts' files and the screenshot go (default: .)\n"
    "  --java-class-path PATH\n"
    "                     the Java side's jar (default: the one built with this program)\n"
    "  --libjvm FILE      the Java VM to load (default: $JAVA_HOME, then the Debian JDK)\n"
    "  --java-fail        the Java side fails: purchases fail, reward movies are never\n"
    "                     ready, posts are cancelled\n"
    "  --no-java          run without the Java side (every platform call takes its fallback)\n"
    "  -h, --help         this text\n"
    "  --version          the program's version\n"
    "\n"
    "input scripts, one command a line ('#' starts a comment); coordinates are design\n"
    "units from the bottom left, files are relative to --out-dir:\n"
    "  wait SECONDS | frames N | tap X Y | drag X1 Y1 X2 Y2 SECONDS | down X Y | move X Y\n"
    "  up X Y | key back | key backspace | key return | clock +SECONDS\n"
    "  clock UNIX_SECONDS | text STRING (into the focused edit box)\n"
    "  shot FILE (PNG of the frame) | dump FILE (the scene's nodes as JSON)\n"
    "  export FILE (the save, as `hamcage save export` prints it) | quit\n"
    "In a window the game goes on after the script until the window is closed.\n";

namespace {

namespace fs = std::filesystem;

// Both ends are allowed: 1 and 8192 pass, 0 and 8193 are refused. The limit also makes the
// narrowing to int in frameSide lossless.
constexpr int kMaxFrameSide = 8192;
constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;
constexpr int kHeadlessWidth = 640;
constexpr int kHeadlessHeight = 1136;
constexpr long long kDefaultFrames = 600;
constexpr const char* kScreenshotName = "hamcage.png";

// The optional fields tell "not given" from a real value: --seed 0 seeds the game with 0, while no
// --seed leaves the app's own choice.
struct PlayOptions {
    GameEnvironment environment;
    std::optional<long long> now;
    std::optional<long long> seed;
    bool headless = false;
    // The frame size asked for; a window and a headless run each have their own default.
    std::optional<int> width;
    std::optional<int> height;
    long long frames = kDefaultFrames;
    std::string outDirectory = ".";
    std::string scriptFile;
    std::vector<ScriptCommand> script;
    std::string recordFile;
    bool help = false;
    bool version = false;
};

// Width and height fall back separately, so --width 720 alone means 720 x 800 in a window and 720
// x 1136 headless.
int frameWidth(const PlayOptions& options, bool windowed) {
    return options.width.value_or(windowed ? kWindowWidth : kHeadlessWidth);
}

int frameHeight(const PlayOptions& options, bool windowed) {
    return options.height.value_or(windowed ? kWindowHeight : kHeadlessHeight);
}

std::optional<int> frameSide(CommandLine& command, const char* name) {
    const std::optional<long long> value = command.integer(name);
    if (value && (*value < 1 || *value > kMaxFrameSide)) {
        // The failure is noted in the command and nothing is returned; readOptions goes on and
        // reports it at its end.
        command.fail(std::string("--") + name + " " + std::to_string(*value) + ": must be 1 to " +
                     std::to_string(kMaxFrameSide));
        return std::nullopt;
    }
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// `--script -`: the commands come one by one from standard input.
bool isLive(const PlayOptions& options) { return options.scriptFile == "-"; }

void readScript(CommandLine& command, PlayOptions& options) {
    // After an earlier failure the file is not opened, and "-" is standard input, not a file name.
    if (!command.ok() || options.scriptFile.empty() || isLive(options)) {
        return;
    }
    std::ifstream in(options.scriptFile, std::ios::binary);
    if (!in) {
        command.fail("--script " + options.scriptFile + ": cannot be read");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The whole script is parsed before the game starts, so a bad line ends the program with a
    // message instead of stopping play halfway.
    ScriptParser::Result parsed = ScriptParser::parse(text.str());
    if (!parsed.ok()) {
        command.fail(options.scriptFile + ": " + parsed.error);
        return;
    }
    options.script = std::move(parsed.commands);
}

// The options, or the message naming what is wrong.
bool readOptions(std::vector<std::string> arguments, PlayOptions& options, std::string& error) {
    // The short form of --help, as most programs take it.
    for (std::string& argument : arguments) {
        // The list was passed by value, so this rewriting does not touch the caller's arguments.
        if (argument == "-h") {
            argument = "--help";
        }
    }
    // The first list names options that take a value, the second those that stand alone. A new
    // option must be entered in the right one as well as read below.
    CommandLine command(
        arguments,
        CommandLine::withJavaValueOptions({"save-dir", "assets", "lang", "now", "seed", "script",
                                           "frames", "out-dir", "width", "height", "record"}),
        CommandLine::withJavaFlagOptions({"headless", "help", "version"}));
    options.now = command.integer("now");
    options.seed = command.integer("seed");
    const std::optional<int> width = frameSide(command, "width");
    const std::optional<int> height = frameSide(command, "height");
    if (const std::optional<long long> frames = command.integer("frames")) {
        if (*frames < 0) {
            command.fail("--frames " + std::to_string(*frames) + ": must not be negative");
        }
        options.frames = *frames;
    }
    // Asked only while all is well, so an earlier problem is the one reported.
    if (command.ok() && !command.positional().empty()) {
        command.fail("unexpected argument " + command.positional().front());
    }
    const std::string language = command.value("lang").value_or("");
    // An empty language passes and is kept as empty, which means the locale decides.
    if (command.ok() && !language.empty() && language != "ja" && language != "en" &&
        language != "zh") {
        command.fail("--lang " + language + ": must be ja, en or zh");
    }
    options.help = command.has("help");
    options.version = command.has("version");
    options.headless = command.has("headless");
    options.width = width;
    options.height = height;
    options.outDirectory = command.value("out-dir").value_or(".");
    options.scriptFile = command.value("script").value_or("");
    options.recordFile = command.value("record").value_or("");
    readScript(command, options);

    options.environment.saveDirectory = command.value("save-dir").value_or(defaultSaveDirectory());
    options.environment.assetsDirectory =
        command.value("assets").value_or(defaultAssetsDirectory());
    options.environment.language = language;
    command.readJavaOptions(options.environment);
    // Taken after the last option has been read, so one message and one result cover all the steps
    // above.
    error = command.error();
    return command.ok();
}

// SDL opens windows nobody sees when there is no display (its offscreen and dummy drivers).
bool hasDisplay() {
    // The driver is null while SDL's video part is not running, which counts as no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Whether a window would be seen: asked before one is made, so that a machine without a
// display never starts a renderer nobody looks at.
bool displayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // hasDisplay must be asked between the start and the stop, since the driver is known only
    // while video is up. The quit balances the successful init, leaving SDL as it was found.
    const bool shown = hasDisplay();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

// The headless renderer and view; a window makes its own.
std::unique_ptr<engine::SdlRenderer> prepareHeadless(const PlayOptions& options) {
    // One size goes to both the view and the renderer, which have to agree.
    const int width = frameWidth(options, false);
    const int height = frameHeight(options, false);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithFrameSize(
        "hamcage", engine::Size(static_cast<float>(width), static_cast<float>(height))));
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::createHeadless(width, height);
    // The director gets a plain pointer. The caller owns the renderer, must keep it alive while
    // frames run, and must clear the pointer before letting it go.
    director->setRenderer(renderer.get());
    return renderer;
}

// Returns the session's exit code: 2 for a script that failed, 1 for a screenshot that could not
// be written, otherwise 0.
int runFrames(const PlayOptions& options, FrameStepper& stepper, bool windowed, std::ostream& out,
              std::ostream& err) {
    if (isLive(options)) {
        ScriptRunner runner(stepper, options.outDirectory, out, err);
        LiveScript(runner, std::cin, out).run();
        // Errors in live commands were already answered line by line, so they do not change the
        // exit code. The window is not kept open once the input ends.
        return 0;
    }
    // The file name is tested too because a script of nothing but comments has no commands. It
    // still counts as a script, and a headless run then ends at once instead of running the
    // default 600 frames.
    if (!options.script.empty() || !options.scriptFile.empty()) {
        ScriptRunner runner(stepper, options.outDirectory, out, err);
        const ScriptRunner::Outcome outcome = runner.run(options.script);
        if (outcome == ScriptRunner::Outcome::FAILED) {
            err << "hamcage: " << options.scriptFile << " stopped\n";
            return 2;
        }
        // Only a script that ran to its end in a window gets past this, on to the loop at the
        // bottom where the player takes over.
        if (outcome == ScriptRunner::Outcome::QUIT || !windowed) {
            return 0;
        }
    } else if (!windowed) {
        stepper.runFrames(options.frames);
        const std::string path = (fs::path(options.outDirectory) / kScreenshotName).string();
        // A failure to create the directory is not reported here; it shows when the screenshot
        // cannot be written.
        std::error_code ignored;
        fs::create_directories(options.outDirectory, ignored);
        if (!stepper.saveScreenshot(path)) {
            err << "hamcage: cannot write the screenshot " << path << "\n";
            return 1;
        }
        out << "hamcage: " << stepper.getFrames() << " frames; screenshot " << path << "\n";
        return 0;
    }
    // Reached only with a window, either without a script or after one has run out.
    while (!stepper.isFinished()) {
        stepper.step();
    }
    return 0;
}

// The assets and the save directory the game needs, checked before anything starts; the
// message naming what is wrong.
std::optional<std::string> checkEnvironment(const GameEnvironment& environment) {
    // True asks for the font and layouts as well. Assets come first, so a wrong --assets does not
    // leave a new save directory behind.
    if (std::optional<std::string> problem = environment.checkAssets(true)) {
        return problem;
    }
    if (std::optional<std::string> reason = environment.prepareSaveDirectory()) {
        return "--save-dir " + environment.saveDirectory + ": " + *reason +
               "; the game would keep nothing";
    }
    return std::nullopt;
}

}  // namespace

int runPlayCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    PlayOptions options;
    std::string error;
    // Bad arguments win over --help: with --help --frames -1 the help text goes to the error
    // stream and the code is 2.
    if (!readOptions(arguments, options, error)) {
        err << "hamcage: " << error << "\n" << kPlayHelp;
        return 2;
    }
    if (options.help) {
        out << kPlayHelp;
        return 0;
    }
    if (options.version) {
        out << "hamcage " << HAMCAGE_VERSION << ", app version code " << HAMCAGE_APP_VERSION_CODE
            << "\n";
        return 0;
    }
    // Help and version have been answered by now, so they work without assets and create no save
    // directory.
    if (std::optional<std::string> problem = checkEnvironment(options.environment)) {
        err << "hamcage: " << *problem << "\n";
        return 2;
    }
    // Has to come before the app is built and launched, so that its files, texts and settings are
    // looked up in the chosen places.
    options.environment.apply();
    if (options.now) {
        engine::Clock::setFixed(static_cast<std::time_t>(*options.now));
    }

    AppDelegate app;
    if (options.seed) {
        app.setRandomSeed(static_cast<long>(*options.seed));
    }
    engine::WindowLoop::Options windowOptions;
    windowOptions.width = frameWidth(options, true);
    windowOptions.height = frameHeight(options, true);
    // The callbacks hold a reference to app. It is declared before the window and therefore
    // destroyed after it, so the reference stays valid for as long as the window can call.
    windowOptions.enterBackground = [&app] { app.applicationDidEnterBackground(); };
    windowOptions.enterForeground = [&app] { app.applicationWillEnterForeground(); };
    std::unique_ptr<engine::WindowLoop> window;
    std::unique_ptr<engine::SdlRenderer> headlessRenderer;
    // Standard output carries the live script's answers and nothing else.
    std::ostream& info = isLive(options) ? err : out;
    if (!options.headless) {
        if (displayAvailable()) {
            window = std::make_unique<engine::WindowLoop>(windowOptions);
            // The display is checked again once the window is open, against the driver actually in
            // use. If nobody would see it, the window is dropped, and from here on a null window
            // means headless.
            if (!window->open() || !hasDisplay()) {
                window->close();
                window.reset();
            }
        }
        if (!window) {
            info << "hamcage: no display; running headless\n";
        }
    }
    if (!window) {
        headlessRenderer = prepareHeadless(options);
    }
    // This line does more than report: describeJavaSide starts the Java side unless it is off. It
    // therefore has to stay ahead of the launch, or the game would start without its platform
    // services.
    info << "hamcage: " << options.environment.describeJavaSide() << "\n";

    FrameStepper stepper(window.get());
    // Read before the launch, so a recording names the clock the game began with and not one that
    // has moved on.
    const std::time_t startClock = engine::Clock::now();
    // This value stands if the launch fails.
    int code = 1;
    if (app.applicationDidFinishLaunching()) {
        std::unique_ptr<SessionRecorder> recorder;
        if (!options.recordFile.empty()) {
            // Made after the launch but before the first frame is run, so the seed comes from the
            // started app and no player input is missed.
            recorder = std::make_unique<SessionRecorder>(stepper, startClock, app.getRandomSeed());
        }
        code = runFrames(options, stepper, window != nullptr, out, err);
        std::string error;
        // The recording is saved even when a script failed. A failed save turns 0 into 1 but does
        // not hide an earlier error code.
        if (recorder && !recorder->save(options.recordFile, error)) {
            err << "hamcage: " << error << "\n";
            code = code == 0 ? 1 : code;
        }
    } else {
        err << "hamcage: the game could not start\n";
    }
    // The loading worker writes the save; it finishes before the program does.
    LoadingScene::waitForLoadingThread(30.0);
    // The director must let go of the renderer before the window closes or the headless renderer
    // is destroyed on return; otherwise it would keep a dangling pointer.
    engine::Director::getInstance()->setRenderer(nullptr);
    if (window) {
        window->close();
    }
    return code;
}
