/*
 * Tests the JNI helpers against a real Java VM: finding libjvm, passing text both ways, looking up
 * methods and calling from a second thread. Each test starts the shared VM through startJava and
 * is skipped where none can run.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/platform/Jni.h"

namespace {

const std::string kPackagePath = HAMCAGE_TEST_JAVA_PACKAGE_PATH;

// The VM lives as long as the test process, so every test here starts it the same way.
bool startJava() {
    // Runs once per process, and a failed start is remembered too, so later tests skip without
    // trying again. The options must be set before the start.
    static const bool running = [] {
        engine::Jni::Options options;
        options.classPath = HAMCAGE_TEST_JAVA_CLASS_PATH;
        engine::Jni::setOptions(options);
        return engine::Jni::start();
    }();
    return running;
}

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would not
// end the test.
#define REQUIRE_JAVA()                                                          \
    if (!startJava()) {                                                         \
        GTEST_SKIP() << "no Java VM on this machine (set JAVA_HOME or install " \
                        "openjdk-17-jdk-headless, as scripts/setup does)";      \
    }

// String.valueOf(String) hands the same text back, so a round trip shows what JNI did to it.
std::string echoThroughJava(const std::string& text) {
    engine::JniMethodInfo info;
    if (!engine::Jni::getStaticMethodInfo(info, "java/lang/String", "valueOf",
                                          "(Ljava/lang/Object;)Ljava/lang/String;")) {
        return "<no method>";
    }
    jstring argument = engine::Jni::newString(info.env, text);
    auto result = static_cast<jstring>(
        info.env->CallStaticObjectMethod(info.classID, info.methodID, argument));
    std::string back = engine::Jni::toStdString(info.env, result);
    // This native code never returns to Java, which would free local references, so they are
    // deleted by hand, after the text has been copied out.
    info.env->DeleteLocalRef(result);
    info.env->DeleteLocalRef(argument);
    info.env->DeleteLocalRef(info.classID);
    return back;
}

TEST(JniJavaTest, FindsLibjvmOnlyWhereItIs) {
    EXPECT_EQ(engine::Jni::findLibjvm("/nonexistent/libjvm.so"), "");
    REQUIRE_JAVA();
    const std::string found = engine::Jni::findLibjvm("");
    EXPECT_NE(found, "");
    EXPECT_EQ(engine::Jni::findLibjvm(found), found);
}

TEST(JniJavaTest, TextSurvivesBothDirections) {
    REQUIRE_JAVA();
    // JNI's own modified UTF-8 writes a null as two bytes and an emoji as a surrogate pair, so
    // plain UTF-8 passed through it would not survive. The length 8 keeps the embedded null.
    const std::string texts[] = {
        "ふれあいハム選択ポップ",
        "🐹 emoji ✨ and 𠮷",
        std::string("with\0nul", 8),
        "",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(echoThroughJava(text), text);
    }
    // Java counts the emoji as two UTF-16 units, as it would for text typed on a phone.
    JNIEnv* env = engine::Jni::getEnv();
    jstring hamster = engine::Jni::newString(env, "🐹");
    EXPECT_EQ(env->GetStringLength(hamster), 2);
    env->DeleteLocalRef(hamster);
}

TEST(JniJavaTest, MissingClassesAndMethodsAreReportedWithoutAPendingException) {
    REQUIRE_JAVA();
    engine::JniMethodInfo info;
    EXPECT_FALSE(engine::Jni::getStaticMethodInfo(info, "no/such/Class", "m", "()V"));
    // The method exists, but with another signature. A failed lookup raises a Java exception,
    // which must be cleared before further JNI calls.
    EXPECT_FALSE(engine::Jni::getStaticMethodInfo(info, (kPackagePath + "/NativeBridge").c_str(),
                                                  "isTablet", "(I)Z"));
    EXPECT_FALSE(engine::Jni::getEnv()->ExceptionCheck());
    ASSERT_TRUE(engine::Jni::getStaticMethodInfo(info, (kPackagePath + "/NativeBridge").c_str(),
                                                 "isTablet", "()Z"));
    info.env->DeleteLocalRef(info.classID);
}

TEST(JniJavaTest, OtherThreadsAreAttachedAndDetached) {
    REQUIRE_JAVA();
    std::string seen;
    // A JNIEnv belongs to one thread, so the worker needs its own.
    std::thread worker([&seen] { seen = echoThroughJava("from a worker 🐹"); });
    worker.join();
    EXPECT_EQ(seen, "from a worker 🐹");
}

}  // namespace
