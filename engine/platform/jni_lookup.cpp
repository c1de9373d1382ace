#include "platform/jni_lookup.h"

#include "core/log.h"

namespace eng {

bool getStaticMethodInfo(JavaVM* vm, JniMethodInfo& info, const char* classPath, const char* method,
                         const char* signature) {
    info = {};
    if (!vm) return false;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) {
            ENG_LOGE("jni", "cannot attach the thread to the Java VM");
            return false;
        }
    }
    jclass cls = env->FindClass(classPath);
    if (!cls) {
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
