/*
 * Packs native values into the jvalue form that JNI calls take, keeping the strings it creates
 * until destruction. The object must therefore outlive the Java call.
 */
#include "game/platform/JavaArguments.h"

#include "engine/platform/Jni.h"

JavaArguments::~JavaArguments() {
    for (jobject local : locals_) {
        // A string that could not be created is stored as null and has nothing to release.
        if (local) {
            env_->DeleteLocalRef(local);
        }
    }
}

jvalue JavaArguments::add(bool value) {
    jvalue result{};
    result.z = value ? JNI_TRUE : JNI_FALSE;
    return result;
}

jvalue JavaArguments::add(int value) {
    jvalue result{};
    result.i = value;
    return result;
}

jvalue JavaArguments::add(float value) {
    jvalue result{};
    result.f = value;
    return result;
}

jvalue JavaArguments::add(const std::string& value) {
    jvalue result{};
    result.l = engine::Jni::newString(env_, value);
    locals_.push_back(result.l);
    return result;
}

// A null pointer is sent as an empty string.
jvalue JavaArguments::add(const char* value) { return add(std::string(value ? value : "")); }
