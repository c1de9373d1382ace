// Finds a static Java method by class path, name and signature, for the thread that asks.
// On failure every pending Java exception is cleared, so the caller can simply skip the call.
// A thread the VM does not know is attached only for the length of one call (JniThread) and then
// detached, so native threads never linger as Java threads and the VM can always be shut down.
#pragma once

#include <jni.h>

namespace eng {

// The calling thread's JNIEnv while this lives. A thread that was attached already (the VM's own,
// the app's GL thread) is left attached; one attached here is detached when this ends.
class JniThread {
public:
    explicit JniThread(JavaVM* vm);
    ~JniThread();
    JniThread(const JniThread&) = delete;
    JniThread& operator=(const JniThread&) = delete;
    JNIEnv* env() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
};

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // a local reference: the caller deletes it after the call
    jmethodID methodID = nullptr;
};

bool getStaticMethodInfo(JNIEnv* env, JniMethodInfo& info, const char* classPath, const char* method,
                         const char* signature);

} // namespace eng
