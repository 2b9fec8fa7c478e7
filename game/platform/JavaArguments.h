#pragma once

#include <jni.h>

#include <string>
#include <vector>

// Arguments of one Java call as jvalues. Texts become new Java strings (through UTF-16, so
// nothing is damaged) whose local references are deleted when the arguments go.
class JavaArguments {
public:
    explicit JavaArguments(JNIEnv* env) : env_(env) {}
    ~JavaArguments();
    JavaArguments(const JavaArguments&) = delete;
    JavaArguments& operator=(const JavaArguments&) = delete;

    jvalue add(bool value);
    jvalue add(int value);
    jvalue add(float value);
    jvalue add(const std::string& value);
    jvalue add(const char* value);

private:
    JNIEnv* env_;
    std::vector<jobject> locals_;
};
