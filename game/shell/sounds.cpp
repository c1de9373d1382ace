/*
 * Plays effects and voice-overs once each, at normal pitch, through the engine's audio.
 */
#include "shell/sounds.h"

#include "audio/audio.h"
#include "core/engine.h"
#include "shell/shared_state.h"

namespace game {

uint32_t playSound(const std::string& file) {
    if (MUSIC != 1) return 0;
    return eng::Engine::get().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void playVoice(const std::string& file, bool stopPrevious) {
    if (MUSIC != 1) return;
    // Must come before the next line, which overwrites the only id kept.
    if (stopPrevious) stopVoice();
    VocalSound = eng::Engine::get().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void stopVoice() { eng::Engine::get().audio().stopEffect(VocalSound); }

} // namespace game
