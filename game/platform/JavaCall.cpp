/*
 * Ends a Java call: clears its exception, then releases the class reference.
 */
#include "game/platform/JavaCall.h"

bool JavaCall::finish(engine::JniMethodInfo& info, const char* method) {
    const bool thrown = engine::Jni::clearException(info.env, method);
    info.env->DeleteLocalRef(info.classID);
    info.classID = nullptr;
    return !thrown;
}
