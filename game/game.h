// The game's entry points for the host.
#pragma once

namespace eng {
class Engine;
}

namespace game {

// Registers every screen with the scene registry.
void registerScenes();
// Runs the game from its first screen until the window closes. Returns the exit code.
int start(eng::Engine& engine);

} // namespace game
