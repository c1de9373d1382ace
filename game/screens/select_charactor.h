// The character screen: three brides on a three-slot carousel. Next turns it one step; a tap on the
// bride in front chooses her (SELECTED_CHAR) and opens the level map; home and back go to the title.
#pragma once

#include "shell/screen.h"

#include <array>

namespace game {

class Select_Charactor : public Screen {
public:
    static constexpr const char* kName = "Select_Charactor";
    Select_Charactor();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<Select_Charactor>(); }

    int step() const { return rotationStep; }
    const std::array<int, 3>& front() const { return brideInFront; }
    eng::Sprite* bride(int k) const { return brides[k - 1]; }

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;
    void keyReleased(eng::KeyCode key) override;
    void load_Char(int k);
    void Char_Action();
    void startBobs(int frontBride);
    void Change_Method_In();
    void Change_Action();
    void Change_Method_Out();
    void Home();
    void Levels();

    eng::Sprite* background = nullptr;
    eng::Node* bubbles = nullptr;
    eng::Sprite* homeIcon = nullptr;
    std::array<eng::Sprite*, 3> brides{};
    eng::Sprite* nextIcon = nullptr;
    int rotationStep = 0;
    std::array<int, 3> brideInFront{1, 0, 0};
};

} // namespace game
