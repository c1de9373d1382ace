#include "shell/jni_activity.h"

#include "core/log.h"
#include "platform/jni_lookup.h"

namespace game {

void JniActivity::callStatic(const char* method, const char* signature, const bool* arg) {
    const eng::JniThread thread(vm_); // attached for this call only, if it was not already
    eng::JniMethodInfo t;
    if (!eng::getStaticMethodInfo(thread.env(), t, classPath_.c_str(), method, signature)) return;
    if (arg) t.env->CallStaticVoidMethod(t.classID, t.methodID, static_cast<jboolean>(*arg ? JNI_TRUE : JNI_FALSE));
    else t.env->CallStaticVoidMethod(t.classID, t.methodID);
    // A throwing Java method must not leave its exception pending for the next JNI call.
    if (t.env->ExceptionCheck()) {
        t.env->ExceptionClear();
        ENG_LOGE("jni", "%s%s threw; cleared", method, signature);
    }
    t.env->DeleteLocalRef(t.classID);
}

} // namespace game
