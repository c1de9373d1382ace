// The pulsing button that appears when a level's goal is met, and the press that leaves through it.
#pragma once

#include "shell/screen.h"

namespace game {

// For ever: 0.2 s to 1.1 times the scale, 0.2 s to 0.9 times (the factors taken in double).
void NextPulse(eng::Node* button, Scale2 scale);
// Stops every move and pulse on the button, puts its scale back and gives the pressed feedback
// (a 0.9 pulse and "Click_1.mp3"). The caller then leaves the level.
void PressLevelCompleteButton(eng::Node* button, Scale2 scale);

} // namespace game
