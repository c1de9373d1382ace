/*
 * Keeps the single activity pointer without owning it; setting null turns calls off.
 */
#include "shell/java_activity.h"

namespace game {

namespace {
JavaActivity* g_activity = nullptr;
}

void setJavaActivity(JavaActivity* activity) { g_activity = activity; }
JavaActivity* javaActivity() { return g_activity; }

} // namespace game
