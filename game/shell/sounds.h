// Sound helpers that follow the game's rules: nothing starts while the sound switch is off, and
// voice-overs keep their id in VocalSound so the next screen can cut them off.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// An effect, once, only when MUSIC is 1. Returns its id (0 when nothing started).
uint32_t playSound(const std::string& file);
// A voice-over: stored in VocalSound; with stopPrevious the line before it is cut off first.
void playVoice(const std::string& file, bool stopPrevious);
// Cuts off the last voice-over, whatever the sound switch says.
void stopVoice();

} // namespace game
