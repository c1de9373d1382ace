// Level 1, the invitation card: design it from six categories of thumbnails, fold it with swipes
// as the hand shows, drag it into the envelope and the envelope into the post box.
#pragma once

#include "chrome/level_scene.h"
#include "levels/common/finger_tool.h"
#include "levels/card/card_tables.h"
#include "levels/common/swipe.h"

#include <array>

namespace eng::ui {
class ScrollView;
}

namespace game {

class Card_Make : public LevelScene {
public:
    static constexpr const char* kName = "Card_Make";
    Card_Make();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<Card_Make>(); }

    // What a test may read.
    enum class Part { Background, Frame, Icon, MainIcon, Text, Backdrop, FoldCard, Envelope, Hand };
    int currentPhase() const { return phase; }
    int folds() const { return foldStep; }
    int choice(int c) const { return categoryChoice[c - 1]; }
    eng::Sprite* part(Part p) const;
    eng::ui::ScrollView* strip(int c) const { return c == 0 ? categoryStrip : thumbStrips[c - 1]; }

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;
    void update(float dt);

    void Category_Click(int c);
    void Thumb_Click(int c, int v);
    void Thumb_IN();
    void Thumb_OUT();
    void Thumb_Change(int c);
    void Touch_Pause();

    void FIRST_SCREEN_OUT();
    void SECOND_SCREEN_OUT();
    void HAND_SHOW();
    void HAND_Action();
    void HAND_SHOW_4();
    void show(const card::Gesture& g);
    void stopHint();
    void decide();
    void fold(int step);

    // The two drags: the folded card into the envelope (phase 3), the envelope into the post box
    // (phase 4). Each is a tool of the phase it belongs to.
    enum Drag { CardDrag = 1, EnvelopeDrag = 2 };
    void addDrags();
    int phase = 1;
    FingerTools drags{DesignScale};
    eng::Sprite *mainBackground = nullptr, *backdrop = nullptr, *stripPanel = nullptr;
    eng::Sprite *postBackground = nullptr, *postBox = nullptr, *postBoxFront = nullptr;
    eng::Sprite *cardBackground = nullptr, *cardMainIcon = nullptr, *cardFrame = nullptr, *cardIcon = nullptr,
                *cardText = nullptr;
    eng::Sprite *closeButton = nullptr, *nextButton = nullptr, *backdropButton = nullptr;
    int backdropIndex = 1;
    eng::Sprite *foldCard = nullptr, *envelope = nullptr, *envelopeFlap = nullptr;
    eng::Sprite *cardDot = nullptr, *envelopeDot = nullptr, *postSlotDot = nullptr;
    eng::ui::ScrollView* categoryStrip = nullptr;
    std::array<eng::ui::ScrollView*, card::kCategories> thumbStrips{};
    int category = 0;
    int iconChosen = 0, textChosen = 0, mainIconChosen = 0;
    std::array<int, card::kCategories> categoryChoice{1, 1, 0, 0, 1, 1};
    eng::Sprite* HandPointer = nullptr;
    int foldStep = 0, hintMode = 0, categoryLatch = 1;
    bool swipeArmed = false;
    eng::Vec2 swipeStart, swipeCurrent;
};

} // namespace game
