/*
 * Writes the launch value of each shared variable back in memory and leaves saved progress alone.
 * The same values stand as initialisers in shared_state.h, so a change in one place needs the same
 * change in the other.
 */
#include "shell/shared_state.h"

namespace game {

void resetToLaunchValues() {
    MUSIC = 1, SELECTED_CHAR = 1, ONE_TIME_LOAD = 0, VocalSound = 0;
    // For each bride only level 1 starts open.
    for (int b = 1; b <= kBrides; ++b)
        for (int m = 1; m <= kLevels; ++m) CHAR_UNLOCK_LVL(b, m) = m == 1 ? 1 : 0;
    BRIDGE_LIPS = 1, BRIDGE_EYES = 1, BRIDGE_EYEBROW = 1, BRIDGE_EYELASH = 5, BRIDGE_EYESHADOW = 0;
    BRIDGE_BLUZER = 0, BRIDGE_HAIR = 1, BRIDGE_EARINGS = 1, BRIDGE_NECKLACE = 1, BRIDGE_BINDI = 1;
    BRIDGE_NATHADI = 1, BRIDGE_TIKO = 1, BRIDGE_ODHANI = 1, BRIDGE_BAJU = 0, BRIDGE_BANGLE = 0;
    BOY_BRIDGE_DRESS = 1, BOY_BRIDGE_SAFO = 0, BOY_BRIDGE_NECKLACE = 0, BOY_BRIDGE_SHOES = 0;
    hatFlagColor = TiaraFlagColor = DrawmaskGlagColor = bracelateColorFlag = 0;
    HairFlagcolor = DressFlagcolor = MuflurColorFlag = ShoesColorFlag = 0;
    B_Safa_Flag = B_Dress_Flag = B_Shoes_Flag = 0;
}

} // namespace game
