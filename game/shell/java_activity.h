// The app's Java part as the game sees it: static methods called by name and signature, with an
// optional boolean argument and no answer. On a phone this is the JNI activity; on the desktop the
// host stands in for it.
#pragma once

namespace game {

class JavaActivity {
public:
    virtual ~JavaActivity() = default;
    // Calls the static void method, or does nothing if the activity lacks it.
    virtual void callStatic(const char* method, const char* signature, const bool* arg) = 0;
};

// The activity the bridge calls; null means calls are skipped (logged).
void setJavaActivity(JavaActivity* activity);
JavaActivity* javaActivity();

} // namespace game
