// The JNI side of the bridge: every call looks the method up afresh, calls it, clears and logs a Java
// exception it threw, and releases the class reference. Any thread may call: one the VM does not
// know is attached for the call and detached after it.
#pragma once

#include "shell/java_activity.h"

#include <jni.h>

#include <string>

namespace game {

// The activity class of the app's Java part.
inline constexpr const char* kActivityClassPath = "org/marigold/wedding/AppActivity";

class JniActivity : public JavaActivity {
public:
    explicit JniActivity(JavaVM* vm, std::string classPath = kActivityClassPath)
        : vm_(vm), classPath_(std::move(classPath)) {}
    void callStatic(const char* method, const char* signature, const bool* arg) override;

private:
    JavaVM* vm_;
    std::string classPath_;
};

} // namespace game
