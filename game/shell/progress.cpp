#include "shell/progress.h"

#include "core/engine.h"
#include "core/log.h"
#include "core/store.h"
#include "shell/shared_state.h"

namespace game {

std::string unlockKey(int bride, int level) {
    return "CHAR_" + std::to_string(bride) + "_UNLOCK_LVL_" + std::to_string(level) + "_KEY";
}

void loadProgress(eng::Store& store) {
    ONE_TIME_LOAD = store.getInt(kOneTimeLoadKey);
    if (ONE_TIME_LOAD == 0) {
        // One save for all 28 keys: a launch killed while seeding leaves no marker, so the next
        // launch seeds again, never a marker with part of the table. A key already there (a
        // damaged file that lost only its marker) keeps its value.
        for (int b = 1; b <= kBrides; ++b)
            for (int m = 1; m <= kLevels; ++m)
                if (!store.values().contains(unlockKey(b, m))) store.setInt(unlockKey(b, m), CHAR_UNLOCK_LVL(b, m));
        ONE_TIME_LOAD = 1;
        store.setInt(kOneTimeLoadKey, ONE_TIME_LOAD);
        store.flush();
    }
    for (int b = 1; b <= kBrides; ++b)
        for (int m = 1; m <= kLevels; ++m) CHAR_UNLOCK_LVL(b, m) = store.getInt(unlockKey(b, m));
}

void UnlockNextLevel(int level) {
    if (SELECTED_CHAR < 1 || SELECTED_CHAR > kBrides || level < 1 || level > kLevels) {
        ENG_LOGW("progress", "no unlock for bride %d, level %d", SELECTED_CHAR, level);
        return;
    }
    CHAR_UNLOCK_LVL(SELECTED_CHAR, level) = 1;
    eng::Store& store = eng::Engine::get().store();
    store.setInt(unlockKey(SELECTED_CHAR, level), CHAR_UNLOCK_LVL(SELECTED_CHAR, level));
    store.flush();
}

} // namespace game
