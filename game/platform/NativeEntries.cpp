/*
 * Receives calls from Java and turns them into C++ calls. Result entries convert the JNI values
 * and pass them straight to MessageManager, so observers have run by the time the Java call
 * returns; the other two end the director or run a stored function. registerAll ties these
 * functions to their Java names and must succeed before Java can call them.
 */
#include "game/platform/NativeEntries.h"

#include <jni.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Jni.h"
#include "engine/scene/Director.h"
#include "game/platform/MessageManager.h"
#include "game/platform/PlatformConstants.h"

namespace {

void (*g_changeLodingScene)() = nullptr;

void JNICALL veltoEnd(JNIEnv*, jclass) { engine::Director::getInstance()->end(); }

// Reloads the cage through the loading screen once the tutorial is finished.
void JNICALL changeLodingSceneEntry(JNIEnv*, jclass) {
    if (g_changeLodingScene) {
        g_changeLodingScene();
    }
}

// The casts check no range: a number without an enumerator still reaches the observers, which have
// to compare for the values they know.
void JNICALL onAdResult(JNIEnv*, jclass, jint adType, jint eventType, jint requestCode) {
    MessageManager::getInstance()->notifyAdComplete(
        static_cast<_adType>(adType), static_cast<_adEventType>(eventType), requestCode);
}

void JNICALL onPurchase(JNIEnv* env, jclass, jstring productId, jint requestCode,
                        jboolean success) {
    // The text is copied first because the Java reference is deleted on the next line and must not
    // be used afterwards. Observers get the copy.
    const std::string copy = engine::Jni::toStdString(env, productId);
    env->DeleteLocalRef(productId);
    MessageManager::getInstance()->notifyPurchase(copy, requestCode, success == JNI_TRUE);
}

void JNICALL onRestoreFinish(JNIEnv*, jclass, jint requestCode) {
    MessageManager::getInstance()->notifyRestoreFinish(requestCode);
}

void JNICALL onPrepared(JNIEnv*, jclass, jint requestCode, jboolean success) {
    MessageManager::getInstance()->notifyIapPrepared(requestCode, success == JNI_TRUE);
}

void JNICALL onReviewResult(JNIEnv*, jclass, jint requestCode) {
    MessageManager::getInstance()->notifyReviewComplete(requestCode);
}

void JNICALL onSNSResult(JNIEnv*, jclass, jint service, jint requestCode) {
    MessageManager::getInstance()->notifySNSComplete(static_cast<_snsType>(service), requestCode);
}

// The function pointer becomes a void*, so the compiler can't compare it with the signature
// string. A mismatch, such as a missing jint, would show up only when Java makes the call.
template <typename Function>
JNINativeMethod entry(const char* name, const char* signature, Function function) {
    return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                           reinterpret_cast<void*>(function)};
}

}  // namespace

void NativeEntries::setChangeLodingScene(void (*reload)()) { g_changeLodingScene = reload; }

bool NativeEntries::registerAll() {
    // Signatures leave out the JNIEnv* and jclass that each function takes first: "(IZ)V" stands
    // for onPrepared's jint and jboolean. Change a name or parameter here, in the function and in
    // the Java declaration together.
    const JNINativeMethod methods[] = {
        entry("veltoEnd", "()V", veltoEnd),
        entry("changeLodingScene", "()V", changeLodingSceneEntry),
        entry("onAdResult", "(III)V", onAdResult),
        entry("onPurchase", "(Ljava/lang/String;IZ)V", onPurchase),
        entry("onRestoreFinish", "(I)V", onRestoreFinish),
        entry("onPrepared", "(IZ)V", onPrepared),
        entry("onReviewResult", "(I)V", onReviewResult),
        entry("onSNSResult", "(II)V", onSNSResult),
    };
    return engine::Jni::registerNatives(PlatformConstants::NATIVE_BRIDGE_CLASS, methods,
                                        static_cast<int>(sizeof(methods) / sizeof(methods[0])));
}
