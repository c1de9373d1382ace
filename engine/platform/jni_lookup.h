// Finds a static Java method by class path, name and signature, for the thread that asks.
// On failure every pending Java exception is cleared, so the caller can simply skip the call.
#pragma once

#include <jni.h>

namespace eng {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // a local reference: the caller deletes it after the call
    jmethodID methodID = nullptr;
};

bool getStaticMethodInfo(JavaVM* vm, JniMethodInfo& info, const char* classPath, const char* method,
                         const char* signature);

} // namespace eng
