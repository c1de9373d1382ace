// The saved progress: the first-run marker and the 27 unlock flags, each under its flag's name
// followed by "_KEY". Every write is flushed at once; the first run's 28 keys are one save.
#pragma once

#include <string>

namespace eng {
class Store;
}

namespace game {

inline constexpr const char* kOneTimeLoadKey = "ONE_TIME_LOAD_KEY";
// "CHAR_b_UNLOCK_LVL_m_KEY".
std::string unlockKey(int bride, int level);

// First run: seeds the 27 flags' start values (keeping any already saved) and the marker, all in
// one flush. Every run: reads the 27 keys back into the unlock table (a missing key reads 0).
void loadProgress(eng::Store& store);

// A completed level opens level m for the chosen bride: flag to 1, its key written and flushed.
// Any other SELECTED_CHAR than 1..3 writes nothing.
void UnlockNextLevel(int level);

} // namespace game
