/*
 * Starts the VM, registers the native methods and then asks a desktop-only Java class for its
 * results once per frame. The steps in start build on each other: classes can be looked up only in
 * a running VM, and the native methods are registered before the first poll that could call them.
 * configureDesktop records in g_desktopSide whether that class was found, and the poll does
 * nothing while the flag is false.
 */
#include "game/platform/JavaPlatform.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/platform/Jni.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "game/platform/JavaArguments.h"
#include "game/platform/JavaCall.h"
#include "game/platform/NativeEntries.h"
#include "game/platform/PlatformConstants.h"

namespace {

// Before every other update, so observers see results as early in the frame as possible.
constexpr int kPollingPriority = INT_MIN;

bool g_desktopSide = false;

// The scheduler's key for the polling; never part of a scene, and kept to the very end.
engine::Node* pollingTarget() {
    // Created once, so each call returns the same key. A new node per call would make
    // isUpdateScheduled miss the existing entry and add a second poll.
    static engine::Node* target = engine::Node::create().detach();
    return target;
}

}  // namespace

bool JavaPlatform::start(const Settings& settings) {
    // With a VM already running, enabled and both VM paths in settings are ignored; the save
    // directory and failure flag still take effect.
    if (!engine::Jni::isRunning()) {
        engine::Jni::Options options;
        options.enabled = settings.enabled;
        options.libjvmPath = settings.libjvmPath;
        options.classPath = settings.classPath;
        engine::Jni::setOptions(options);
        if (!engine::Jni::start()) {
            return false;
        }
    }
    // Failure here is only logged: start still returns true, so its result speaks for the VM, not
    // for the classes.
    if (!NativeEntries::registerAll()) {
        engine::log("JavaPlatform: the Java classes are not on the class path %s",
                    settings.classPath.c_str());
    }
    configureDesktop(settings.saveDirectory, settings.failing);
    schedulePolling();
    return true;
}

bool JavaPlatform::isRunning() { return engine::Jni::isRunning(); }

bool JavaPlatform::hasDesktopSide() { return g_desktopSide; }

void JavaPlatform::configureDesktop(const std::string& saveDirectory, bool failing) {
    engine::JniMethodInfo info;
    g_desktopSide = engine::Jni::getStaticMethodInfo(
        info, PlatformConstants::DESKTOP_PLATFORM_CLASS, "configure", "(Ljava/lang/String;Z)V");
    if (!g_desktopSide) {
        return;
    }
    {
        // JNI does not check the values against the signature, so they must stay in its order: the
        // string, then the boolean.
        JavaArguments arguments(info.env);
        const jvalue values[] = {arguments.add(saveDirectory), arguments.add(failing)};
        info.env->CallStaticVoidMethodA(info.classID, info.methodID, values);
    }
    // An exception thrown by configure stays pending until cleared and would disturb later JNI
    // calls. g_desktopSide remains true in that case.
    engine::Jni::clearException(info.env, "configure");
    info.env->DeleteLocalRef(info.classID);
}

void JavaPlatform::deliverPendingResults() {
    // A phone delivers on the rendering thread by itself; only the stand-in needs asking.
    if (g_desktopSide) {
        JavaCall::callVoid(PlatformConstants::DESKTOP_PLATFORM_CLASS, "deliverPendingResults",
                           "()V");
    }
}

void JavaPlatform::schedulePolling() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Makes repeated calls harmless, yet lets a scheduler that has lost the entry get it back.
    if (!scheduler->isUpdateScheduled(pollingTarget())) {
        scheduler->scheduleUpdate([](float) { deliverPendingResults(); }, pollingTarget(),
                                  kPollingPriority, false);
    }
}
