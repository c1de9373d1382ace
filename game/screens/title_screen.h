// The first screen, and where every home button leads: the couple on a starry backdrop, the title
// dropping in, a welcome voice every 20 s, play (to the character screen) and more games.
#pragma once

#include "shell/screen.h"

namespace game {

class TitleScreen : public Screen {
public:
    static constexpr const char* kName = "TitleScreen";
    TitleScreen();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<TitleScreen>(); }

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;
    void keyReleased(eng::KeyCode key) override;
    void Title_Sound_1();
    void Title_Sound_2();

    eng::Sprite* backgroundSprite = nullptr;
    eng::Node* backStars = nullptr;
    eng::Sprite* groomSprite = nullptr;
    eng::Sprite* brideSprite = nullptr;
    eng::Sprite* titleLogo = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* moreButton = nullptr;
};

} // namespace game
