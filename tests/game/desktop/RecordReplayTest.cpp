/*
 * Plays a scripted session while recording it, then plays the recording on a second save and
 * compares the exported save and the final screenshot. Both sessions go through the same helper,
 * which imports the same starting save and passes the same clock, seed and language, so only the
 * input script and the recording option differ. The recorded text is also checked for its header
 * and for the kinds of input it must keep.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The program recording a headless session (driven by a script through the shop and the
// editor), then the recording played back on the same starting save with the clock and seed
// its first line names: the same save and the same last frame.
class RecordReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = GameProgram::makeTempDir("record");
        write("start.json", R"({"tutorial_state": 13, "normal_coin": 1000})");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Keeps the output of the latest run in output_, so a failed assertion can print it.
    int run(const std::string& arguments) { return GameProgram::run(arguments, output_); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        return GameProgram::readFile(dir_ + "/" + name);
    }
    // A fresh save from start.json, then the game headless on `script`.
    int play(const std::string& save, const std::string& script, const std::string& extra) {
        fs::create_directories(dir_ + "/" + save);
        // A failed import gives -1, so the caller's check for 0 fails without the game being
        // started.
        if (run("save import --save-dir " + dir_ + "/" + save + " " + dir_ + "/start.json") != 0) {
            return -1;
        }
        return run("--headless --no-java --lang ja --now 1500030000 --seed 7 --save-dir " + dir_ +
                   "/" + save + " --out-dir " + dir_ + " --script " + dir_ + "/" + script + " " +
                   extra);
    }

    std::string dir_;
    std::string output_;
};

TEST_F(RecordReplayTest, ARecordedSessionReplaysToTheSameSaveAndFrame) {
    const std::string session = GameProgram::readFile(std::string(HAMCAGE_TEST_SOURCE_DIR) +
                                                      "/game/desktop/scripts/shop_and_editor.txt");
    write("played.txt", session + "shot played.png\nexport played.json\n");
    ASSERT_EQ(play("save1", "played.txt", "--record " + dir_ + "/recorded.txt"), 0) << output_;

    const std::string recorded = read("recorded.txt");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(recorded.rfind("# recorded by hamcage --record; replay with: hamcage --now "
                             "1500030000 --seed 7",
                             0),
              0u)
        << recorded;
    EXPECT_NE(recorded.find("\nclock 1500030000\n"), std::string::npos);
    EXPECT_NE(recorded.find("\ntap 573 1048\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("\ndrag 400 600 300 600 0.250000\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("\nkey back\n"), std::string::npos) << recorded;
    // A held press keeps its separate steps and the frames between them, unlike the drag above,
    // which is one line with its duration.
    EXPECT_NE(recorded.find("\ndown 300 500\nframes 2\nmove 310 520\nmove 330 515\nframes 1\n"
                            "up 330 515\n"),
              std::string::npos)
        << recorded;

    // The same two closing steps as in the first session, under other names, so both results stay
    // on disk for comparison.
    write("replay.txt", recorded + "shot replayed.png\nexport replayed.json\n");
    ASSERT_EQ(play("save2", "replay.txt", ""), 0) << output_;
    const std::string played = read("played.json");
    // The session started with 1000 coins, so 30 were spent. This shows that the script really
    // changed the save.
    EXPECT_NE(played.find("\"normal_coin\": 970,"), std::string::npos) << played;
    EXPECT_EQ(read("replayed.json"), played);
    const std::string picture = read("played.png");
    // Guards the comparison below, which two empty pictures would also pass.
    EXPECT_GT(picture.size(), 1000u);
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents of both
    // pictures.
    EXPECT_TRUE(read("replayed.png") == picture) << "the replayed last frame differs";
}

}  // namespace
