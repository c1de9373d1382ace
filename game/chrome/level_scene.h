// The base of the ten level scenes: a screen with the level chrome. A level builds its own nodes,
// then attaches its chrome; its touch-began starts with chrome->foldOnTouch().
#pragma once

#include "chrome/level_chrome.h"
#include "shell/screen.h"

#include <memory>

namespace game {

class LevelScene : public Screen {
protected:
    void attachChrome(SceneId scene) { chrome = std::make_unique<LevelChrome>(*this, chromeRow(scene), DesignScale); }
    void keyReleased(eng::KeyCode key) override { chrome->backKey(key); }
    std::unique_ptr<LevelChrome> chrome;
};

} // namespace game
