/*
 * Loads the Java VM library at run time, keeps one VM for the process and gives each calling
 * thread its JNIEnv. Options must be set before start(), which finds the library, then adopts a VM
 * already running in the process or creates one. Until that succeeds getEnv() returns null, and
 * the method lookup and native registration return false. The mutex guards the shared options and
 * VM pointer and is held for the whole of start(), so other threads asking for the VM wait for it.
 * Failed lookups clear the Java exception they caused, since most JNI calls are not allowed while
 * one is pending.
 */
#include "engine/platform/Jni.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/Utf16.h"

namespace engine {
namespace {

using CreateJavaVMFunction = jint (*)(JavaVM**, void**, void*);
using GetCreatedJavaVMsFunction = jint (*)(JavaVM**, jsize, jsize*);

constexpr const char* kLibjvmInHome = "/lib/server/libjvm.so";
constexpr const char* kDebianJvmFolder = "/usr/lib/jvm";
// The JDK the project's setup installs comes first, then whatever else is there.
constexpr const char* kPreferredJdkPrefix = "java-17-openjdk";

// Small and quiet: the Java side only records calls and simulates answers. -Xrs leaves the
// game's own signals (Ctrl-C, SIGTERM) to the game.
const char* const kDefaultVmOptions[] = {
    "-Xrs", "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData",
};

std::mutex g_mutex;
Jni::Options g_options;
JavaVM* g_vm = nullptr;
bool g_startTried = false;

bool isFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Lists paths to try without checking that they exist; findLibjvm() does that.
std::vector<std::string> debianLibjvmCandidates() {
    std::vector<std::string> homes;
    std::error_code error;
    // With the error code given, a folder that is not there yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(kDebianJvmFolder, error)) {
        homes.push_back(entry.path().string());
    }
    // Directory order is unspecified, so sorting makes the choice repeatable. Folders for Java 11,
    // 17 and 21 named in the same style come out as 17, 11, 21.
    std::sort(homes.begin(), homes.end(), [](const std::string& a, const std::string& b) {
        const bool aPreferred = a.find(kPreferredJdkPrefix) != std::string::npos;
        const bool bPreferred = b.find(kPreferredJdkPrefix) != std::string::npos;
        return aPreferred != bPreferred ? aPreferred : a < b;
    });
    // The default-java entry goes ahead of the sorted folders, the preferred JDK included.
    std::vector<std::string> candidates{std::string(kDebianJvmFolder) + "/default-java" +
                                        kLibjvmInHome};
    for (const std::string& home : homes) {
        candidates.push_back(home + kLibjvmInHome);
    }
    return candidates;
}

// Detaches a thread this helper attached when the thread ends; the VM must not outlive
// the record of a thread it thinks is still there.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
// Its vm stays null on threads that getEnv() did not attach, so those are not detached here.
thread_local AttachedThread t_attached;

// A process can hold only one VM, so creating a second would fail. An adopted VM keeps the options
// it was started with; ours do not apply.
JavaVM* adoptExistingVm(GetCreatedJavaVMsFunction getCreated) {
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (getCreated && getCreated(&vm, 1, &count) == JNI_OK && count > 0) {
        return vm;
    }
    return nullptr;
}

JavaVM* createVm(CreateJavaVMFunction create, const Jni::Options& options) {
    std::vector<std::string> texts;
    if (!options.classPath.empty()) {
        texts.push_back("-Djava.class.path=" + options.classPath);
    }
    texts.insert(texts.end(), std::begin(kDefaultVmOptions), std::end(kDefaultVmOptions));
    // The configured options follow the defaults because the VM lets the later of two equal
    // settings win: "-Xmx128m" here replaces the 64 MB limit.
    texts.insert(texts.end(), options.vmOptions.begin(), options.vmOptions.end());
    // Filled only once `texts` is complete: the options point into its strings, and growing the
    // vector could move them. `texts` must also live until the VM has been created.
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        vmOptions[i].optionString = const_cast<char*>(texts[i].c_str());
        vmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(vmOptions.size());
    arguments.options = vmOptions.data();
    // Lets the VM skip -X options it does not know instead of refusing to start.
    arguments.ignoreUnrecognized = JNI_TRUE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // The VM attaches the creating thread by itself. The environment returned here is not kept,
    // because getEnv() asks for it again.
    const jint result = create(&vm, reinterpret_cast<void**>(&env), &arguments);
    if (result != JNI_OK) {
        log("Jni: the Java VM did not start (error %d); platform calls take their fallbacks",
            static_cast<int>(result));
        return nullptr;
    }
    return vm;
}

}  // namespace

// Options set after the VM has started do not change it.
void Jni::setOptions(const Options& options) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_options = options;
}

Jni::Options Jni::getOptions() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_options;
}

std::string Jni::findLibjvm(const std::string& configured) {
    // A configured path is final: if it is not a file, the result is empty, and neither JAVA_HOME
    // nor the system folders are tried.
    if (!configured.empty()) {
        return isFile(configured) ? configured : std::string();
    }
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
        const std::string path = std::string(home) + kLibjvmInHome;
        if (isFile(path)) {
            return path;
        }
    }
    for (const std::string& path : debianLibjvmCandidates()) {
        if (isFile(path)) {
            return path;
        }
    }
    return std::string();
}

bool Jni::start() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_vm) {
        return true;
    }
    // A failed attempt is not repeated. While disabled, the attempt is not marked as made, so
    // enabling the options later still allows a start.
    if (g_startTried || !g_options.enabled) {
        return false;
    }
    g_startTried = true;
    const std::string library = findLibjvm(g_options.libjvmPath);
    if (library.empty()) {
        log("Jni: no Java VM found (set JAVA_HOME or point the settings at libjvm.so); "
            "platform calls take their fallbacks");
        return false;
    }
    // Never closed: a VM cannot be unloaded.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        log("Jni: cannot load %s: %s", library.c_str(), dlerror());
        return false;
    }
    auto create = reinterpret_cast<CreateJavaVMFunction>(dlsym(handle, "JNI_CreateJavaVM"));
    auto getCreated =
        reinterpret_cast<GetCreatedJavaVMsFunction>(dlsym(handle, "JNI_GetCreatedJavaVMs"));
    // Only this function is required; adoptExistingVm() accepts a null getCreated.
    if (!create) {
        log("Jni: %s has no JNI_CreateJavaVM", library.c_str());
        return false;
    }
    g_vm = adoptExistingVm(getCreated);
    if (!g_vm) {
        g_vm = createVm(create, g_options);
    }
    // A running VM is what is expected; the programs that start it say so in their own words.
    return g_vm != nullptr;
}

bool Jni::isRunning() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_vm != nullptr;
}

JavaVM* Jni::getJavaVM() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_vm;
}

// The result is valid only on the calling thread and must not be handed to another. A thread
// unknown to the VM is attached on its first call and found by GetEnv on later ones.
JNIEnv* Jni::getEnv() {
    JavaVM* vm = getJavaVM();
    if (!vm) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) {
        return env;
    }
    // Only a detached thread is worth attaching; any other state, such as an unsupported version,
    // is a failure.
    if (state != JNI_EDETACHED ||
        vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("Jni: cannot attach this thread to the Java VM");
        return nullptr;
    }
    // Has the thread detached when it ends. Threads that were already attached returned above and
    // are not recorded.
    t_attached.vm = vm;
    return env;
}

// Class names use slashes, as in "java/lang/String". On success the caller owns the local
// reference in info.classID and should delete it, since a native thread that stays attached does
// not free it by itself. On failure `info` is left untouched.
bool Jni::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    JNIEnv* env = getEnv();
    if (!env) {
        return false;
    }
    jclass classID = env->FindClass(className);
    if (!classID) {
        // A null place clears the exception without logging; the caller learns of the failure from
        // the result.
        clearException(env, nullptr);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        clearException(env, nullptr);
        env->DeleteLocalRef(classID);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

bool Jni::registerNatives(const char* className, const JNINativeMethod* methods, int count) {
    JNIEnv* env = getEnv();
    if (!env) {
        return false;
    }
    jclass classID = env->FindClass(className);
    if (!classID) {
        clearException(env, "FindClass for RegisterNatives");
        return false;
    }
    const bool registered = env->RegisterNatives(classID, methods, count) == JNI_OK;
    if (!registered) {
        clearException(env, "RegisterNatives");
    }
    // Needed on both outcomes; the registration belongs to the class, not to this reference.
    env->DeleteLocalRef(classID);
    return registered;
}

// Returns whether an exception was pending, so it also serves as the check after a Java call. A
// null `where` skips the description and the log line.
bool Jni::clearException(JNIEnv* env, const char* where) {
    if (!env || !env->ExceptionCheck()) {
        return false;
    }
    jthrowable thrown = env->ExceptionOccurred();
    // Must come before the lookups below, which may not run with an exception pending; `thrown`
    // keeps the object reachable.
    env->ExceptionClear();
    if (where && thrown) {
        std::string text = "a Java exception";
        jclass throwableClass = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;")
                           : nullptr;
        if (toString) {
            auto description = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            if (!env->ExceptionCheck() && description) {
                text = toStdString(env, description);
            }
            // toString() may throw as well; that exception is dropped and the general text stays.
            env->ExceptionClear();
            env->DeleteLocalRef(description);
        }
        // Covers a failed class or method lookup, so nothing is left pending for the caller.
        env->ExceptionClear();
        if (throwableClass) {
            env->DeleteLocalRef(throwableClass);
        }
        log("Jni: %s in %s", text.c_str(), where);
    }
    if (thrown) {
        env->DeleteLocalRef(thrown);
    }
    return true;
}

// Goes through UTF-16 because JNI's own UTF-8 functions expect a modified form, which differs for
// the zero character and for those beyond U+FFFF. An emoji of 4 UTF-8 bytes counts as 2 units
// here. Returns null on failure; otherwise the caller owns the local reference.
jstring Jni::newString(JNIEnv* env, const std::string& text) {
    const std::u16string units = Utf16::fromUtf8(text);
    jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                    static_cast<jsize>(units.size()));
    if (!result) {
        clearException(env, "NewString");
    }
    return result;
}

std::string Jni::toStdString(JNIEnv* env, jstring text) {
    if (!env || !text) {
        return std::string();
    }
    // The length is needed because the units are not guaranteed to end with a zero.
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearException(env, "GetStringChars");
        return std::string();
    }
    std::string result =
        Utf16::toUtf8(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(length));
    // Each successful GetStringChars needs this release, and the units may not be used after it,
    // so the conversion comes first.
    env->ReleaseStringChars(text, units);
    return result;
}

}  // namespace engine
