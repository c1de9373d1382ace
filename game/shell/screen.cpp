/*
 * Gives each screen its key listener, silences the previous voice and works out the design scale.
 * Touches start only when the derived constructor calls listenForTouches, once its sprites exist.
 */
#include "shell/screen.h"

#include "core/engine.h"
#include "shell/sounds.h"

namespace game {

Screen::Screen() {
    eng::Engine& e = eng::Engine::get();
    e.input().addKeyListener(this, {[this](eng::KeyCode k) { keyReleased(k); }});
    stopVoice();
    visibleSize = e.visibleSize();
    // The axes scale separately: a 1080 by 1920 view gives 1.40625 and 1.875, so pictures stretch
    // to fill it.
    DesignScale = {visibleSize.width / 768.0f, visibleSize.height / 1024.0f};
}

void Screen::listenForTouches() {
    eng::TouchListener l;
    l.onBegan = [this](eng::Touch& t) {
        touchBegan(t);
        return true;
    };
    l.onMoved = [this](eng::Touch& t) { touchMoved(t); };
    l.onEnded = [this](eng::Touch& t) { touchEnded(t); };
    eng::Engine::get().input().addTouchListener(this, std::move(l));
}

eng::Sprite* Screen::addSprite(const std::string& file, eng::Vec2 designPoint, int z) {
    return place(std::make_unique<eng::Sprite>(file), designPoint, z);
}

void Screen::pauseOwnInput() { eng::Engine::get().input().pauseNode(this); }
void Screen::resumeOwnInput() { eng::Engine::get().input().resumeNode(this); }

} // namespace game
