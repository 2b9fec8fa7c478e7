/*
 * Starts the game program for a single headless frame with different Java options and reads the
 * effect from its status line, its exit code and the Java side's calls log. The save and output
 * folders are one temporary folder, so the log of each run within a test lands in the same place.
 * The test that needs a running Java side is skipped where no libjvm is found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Jni.h"
#include "support/GameProgram.h"
#include "support/JavaSide.h"

namespace {

namespace fs = std::filesystem;

// The options that reach the Java side, through the program itself.
class DesktopJavaTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = GameProgram::makeTempDir("java"); }
    void TearDown() override { fs::remove_all(dir_); }

    // Only what the program writes on its standard output.
    GameProgram::Outcome hamcage(const std::string& options) const {
        GameProgram::Settings settings;
        settings.keepStderr = false;
        // The options under test come last, so one given without its value has nothing after it
        // that could be taken for the value.
        return GameProgram::run("--save-dir " + dir_ +
                                    " --now 1500000000 --headless --frames 1 --out-dir " + dir_ +
                                    " " + options,
                                settings);
    }

    std::string dir_;
};

bool hasJavaVm() { return !engine::Jni::findLibjvm("").empty(); }

TEST_F(DesktopJavaTest, NoJavaRunsOnTheFallbacks) {
    const GameProgram::Outcome run = hamcage("--no-java");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.output.find("Java side: off (--no-java)"), std::string::npos) << run.output;
    // With the Java side off, not even an empty log may appear.
    EXPECT_FALSE(fs::exists(dir_ + "/java_calls.jsonl"));
}

TEST_F(DesktopJavaTest, TheClassPathAndTheFailureSettingReachTheJavaSide) {
    if (!hasJavaVm()) {
        GTEST_SKIP() << JavaSide::skipMessage();
    }
    GameProgram::Outcome run = hamcage("--java-fail");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.output.find("Java side: running, app version code " +
                              std::to_string(HAMCAGE_TEST_VERSION_CODE) +
                              ", its services fail (--java-fail)"),
              std::string::npos)
        << run.output;
    const auto configured = JavaSide::callsOf(JavaSide::readCalls(dir_), "configure");
    // Must stop here on a wrong count, because the next line reads the first element.
    ASSERT_EQ(configured.size(), 1u);
    // The arguments are logged as a JSON array: the save folder, then true for the failure
    // setting.
    EXPECT_EQ(configured[0].args, "[\"" + dir_ + "\",true]");
    // Runs without a Java side add no calls to the log of the one that ran.
    const size_t callsOfTheJavaRun = JavaSide::readCalls(dir_).size();

    // No such file exists in the folder, so the Java side cannot start, yet the program must still
    // end normally.
    run = hamcage("--java-class-path " + dir_ + "/nothing.jar");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.output.find("Java side: not available"), std::string::npos) << run.output;
    // A libjvm was found above, so "not available" shows that the given path is used and not
    // replaced by the one found.
    run = hamcage("--libjvm " + dir_ + "/libjvm.so");
    EXPECT_NE(run.output.find("Java side: not available"), std::string::npos) << run.output;
    EXPECT_EQ(JavaSide::readCalls(dir_).size(), callsOfTheJavaRun);
}

TEST_F(DesktopJavaTest, AJavaOptionWithoutItsValueIsAnError) {
    // No Java side is needed here: the arguments are refused with code 2 on any machine.
    EXPECT_EQ(hamcage("--java-class-path").code, 2);
    EXPECT_EQ(hamcage("--libjvm").code, 2);
}

}  // namespace
