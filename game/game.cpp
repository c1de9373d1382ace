#include "game.h"

#include "core/engine.h"
#include "core/log.h"
#include "scene/director.h"
#include "scene/registry.h"

namespace game {

void registerScenes() {}

int start(eng::Engine& engine) {
    // Until the title screen exists, open the first registered scene.
    auto names = eng::registeredScenes();
    if (names.empty()) {
        ENG_LOGE("game", "no screens are registered");
        return 1;
    }
    engine.director().runWithScene(eng::makeScene(names.front()));
    return engine.runLoop();
}

} // namespace game
