// A script of a player's moves for the screenshot driver, one a line, in design units (y up):
//   tap X Y | drag X1 Y1 X2 Y2 [STEPS] | wait SECONDS | back      ('#' starts a comment)
// The moves are played on the fixed 1/60 s step through the same dispatch as real input.
#pragma once

#include <string>

namespace eng {
class Engine;
}

// Plays the script; returns false (and logs the line) on a line it cannot read.
bool playMoves(eng::Engine& engine, const std::string& scriptFile);
