/*
 * Runs the game program with real command lines and judges it from outside, by its exit code, its
 * printed output and the files it leaves. Each test gets a new temporary folder that holds the
 * save, the script and the output, and the fixed clock and seed make the runs repeatable. Runs
 * that succeed exit with 0, and refused arguments, scripts, assets or save folders exit with 2 and
 * a message naming the cause.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The program itself, headless, on a save of its own.
class PlayCommandTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = GameProgram::makeTempDir("play"); }
    void TearDown() override { fs::remove_all(dir_); }

    // The caller's options come last. A test can therefore pass a second --save-dir, and the
    // messages expected below show that the later one is the one used.
    GameProgram::Outcome hamcage(const std::string& options) const {
        return GameProgram::run("--save-dir " + dir_ +
                                " --no-java --now 1500000000 --seed 7 --out-dir " + dir_ + "/out " +
                                options);
    }
    // Writes the text and returns its path for --script. The name is fixed, so a second call in
    // one test replaces the first script.
    std::string script(const std::string& text) const {
        const std::string path = dir_ + "/script.txt";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(path) << text;
        return path;
    }

    std::string dir_;
};

TEST_F(PlayCommandTest, HeadlessWithoutAScriptRunsItsFramesAndTakesAScreenshot) {
    const GameProgram::Outcome run = hamcage("--headless --frames 30");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("30 frames; screenshot"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir_ + "/out/hamcage.png"));
}

TEST_F(PlayCommandTest, AScriptLineThatCannotBeReadStopsTheRunBeforeItStarts) {
    const GameProgram::Outcome run =
        hamcage("--headless --script " + script("wait 1\ntap 10\nshot a.png\n"));
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("script.txt: line 2: tap takes X Y"), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(dir_ + "/out/a.png"));
}

TEST_F(PlayCommandTest, BadArgumentsAreNamed) {
    const struct {
        const char* options;
        const char* message;
    } cases[] = {
        {"--headless --frames many", "--frames many: not a whole number"},
        {"--headless --frames -1", "--frames -1: must not be negative"},
        {"--headless --width 0", "--width 0: must be 1 to 8192"},
        {"--headless --script /nonexistent/script", "--script /nonexistent/script: cannot be read"},
        {"--headless --fast", "unknown option --fast"},
    };
    // The message only has to occur somewhere in the output, so other printed lines do not break
    // the check.
    for (const auto& c : cases) {
        const GameProgram::Outcome run = hamcage(c.options);
        EXPECT_EQ(run.code, 2) << c.options;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.options << "\n" << run.output;
    }
}

// The game refuses, before anything starts, a tree that is not its assets and a save folder
// where it could keep nothing, naming the reason; no frame runs, so no screenshot appears.
TEST_F(PlayCommandTest, AssetsWithoutTheGamesTreeAndAnUnwritableSaveAreRefusedBeforeTheStart) {
    fs::create_directories(dir_ + "/empty");
    // Used in two cases below: as the parent of a save folder, which cannot be created under a
    // file, and as the save folder itself.
    std::ofstream(dir_ + "/plain-file") << "x";
    // A directory that takes the name of the store file, so the save folder exists but its store
    // cannot be a file.
    fs::create_directories(dir_ + "/store-is-a-folder/settings.sqlite");
    const struct {
        std::string options;
        std::string message;
    } cases[] = {
        {"--assets " + dir_ + "/empty",
         "--assets " + dir_ + "/empty: not the game's assets (missing ja/Localizable.strings, "
         "ja/res/Data/master_item_data.txt"},
        {"--assets " + dir_ + "/nowhere", "--assets " + dir_ + "/nowhere: no such directory"},
        {"--save-dir " + dir_ + "/plain-file/save",
         "--save-dir " + dir_ + "/plain-file/save: cannot be created"},
        {"--save-dir " + dir_ + "/plain-file", "plain-file: is not a directory"},
        {"--save-dir " + dir_ + "/store-is-a-folder", "settings.sqlite is not a file"},
    };
    for (const auto& c : cases) {
        const GameProgram::Outcome run = hamcage("--headless --frames 5 " + c.options);
        EXPECT_EQ(run.code, 2) << c.options;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.options << "\n" << run.output;
        EXPECT_FALSE(fs::exists(dir_ + "/out/hamcage.png")) << c.options;
    }
    // Called without the fixture's usual options, to show that the data check command refuses the
    // same tree with the same reason.
    const GameProgram::Outcome check = GameProgram::run("data check --assets " + dir_ + "/empty");
    EXPECT_EQ(check.code, 2) << check.output;
    EXPECT_NE(check.output.find("not the game's assets (missing ja/Localizable.strings"),
              std::string::npos)
        << check.output;
}

TEST_F(PlayCommandTest, TheShortHelpAndTheVersionAreAnswered) {
    const GameProgram::Outcome help = hamcage("-h");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("usage: hamcage [options]"), std::string::npos) << help.output;
    const GameProgram::Outcome version = hamcage("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_NE(version.output.find("app version code " + std::to_string(HAMCAGE_TEST_VERSION_CODE)),
              std::string::npos)
        << version.output;
}

// The width of a PNG file's picture and its height, from its header.
std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Zeroed first, so a missing or short file gives a size with zeros in it and not leftover
    // memory.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
        // PNG stores numbers with the highest byte first. The bytes 00 00 02 80 give 2 * 256 + 128
        // = 640, and 00 00 04 70 give 4 * 256 + 112 = 1136.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    // The 8-byte signature and the 8 bytes of chunk length and type come first, so the width
    // starts at byte 16 and the height at byte 20.
    return {word(16), word(20)};
}

// Asked for a window where there is no display, the game runs headless at the headless size;
// a start without problems says nothing about what is expected to be absent here (a sound
// device, the configuration server).
TEST_F(PlayCommandTest, WithoutADisplayTheFrameIsTheHeadlessOneAndTheStartIsQuiet) {
    // SDL's offscreen driver stands for a machine without a display, even where one exists.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const GameProgram::Outcome run = hamcage("--frames 5");
    // Cleared before the assertion, because a failed ASSERT leaves the test at once and the
    // setting would reach later tests.
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(pngSize(dir_ + "/out/hamcage.png"), std::make_pair(640, 1136));
    for (const char* noise : {"ALSA", "AudioPlayer", "HttpClient", "127.0.0.1", "Jni:",
                              "LayoutLoader"}) {
        EXPECT_EQ(run.output.find(noise), std::string::npos) << noise << "\n" << run.output;
    }
}

TEST_F(PlayCommandTest, AScriptReachesTheCageAndWritesItsFiles) {
    const GameProgram::Outcome run = hamcage(
        "--headless --script " + script("wait 3\nshot cage.png\ndump cage.json\nexport save.json\n"
                                        "key back\nframes 2\nquit\n"));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir_ + "/out/cage.png"));
    const std::string tree = GameProgram::readFile(dir_ + "/out/cage.json");
    EXPECT_NE(tree.find("\"type\": \"MainScene\""), std::string::npos);
    EXPECT_NE(tree.find("\"tag\": 1000000"), std::string::npos);
    const std::string exported = GameProgram::readFile(dir_ + "/out/save.json");
    EXPECT_NE(exported.find("\"tutorial_state\": 0"), std::string::npos) << exported;
    // The clock is 1500000000 and the saved time is 60 seconds earlier, at a whole multiple of
    // 180: 8333333 * 180 = 1499999940.
    EXPECT_NE(exported.find("\"last_get_time\": \"1499999940\""), std::string::npos) << exported;
}

}  // namespace
