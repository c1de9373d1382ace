/*
 * Shows nine level cards one at a time and opens the scene of an unlocked card when it is tapped.
 * The shared index page runs from 0 to 8 and names the centred card, whose level is page + 1. An
 * arrow tap changes page, glides the cards and locks, and pauses input through T_P; a second later
 * T_R speaks the level's narration and resumes input. The selected character's progress decides
 * which locks are hidden and, again at the tap, which cards open.
 */
#include "screens/level_screen.h"

#include "action/actions.h"
#include "core/log.h"
#include "shell/ad_call_jni.h"
#include "shell/effects.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"
#include "shell/sounds.h"

#include <string>

namespace game {

using namespace eng::act;

namespace {

constexpr int kLevelCount = 9;
// Cards before, at and after the centred one; a lock sits 216 right of its card, at y 300.
constexpr eng::Vec2 kCardLeft{-384, 512}, kCardCentre{384, 512}, kCardRight{1152, 512};
constexpr eng::Vec2 kLockLeft{-168, 300}, kLockCentre{600, 300}, kLockRight{1368, 300};
constexpr unsigned char kDimmed = 100, kLit = 255;

// Position is meaning here: card m opens entry m - 1, so SpaScene at index 2 is level 3.
constexpr std::array<SceneId, kLevelCount> kLevelScenes{
    SceneId::Card_Make,    SceneId::Ring_Make,   SceneId::SpaScene,    SceneId::HandScene, SceneId::LagScene,
    SceneId::MakeUpScene, SceneId::DressUpScene, SceneId::Boy_DressUp, SceneId::Ring_Wear};

} // namespace

Level_Screen::Level_Screen() {
    AdCall_Jni::showFullScreenAd();
    background = addSprite("LevelScreen_bg.png", {}, 0);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    homeIcon = addSprite("home.png", {384, 70}, 5);
    backIcon = addSprite("back.png", {100, 70}, 5);
    backIcon->setOpacity(kDimmed);
    nextIcon = addSprite("next.png", {668, 70}, 5);
    nextIcon->setOpacity(kLit);
    levelsPanel = addSprite("Levels.png", {384, 512}, 0);
    for (int m = 1; m <= kLevelCount; ++m) {
        auto* c = addSprite("LS_lvl_" + std::to_string(m) + ".png", m == 1 ? kCardCentre : kCardRight, 2);
        // Odd cards lean one way first and even cards the other, so neighbours swing in
        // opposition.
        const float first = m % 2 ? 1.0f : -1.0f;
        c->runAction(repeatForever(sequence(rotateTo(2.0f, first), rotateTo(2.0f, -first))));
        levelCards[m - 1] = c;
    }
    // Level 1 has no lock, so level m uses index m - 2.
    for (int m = 2; m <= kLevelCount; ++m) levelLocks[m - 2] = addSprite("lock.png", kLockRight, 3);
    // The range check comes before the progress lookup; with no valid character all the locks stay
    // visible, which matches isOpen().
    if (SELECTED_CHAR >= 1 && SELECTED_CHAR <= kBrides)
        for (int m = 2; m <= kLevelCount; ++m)
            if (CHAR_UNLOCK_LVL(SELECTED_CHAR, m) == 1) levelLocks[m - 2]->setVisible(false);
    listenForTouches();
    scheduleOnce("Screen_Sound", 1.0f, [] { playVoice("Sound_Level_1.mp3", false); });
}

bool Level_Screen::isOpen(int level) const {
    if (level == 1) return true;
    return SELECTED_CHAR >= 1 && SELECTED_CHAR <= kBrides && CHAR_UNLOCK_LVL(SELECTED_CHAR, level) == 1;
}

void Level_Screen::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    if (homeIcon->boundingBox().containsPoint(touchPoint)) {
        playSound("Button.mp3");
        Home_Method();
    }
    if (nextIcon->boundingBox().containsPoint(touchPoint)) nextPage();
    if (backIcon->boundingBox().containsPoint(touchPoint)) previousPage();
    for (int m = 1; m <= kLevelCount; ++m)
        if (levelCards[m - 1]->boundingBox().containsPoint(touchPoint) && isOpen(m)) Level_Method(m);
}

void Level_Screen::touchMoved(eng::Touch& t) { touchPoint = toLayer(t); }

void Level_Screen::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("levels", "x==>%f,y==>%f", touchPoint.x, touchPoint.y);
}

void Level_Screen::keyReleased(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) changeScene(SceneId::Select_Charactor, 0.5f);
}

// The glide lasts 1 s, as long as the pause in T_P, so a second page turn cannot start from a
// touch in mid-glide.
void Level_Screen::glide(eng::Node* node, eng::Vec2 to) { node->runAction(backInOut(moveTo(1.0f, DesignPos(to)))); }

void Level_Screen::nextPage() {
    playSound("next.mp3");
    PressPulse(nextIcon, 1.1f, DesignScale);
    // On the last page 8 becomes 9 and is put back to 8, so the tap only clicks and pulses.
    if (++page == kLevelCount) {
        page = kLevelCount - 1;
        return;
    }
    narrationNumber = page + 1;
    T_P();
    if (page == 1) backIcon->setOpacity(kLit);
    glide(levelCards[page - 1], kCardLeft);
    glide(levelCards[page], kCardCentre);
    // Card index page has its lock at page - 1. Going from page 1 to 2 sends card 1 and lock 0
    // left and brings card 2 and lock 1 to the centre. Hidden locks glide too.
    if (page >= 2) glide(levelLocks[page - 2], kLockLeft);
    glide(levelLocks[page - 1], kLockCentre);
    if (page == kLevelCount - 1) nextIcon->setOpacity(kDimmed);
}

void Level_Screen::previousPage() {
    playSound("next.mp3");
    PressPulse(backIcon, 1.1f, DesignScale);
    if (--page == -1) {
        page = 0;
        return;
    }
    narrationNumber = page + 1;
    T_P();
    if (page == 0) backIcon->setOpacity(kDimmed);
    glide(levelCards[page], kCardCentre);
    glide(levelCards[page + 1], kCardRight);
    // Going back from page 1 to 0 brings no lock in, since level 1 has none; lock 0 just leaves to
    // the right.
    if (page >= 1) glide(levelLocks[page - 1], kLockCentre);
    glide(levelLocks[page], kLockRight);
    if (page == kLevelCount - 2) nextIcon->setOpacity(kLit);
}

// Callers set narrationNumber first, because T_R reads it when the timer fires.
void Level_Screen::T_P() {
    pauseOwnInput();
    if (MUSIC == 1) stopVoice();
    scheduleOnce("T_R", 1.0f, [this] { T_R(); });
}

void Level_Screen::T_R() {
    playVoice("Sound_Level_" + std::to_string(narrationNumber) + ".mp3", false);
    resumeOwnInput();
}

void Level_Screen::Home_Method() {
    PressPulse(homeIcon, 1.1f, DesignScale);
    changeScene(SceneId::TitleScreen, 1.0f);
}

void Level_Screen::Level_Method(int level) {
    const SceneId target = kLevelScenes[level - 1];
    // Checked before any effect, so a level whose scene does not exist leaves the screen as it
    // was.
    if (!sceneExists(target)) {
        ENG_LOGI("levels", "level %d (%s) is not in the game yet", level, sceneName(target));
        return;
    }
    playSound("Bell.mp3");
    eng::Sprite* c = levelCards[level - 1];
    CelebrationBurst(this, "puzzleExplosion.plist", c->position(), 5);
    PressPulse(c, 1.1f, DesignScale);
    changeScene(target, 1.0f);
}

} // namespace game
