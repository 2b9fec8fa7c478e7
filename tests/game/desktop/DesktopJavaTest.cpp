#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Jni.h"
#include "support/JavaSide.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = 0;
    std::string out;
};

// The options that reach the Java side, through the program itself.
class DesktopJavaTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hamcage-java-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir_); }

    Outcome hamcage(const std::string& options) const {
        const std::string command = std::string(HAMCAGE_BINARY) + " --save-dir " + dir_ +
                                    " --now 1500000000 --headless --frames 1 --out-dir " + dir_ +
                                    " " + options + " 2>/dev/null";
        Outcome run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            run.code = -1;
            return run;
        }
        char buffer[512];
        while (fgets(buffer, sizeof(buffer), pipe)) {
            run.out += buffer;
        }
        run.code = pclose(pipe);
        return run;
    }

    std::string dir_;
};

bool hasJavaVm() { return !engine::Jni::findLibjvm("").empty(); }

TEST_F(DesktopJavaTest, NoJavaRunsOnTheFallbacks) {
    const Outcome run = hamcage("--no-java");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("Java side: off (--no-java)"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(dir_ + "/java_calls.jsonl"));
}

TEST_F(DesktopJavaTest, TheClassPathAndTheFailureSettingReachTheJavaSide) {
    if (!hasJavaVm()) {
        GTEST_SKIP() << JavaSide::skipMessage();
    }
    Outcome run = hamcage("--java-fail");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("Java side: running, app version code " +
                           std::to_string(HAMCAGE_TEST_VERSION_CODE) +
                           ", its services fail (--java-fail)"),
              std::string::npos)
        << run.out;
    const auto configured = JavaSide::callsOf(JavaSide::readCalls(dir_), "configure");
    ASSERT_EQ(configured.size(), 1u);
    EXPECT_EQ(configured[0].args, "[\"" + dir_ + "\",true]");
    // Runs without a Java side add no calls to the log of the one that ran.
    const size_t callsOfTheJavaRun = JavaSide::readCalls(dir_).size();

    run = hamcage("--java-class-path " + dir_ + "/nothing.jar");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("Java side: not available"), std::string::npos) << run.out;
    run = hamcage("--libjvm " + dir_ + "/libjvm.so");
    EXPECT_NE(run.out.find("Java side: not available"), std::string::npos) << run.out;
    EXPECT_EQ(JavaSide::readCalls(dir_).size(), callsOfTheJavaRun);
}

TEST_F(DesktopJavaTest, AJavaOptionWithoutItsValueIsAnError) {
    EXPECT_EQ(WEXITSTATUS(hamcage("--java-class-path").code), 2);
    EXPECT_EQ(WEXITSTATUS(hamcage("--libjvm").code), 2);
}

}  // namespace
