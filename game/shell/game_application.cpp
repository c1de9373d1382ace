/*
 * Wires the engine's background and foreground callbacks to this object and runs the launch
 * sequence. MUSIC decides whether sound is started, paused and resumed; the animation stops and
 * starts regardless.
 */
#include "shell/game_application.h"

#include "audio/audio.h"
#include "core/engine.h"
#include "scene/director.h"
#include "shell/progress.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"

namespace game {

GameApplication::GameApplication(eng::Engine& engine) : engine_(engine) {
    // The engine made its window (if it had none) with the context attributes above.
    engine_.onBackground = [this] { applicationDidEnterBackground(); };
    // Both callbacks capture this, so the object must stay at its address for as long as the
    // engine may call them.
    engine_.onForeground = [this] { applicationWillEnterForeground(); };
}

bool GameApplication::applicationDidFinishLaunching() {
    engine_.setDisplayStats(false);
    engine_.setFrameInterval(1.0f / 60);
    // Read before the first screen is built, so the unlock table is already filled when any screen
    // uses it.
    loadProgress(engine_.store());
    if (MUSIC == 1) engine_.audio().playMusic("BG2.mp3", true);
    engine_.director().runWithScene(makeScene(SceneId::TitleScreen));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine_.stopAnimation();
    if (MUSIC == 1) {
        engine_.audio().pauseMusic();
        engine_.audio().pauseAllEffects();
    }
}

void GameApplication::applicationWillEnterForeground() {
    engine_.startAnimation();
    if (MUSIC == 1) {
        engine_.audio().resumeMusic();
        engine_.audio().resumeAllEffects();
    }
}

} // namespace game
