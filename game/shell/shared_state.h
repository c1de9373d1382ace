// The process-wide state every screen shares: the sound switch, the chosen bride, the unlock table and
// the looks of bride and groom. Nothing here is saved except the unlock table and the first-run marker
// (see progress.h); every launch starts from the values below.
#pragma once

#include <cstdint>

namespace game {

// Sound switch: 1 on, 0 off. Every sound but the dress-up praise starts only when it is 1.
inline int MUSIC = 1;
// The bride chosen on the character screen, 1 to 3.
inline int SELECTED_CHAR = 1;
// First-run marker, mirrored in "ONE_TIME_LOAD_KEY".
inline int ONE_TIME_LOAD = 0;
// The effect id of the last voice-over started; every screen stops it when it is built.
inline uint32_t VocalSound = 0;

constexpr int kBrides = 3;
constexpr int kLevels = 9;

// The unlock table CHAR_b_UNLOCK_LVL_m (1 open, 0 locked), bride b 1..3, level m 1..9.
inline int unlockTable[kBrides][kLevels] = {{1}, {1}, {1}};
inline int& CHAR_UNLOCK_LVL(int bride, int level) { return unlockTable[bride - 1][level - 1]; }

// The bride's look: 1-based variant numbers of numbered picture families, 0 = not chosen yet.
inline int BRIDGE_LIPS = 1, BRIDGE_EYES = 1, BRIDGE_EYEBROW = 1, BRIDGE_EYELASH = 5, BRIDGE_EYESHADOW = 0,
           BRIDGE_BLUZER = 0, BRIDGE_HAIR = 1, BRIDGE_EARINGS = 1, BRIDGE_NECKLACE = 1, BRIDGE_BINDI = 1,
           BRIDGE_NATHADI = 1, BRIDGE_TIKO = 1, BRIDGE_ODHANI = 1, BRIDGE_BAJU = 0, BRIDGE_BANGLE = 0;

// The groom's look.
inline int BOY_BRIDGE_DRESS = 1, BOY_BRIDGE_SAFO = 0, BOY_BRIDGE_NECKLACE = 0, BOY_BRIDGE_SHOES = 0;

// Hue angles in radians (0 leaves the colours as drawn).
inline float hatFlagColor = 0, TiaraFlagColor = 0, DrawmaskGlagColor = 0, bracelateColorFlag = 0,
             HairFlagcolor = 0, DressFlagcolor = 0, MuflurColorFlag = 0, ShoesColorFlag = 0, B_Safa_Flag = 0,
             B_Dress_Flag = 0, B_Shoes_Flag = 0;

// Puts every shared variable back to its launch value (tests run many launches in one process).
void resetToLaunchValues();

} // namespace game
