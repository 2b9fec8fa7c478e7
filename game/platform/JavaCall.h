#pragma once

#include <array>
#include <string>

#include "engine/platform/Jni.h"
#include "game/platform/JavaArguments.h"

// Calls of static Java methods for the bridge wrappers. A method that cannot be found (no
// VM, no class, no such method) is skipped and the given fallback returned; a Java exception
// is cleared and logged, and the fallback returned as well.
class JavaCall {
public:
    template <typename... Args>
    static void callVoid(const char* className, const char* method, const char* signature,
                         const Args&... args) {
        engine::JniMethodInfo info;
        if (!engine::Jni::getStaticMethodInfo(info, className, method, signature)) {
            return;
        }
        {
            JavaArguments arguments(info.env);
            std::array<jvalue, sizeof...(Args)> values{arguments.add(args)...};
            info.env->CallStaticVoidMethodA(info.classID, info.methodID, values.data());
        }
        finish(info, method);
    }

    template <typename... Args>
    static bool callBool(bool fallback, const char* className, const char* method,
                         const char* signature, const Args&... args) {
        engine::JniMethodInfo info;
        if (!engine::Jni::getStaticMethodInfo(info, className, method, signature)) {
            return fallback;
        }
        jboolean result = JNI_FALSE;
        {
            JavaArguments arguments(info.env);
            std::array<jvalue, sizeof...(Args)> values{arguments.add(args)...};
            result = info.env->CallStaticBooleanMethodA(info.classID, info.methodID, values.data());
        }
        return finish(info, method) ? result == JNI_TRUE : fallback;
    }

    template <typename... Args>
    static int callInt(int fallback, const char* className, const char* method,
                       const char* signature, const Args&... args) {
        engine::JniMethodInfo info;
        if (!engine::Jni::getStaticMethodInfo(info, className, method, signature)) {
            return fallback;
        }
        jint result = 0;
        {
            JavaArguments arguments(info.env);
            std::array<jvalue, sizeof...(Args)> values{arguments.add(args)...};
            result = info.env->CallStaticIntMethodA(info.classID, info.methodID, values.data());
        }
        return finish(info, method) ? static_cast<int>(result) : fallback;
    }

    // The result copied into a native UTF-8 string; empty when the call could not be made.
    template <typename... Args>
    static std::string callString(const char* className, const char* method, const char* signature,
                                  const Args&... args) {
        engine::JniMethodInfo info;
        if (!engine::Jni::getStaticMethodInfo(info, className, method, signature)) {
            return std::string();
        }
        jobject result = nullptr;
        {
            JavaArguments arguments(info.env);
            std::array<jvalue, sizeof...(Args)> values{arguments.add(args)...};
            result = info.env->CallStaticObjectMethodA(info.classID, info.methodID, values.data());
        }
        std::string text;
        if (finish(info, method) && result) {
            text = engine::Jni::toStdString(info.env, static_cast<jstring>(result));
        }
        if (result) {
            info.env->DeleteLocalRef(result);
        }
        return text;
    }

    JavaCall() = delete;

private:
    // Clears what the call left behind; whether it returned normally.
    static bool finish(engine::JniMethodInfo& info, const char* method);
};
