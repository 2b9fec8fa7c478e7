/*
 * Calls the static Java method that opens a page, working with JNI directly and logging the step
 * that fails. It gets an environment for the current thread, looks up the class and then the
 * method, and makes the call with the address as a Java string. Local references are released on
 * the way out, since a native thread may not return to Java for a long time.
 */
#include "game/platform/BrowserLauncher.h"

#include "engine/base/Log.h"
#include "engine/platform/Jni.h"
#include "game/platform/PlatformConstants.h"
#include "game/util/StringUtil.h"

namespace {

constexpr const char* kMethodName = "launchUrl";
constexpr const char* kSignature = "(Ljava/lang/String;)V";

// Android's debug priority and this tag, in the engine's log.
void logDebug(const std::string& message) { engine::log("D/BrowserLauncher: %s", message.c_str()); }

JNIEnv* environment() {
    JavaVM* vm = engine::Jni::getJavaVM();
    JNIEnv* env = nullptr;
    // GetEnv succeeds just for a thread already attached to the VM; otherwise the engine's getEnv
    // is tried below, provided there is a VM.
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) {
        return env;
    }
    logDebug("Failed to get the environment using GetEnv()");
    env = vm ? engine::Jni::getEnv() : nullptr;
    if (!env) {
        logDebug("Failed to get the environment using AttachCurrentThread()");
    }
    return env;
}

}  // namespace

void BrowserLauncher::launchUrl(const std::string& url) {
    JNIEnv* env = environment();
    if (!env) {
        return;
    }
    jclass classID = env->FindClass(PlatformConstants::NATIVE_BRIDGE_CLASS);
    if (!classID) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        engine::Jni::clearException(env, nullptr);
        logDebug(
            formatString("Failed to find class of %s", PlatformConstants::NATIVE_BRIDGE_CLASS));
        return;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, kMethodName, kSignature);
    if (!methodID) {
        engine::Jni::clearException(env, nullptr);
        logDebug(formatString("Failed to find static method id of %s", kMethodName));
        env->DeleteLocalRef(classID);
        return;
    }
    jstring text = engine::Jni::newString(env, url);
    env->CallStaticVoidMethod(classID, methodID, text);
    // Clears an exception thrown by the Java method, so it does not surface in a later, unrelated
    // JNI call.
    engine::Jni::clearException(env, kMethodName);
    if (text) {
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(classID);
}
