/*
 * Obtains a JNIEnv for the calling thread from the VM, and turns names into a JniMethodInfo whose
 * three fields are either all set or all null.
 */
#include "platform/jni_lookup.h"

#include "core/log.h"

namespace eng {

JniThread::JniThread(JavaVM* vm) : vm_(vm) {
    if (!vm_) return;
    const jint got = vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
    if (got == JNI_OK) return;
    env_ = nullptr;
    // Only a detached thread is worth attaching: after another GetEnv error, such as an
    // unsupported version, env_ stays null.
    if (got != JNI_EDETACHED || vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) != JNI_OK) {
        env_ = nullptr;
        ENG_LOGE("jni", "cannot attach the thread to the Java VM");
        return;
    }
    attachedHere_ = true;
}

JniThread::~JniThread() {
    if (attachedHere_) vm_->DetachCurrentThread();
}

bool getStaticMethodInfo(JNIEnv* env, JniMethodInfo& info, const char* classPath, const char* method,
                         const char* signature) {
    info = {};
    if (!env) return false;
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        // FindClass leaves its exception pending, and most JNI calls may not be made until it is
        // cleared.
        env->ExceptionClear();
        ENG_LOGW("jni", "no Java class %s", classPath);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    if (!id) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        ENG_LOGW("jni", "no static method %s%s in %s: skipped", method, signature, classPath);
        return false;
    }
    info = {env, cls, id};
    return true;
}

} // namespace eng
