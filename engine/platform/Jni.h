#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// A static Java method found by class, name and signature, with the JNI environment of the
// calling thread. The class is a local reference the caller deletes.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The Java side in this process. libjvm is loaded at run time, so the program runs on
// machines without Java: every lookup then fails and callers take their fallbacks.
class Jni {
public:
    struct Options {
        bool enabled = true;
        // libjvm.so to load; empty tries $JAVA_HOME, then the Debian JDK folders.
        std::string libjvmPath;
        std::string classPath;
        // Further VM options, for example "-Dname=value" system properties.
        std::vector<std::string> vmOptions;
    };

    // --- Starting ----------------------------------------------------------------------------
    // Takes effect at the next start(); a VM that runs keeps the options it started with.
    static void setOptions(const Options& options);
    static Options getOptions();
    // Loads libjvm and starts the VM, or adopts one the process already has. Only one VM
    // can ever be made in a process: after a failed start later calls fail at once.
    static bool start();
    static bool isRunning();
    static JavaVM* getJavaVM();
    // The libjvm.so start() would load, or the empty string when none is found.
    static std::string findLibjvm(const std::string& configured);

    // --- Calling -----------------------------------------------------------------------------
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();
    // False, with no Java exception left pending, when the class or method does not exist.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature);
    static bool registerNatives(const char* className, const JNINativeMethod* methods, int count);
    // Clears a pending Java exception; logs it with `where` unless that is null.
    static bool clearException(JNIEnv* env, const char* where);

    // --- Text --------------------------------------------------------------------------------
    // Both go through UTF-16, so emoji and NUL survive (modified UTF-8 would damage them).
    static jstring newString(JNIEnv* env, const std::string& text);
    static std::string toStdString(JNIEnv* env, jstring text);

    Jni() = delete;
};

}  // namespace engine
