// The application: brings the game up once per process and follows the background and foreground
// notifications. Launching seeds the saved progress on the very first run, reads it back on every
// run, starts the music and shows the title screen.
#pragma once

#include <array>

namespace eng {
class Engine;
}

namespace game {

class GameApplication {
public:
    // Red, green, blue, alpha, depth, stencil bits of the GL context.
    static constexpr std::array<int, 6> kGLContextAttrs{8, 8, 8, 8, 24, 8};

    explicit GameApplication(eng::Engine& engine);
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    eng::Engine& engine_;
};

} // namespace game
