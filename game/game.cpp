#include "game.h"

#include "core/engine.h"
#include "scene/registry.h"
#include "screens/title_screen.h"
#include "shell/game_application.h"

namespace game {

void registerScenes() {
    eng::registerScene(TitleScreen::kName, &TitleScreen::createScene);
}

int start(eng::Engine& engine) {
    GameApplication app(engine);
    if (!app.applicationDidFinishLaunching()) return 1;
    return engine.runLoop();
}

} // namespace game
