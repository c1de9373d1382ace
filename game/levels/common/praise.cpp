/*
 * Draws a number and plays the table row that matches it, or nothing.
 */
#include "levels/common/praise.h"

#include "audio/audio.h"
#include "core/engine.h"
#include "core/random.h"

namespace game {

void Vocal_Sound() {
    // Remainder 4 gives n = 5, "excellent.mp3"; remainder 1 gives n = 2, which has no row.
    const int n = 1 + static_cast<int>(eng::random32() % kPraiseDraw);
    for (const Praise& p : kPraiseLines)
        if (p.n == n) eng::Engine::get().audio().playEffect(p.file, false, 1.0f, 0.0f, 1.0f);
}

} // namespace game
