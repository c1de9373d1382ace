/*
 * Builds the title picture and sets it moving with endless actions and timers, so after the
 * constructor only touches and the back key need handling. Play fades to the character screen,
 * while more games and the back key go out through AdCall_Jni. The voice runs on a chain of two
 * timers, the first of which starts the second.
 */
#include "screens/title_screen.h"

#include "action/actions.h"
#include "core/log.h"
#include "shell/ad_call_jni.h"
#include "shell/effects.h"
#include "shell/scene_table.h"
#include "shell/sounds.h"

namespace game {

using namespace eng::act;

namespace {
// The design is 1024 high, so the logo starts above the top edge and drops 1024 units to rest.
constexpr eng::Vec2 kLogoStart{384, 1824}, kLogoRest{384, 800};
constexpr float kVoiceRepeat = 20.0f;
} // namespace

TitleScreen::TitleScreen() {
    backgroundSprite = addSprite("mainscreen_bg.png", {}, 0);
    backgroundSprite->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    backStars = BackgroundEffect(this, "Back_Stars.plist", DesignPos(384, 512), 0, DesignScale);

    groomSprite = addSprite("main_boy_1.png", {100, -50}, 3);
    // Anchored at the bottom centre, so the position is where the figure stands; y -50 sinks his
    // lower edge below the screen.
    groomSprite->setAnchor({0.5f, 0});
    IdleBob(groomSprite, 1, 1.0f);
    brideSprite = addSprite("mainscreen_charector_1.png", {430, 0}, 3);
    brideSprite->setAnchor({0.5f, 0});
    IdleBob(brideSprite, -2, 1.0f);

    titleLogo = addSprite("mainscreen_title.png", kLogoStart, 4);
    titleLogo->runAction(backInOut(moveTo(1.5f, DesignPos(kLogoRest))));
    // Runs alongside the drop: one action changes position and the other scale, so neither
    // disturbs the other.
    titleLogo->runAction(repeatForever(sequence(scaleTo(1.0f, 1.05f * DesignScale.x, 1.05f * DesignScale.y),
                                                scaleTo(0.5f, DesignScale.x, DesignScale.y))));
    playButton = addSprite("mainscreen_play_btn.png", {300, 120}, 5);
    playButton->runAction(repeatForever(sequence(scaleTo(1.0f, 0.9f * DesignScale.x, 0.9f * DesignScale.y),
                                                 scaleTo(1.0f, DesignScale.x, DesignScale.y))));
    moreButton = addSprite("more.png", {65, 60}, 5);

    // Registered once playButton and moreButton exist, since touchBegan reads both without a null
    // check.
    listenForTouches();
    scheduleOnce("Title_Sound_1", 2.0f, [this] { Title_Sound_1(); });
    // The bride closes her eyes at 0.5 s, opens them at 0.7 s and closes them again at 2.7 s. The
    // groom runs the same 2.2 s cycle one second later, under a key of his own.
    BlinkLoop(this, "Close_Char", {brideSprite, "mainscreen_charector_1.png", "mainscreen_charector_2.png", 0.5f, 0.2f, 2.0f});
    BlinkLoop(this, "Close_Char2", {groomSprite, "main_boy_1.png", "main_boy_2.png", 1.5f, 0.2f, 2.0f});
}

void TitleScreen::Title_Sound_1() {
    playVoice("Title_Sound.mp3", false);
    // The first voice comes at 2 s and starts this repeat, so the next ones follow at about 22 s
    // and 42 s.
    schedule("Title_Sound_2", kVoiceRepeat, [this] { Title_Sound_2(); });
}

void TitleScreen::Title_Sound_2() { playVoice("Title_Sound.mp3", false); }

void TitleScreen::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    if (playButton->boundingBox().containsPoint(touchPoint)) {
        playSound("add.mp3");
        PressPulse(playButton, 0.9f, DesignScale);
        changeScene(SceneId::Select_Charactor, 0.5f);
    }
    if (moreButton->boundingBox().containsPoint(touchPoint)) {
        playSound("start.mp3");
        PressPulse(moreButton, 0.9f, DesignScale);
        AdCall_Jni::MoreGame();
    }
}

void TitleScreen::touchMoved(eng::Touch& t) { touchPoint = toLayer(t); }

void TitleScreen::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("title", "x==>%f,y==>%f", touchPoint.x, touchPoint.y);
}

void TitleScreen::keyReleased(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) AdCall_Jni::BackButtonClicked();
}

} // namespace game
