/*
 * Parses short argument lists and copies the Java options into a GameEnvironment, checking each
 * resulting setting. A second test checks the error text of options that are misused or unknown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameEnvironment.h"

namespace {

// One value option and one flag from outside the Java set are added, so the cases can mix both
// kinds.
CommandLine parse(const std::vector<std::string>& arguments) {
    return CommandLine(arguments, CommandLine::withJavaValueOptions({"save-dir"}),
                       CommandLine::withJavaFlagOptions({"headless"}));
}

TEST(CommandLineJavaOptionsTest, EachOptionReachesItsOwnSetting) {
    struct Case {
        std::vector<std::string> arguments;
        bool enabled;
        std::string classPath;
        std::string libjvm;
        bool failing;
    };
    const Case cases[] = {
        {{}, true, "", "", false},
        {{"--no-java"}, false, "", "", false},
        {{"--java-fail", "--headless"}, true, "", "", true},
        {{"--java-class-path", "/opt/a.jar:/opt/b", "--save-dir", "s"},
         true,
         "/opt/a.jar:/opt/b",
         "",
         false},
        {{"--libjvm=/opt/jdk/libjvm.so", "--java-fail"}, true, "", "/opt/jdk/libjvm.so", true},
    };
    for (const Case& c : cases) {
        const CommandLine command = parse(c.arguments);
        // Stops at a parse error, as the settings read from a failed parse would tell nothing.
        ASSERT_TRUE(command.ok()) << command.error();
        GameEnvironment environment;
        // A leftover value shows that readJavaOptions also writes settings whose option is absent:
        // the case without arguments expects an empty class path here.
        environment.javaClassPath = "stale";
        command.readJavaOptions(environment);
        // front() on an empty list is undefined, so that case gets a label of its own.
        SCOPED_TRACE(c.arguments.empty() ? std::string("no arguments") : c.arguments.front());
        EXPECT_EQ(environment.javaEnabled, c.enabled);
        EXPECT_EQ(environment.javaClassPath, c.classPath);
        EXPECT_EQ(environment.libjvmPath, c.libjvm);
        EXPECT_EQ(environment.javaFailing, c.failing);
    }
}

TEST(CommandLineJavaOptionsTest, MisusedOptionsNameTheArgument) {
    EXPECT_EQ(parse({"--no-java=yes"}).error(), "--no-java takes no value");
    EXPECT_EQ(parse({"--libjvm"}).error(), "--libjvm needs a value");
    // The right spelling is --java-class-path; a near miss must be rejected and not ignored.
    EXPECT_EQ(parse({"--java-classpath", "x"}).error(), "unknown option --java-classpath");
}

}  // namespace
