// The level map: nine cards, one centred at a time, paged by next and back with a narration of
// each level; locks on the levels the chosen bride has not opened; an advert on every entry.
#pragma once

#include "shell/screen.h"

#include <array>

namespace game {

class Level_Screen : public Screen {
public:
    static constexpr const char* kName = "Level_Screen";
    Level_Screen();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<Level_Screen>(); }

    int currentPage() const { return page; }
    eng::Sprite* card(int level) const { return levelCards[level - 1]; }
    eng::Sprite* lock(int level) const { return levelLocks[level - 2]; }

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;
    void keyReleased(eng::KeyCode key) override;
    void nextPage();
    void previousPage();
    void T_P();
    void T_R();
    void Home_Method();
    void Level_Method(int level);
    void glide(eng::Node* node, eng::Vec2 to);
    bool isOpen(int level) const;

    int narrationNumber = 0;
    eng::Sprite* background = nullptr;
    eng::Sprite* backIcon = nullptr;
    eng::Sprite* nextIcon = nullptr;
    eng::Sprite* homeIcon = nullptr;
    eng::Sprite* levelsPanel = nullptr;
    std::array<eng::Sprite*, 9> levelCards{};
    std::array<eng::Sprite*, 8> levelLocks{};
    int page = 0;
};

} // namespace game
