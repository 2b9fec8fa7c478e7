#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = 0;
    std::string output;  // stdout and stderr
};

// The program itself, headless, on a save of its own.
class PlayCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hamcage-play-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir_); }

    Outcome hamcage(const std::string& options) const {
        const std::string command = std::string(HAMCAGE_BINARY) + " --save-dir " + dir_ +
                                    " --no-java --now 1500000000 --seed 7 --out-dir " + dir_ +
                                    "/out " + options + " 2>&1";
        Outcome run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            run.code = -1;
            return run;
        }
        char buffer[512];
        while (fgets(buffer, sizeof(buffer), pipe)) {
            run.output += buffer;
        }
        const int status = pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    std::string script(const std::string& text) const {
        const std::string path = dir_ + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }

    std::string dir_;
};

TEST_F(PlayCommandTest, HeadlessWithoutAScriptRunsItsFramesAndTakesAScreenshot) {
    const Outcome run = hamcage("--headless --frames 30");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("30 frames; screenshot"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir_ + "/out/hamcage.png"));
}

TEST_F(PlayCommandTest, AScriptLineThatCannotBeReadStopsTheRunBeforeItStarts) {
    const Outcome run = hamcage("--headless --script " + script("wait 1\ntap 10\nshot a.png\n"));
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
    for (const auto& c : cases) {
        const Outcome run = hamcage(c.options);
        EXPECT_EQ(run.code, 2) << c.options;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.options << "\n" << run.output;
    }
}

TEST_F(PlayCommandTest, AScriptReachesTheCageAndWritesItsFiles) {
    const Outcome run = hamcage("--headless --script " +
                                script("wait 3\nshot cage.png\ndump cage.json\nexport save.json\n"
                                       "key back\nframes 2\nquit\n"));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir_ + "/out/cage.png"));
    std::ifstream dump(dir_ + "/out/cage.json");
    const std::string tree((std::istreambuf_iterator<char>(dump)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(tree.find("\"type\": \"MainScene\""), std::string::npos);
    EXPECT_NE(tree.find("\"tag\": 1000000"), std::string::npos);
    std::ifstream save(dir_ + "/out/save.json");
    const std::string exported((std::istreambuf_iterator<char>(save)),
                               std::istreambuf_iterator<char>());
    EXPECT_NE(exported.find("\"tutorial_state\": 0"), std::string::npos) << exported;
    EXPECT_NE(exported.find("\"last_get_time\": \"1499999940\""), std::string::npos) << exported;
}

}  // namespace
