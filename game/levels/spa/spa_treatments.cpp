// The spa's treatments, run by the carrying moves and their timers, and the completion screen.
#include "levels/spa/spa_scene.h"

#include "action/actions.h"
#include "audio/audio.h"
#include "core/engine.h"
#include "core/log.h"
#include "shell/effects.h"
#include "shell/progress.h"
#include "shell/shared_state.h"
#include "shell/sounds.h"

#include <algorithm>
#include <string>

namespace game {

using namespace eng::act;
using namespace spa;

namespace {
uint32_t startLoop(const char* file) { return eng::Engine::get().audio().playEffect(file, true, 1.0f, 0.0f, 1.0f); }
// The cast does not clamp: 257 would become 1. The steps of 3 stay in range only while opacities
// are multiples of 3.
void setOpacityTo(eng::Node* n, int o) { n->setOpacity(static_cast<unsigned char>(o)); }
} // namespace

// ------------------------------------------------------------------ the wash pages

void SpaScene::rub(int w) {
    // Two tests follow and they differ: a finger outside the mask's box stops the loop, while a
    // tool tip that misses only skips this move.
    eng::Sprite* mask = n_.masks[w];
    reorderChild(mask, kRubbedMaskZ);
    if (!mask->boundingBox().containsPoint(touchPoint)) return stopMaskLoop(w);
    const eng::Node* rubbing = w == 0 ? n_.soapInHand : n_.lotionAppliers[w];
    if (!tipMeets(rubbing, mask)) return; // a loop that plays goes on
    auto& l = s_.loops[w];
    if (MUSIC == 1 && !l.maskLoopOn) {
        l.maskLoopOn = true;
        l.maskLoopId = startLoop("Mask.mp3");
    }
    // Filling takes 255 / 3 = 85 moves from 0. Without this return a full mask would be stepped to
    // 258, which wraps to 2.
    if (mask->opacity() == 255) {
        s_.maskDone[w] = true; // the move after the one that filled it
        return;
    }
    setOpacityTo(mask, mask->opacity() + kRubStep);
    if (mask->opacity() == 255) ParticalCleanStars();
}

// One move can wash the mask, the first dirt layer and the drops. The dirt waits for maskDone on
// all four pages and has its own box test, so it can fade while the finger is off this page's
// mask.
void SpaScene::shower(int w) {
    auto& l = s_.loops[w];
    if (MUSIC == 1 && !l.showerLoopOn) {
        l.showerLoopOn = true;
        l.showerLoopId = startLoop("Shower.mp3");
    }
    eng::Sprite* mask = n_.masks[w];
    const bool overMask = mask->boundingBox().containsPoint(touchPoint);
    if (overMask) setOpacityTo(mask, std::max(0, mask->opacity() - kShowerStep));
    const bool allMasksDone = std::all_of(s_.maskDone.begin(), s_.maskDone.end(), [](bool d) { return d; });
    if (allMasksDone && n_.dirtyFace1->boundingBox().containsPoint(touchPoint)) {
        const int o = n_.dirtyFace1->opacity();
        setOpacityTo(n_.dirtyFace1, o <= kDirtStep ? 0 : o - kDirtStep);
    }
    if (!overMask) return;
    // From 0 the ten drops climb together by 3 up to 246, then jump to 255, as 246 is above 244.
    // Both are multiples of 3, so the towel's steps land exactly on 0. Wetting also re-arms this
    // page's towel burst.
    for (int i = 0; i < kWettedDrops; ++i) {
        s_.towelStarsShown[w] = false;
        const int o = n_.waterDrops[i]->opacity();
        setOpacityTo(n_.waterDrops[i], o <= kDropFullFrom ? o + kShowerStep : 255);
    }
}

void SpaScene::towel(int w) {
    if (!n_.masks[w]->boundingBox().containsPoint(touchPoint)) return;
    for (eng::Sprite* drop : n_.waterDrops) {
        if (drop->opacity() == 0) break;
        setOpacityTo(drop, drop->opacity() - kTowelStep);
        // The wetted drops reach 0 in the same pass; without the flag each would set off its own
        // burst.
        if (drop->opacity() == 0 && !s_.towelStarsShown[w]) {
            s_.towelStarsShown[w] = true;
            ParticalCleanStars();
        }
    }
}

void SpaScene::ParticalCleanStars() {
    if (MUSIC == 1) {
        playSound("MakeUp_Items.mp3");
        playVoice("perfect.mp3", true);
    }
    cleanStars = CelebrationBurst(this, "Clean Stars.plist", DesignPos(kStarsAt), kStarsZ, DesignScale.y);
}

// ------------------------------------------------------------------ hairs, pimples and marks

void SpaScene::pluck() {
    // There is no break after a hit, so one move can pluck several hairs. The two actions run side
    // by side: the turn ends after 1 s, the fall after 1.5 s.
    for (eng::Sprite* hair : n_.strayHairs) {
        if (!tipMeets(n_.tweezersProbe, hair)) continue;
        hair->runAction(moveTo(kPluckFall, kPluckedTo));
        hair->runAction(rotateTo(kPluckTurnSeconds, kPluckTurnTo));
        loadparticals();
    }
}

void SpaScene::loadparticals() {
    n_.tweezersSprite->runAction(animate({"spasection_twizzer_close.png", "spasection_twizzer_open.png"}, kSnapFrame));
    playSound("Twizzer.mp3");
}

void SpaScene::remover() {
    // One squeeze at a time: a second hit before the first has started is not a second squeeze.
    if (s_.pimpleInWork != 0) return;
    // pimpleInWork is set here, not in the timer, so moves that arrive before the squeeze starts
    // are turned away. It holds k + 1 because 0 means no squeeze: k = 2 gives 3.
    for (int k = 0; k < kPimples; ++k) {
        if (!tipMeets(n_.removerProbe, n_.acneMarks[k])) continue;
        if (!s_.pimpleRemoved[k]) {
            s_.pimpleRemoved[k] = true;
            s_.pimpleInWork = k + 1;
            scheduleOnce("pimple_remove_method", 0, [this] { pimple_remove_method(); });
        }
        return; // only the first mark the probe meets counts
    }
}

// Input stays paused until pimple_resume_method runs. Both timers count from here: the hand
// appears at 1 s, five frames of 0.3 s last until 2.5 s, and the end comes at 3 s.
void SpaScene::pimple_remove_method() {
    pauseOwnInput();
    playSound("Pimple Burst.mp3");
    n_.magnifier = addChild(std::make_unique<eng::Sprite>("magnifyer.png"), kMagnifierZ);
    n_.magnifier->setPosition(n_.removerProbe->position());
    n_.magnifier->setScale(0);
    n_.magnifier->runAction(scaleTo(kSqueezePress, 1.0f));
    scheduleOnce("pimple_show_method", kSqueezePress, [this] { pimple_show_method(); });
    scheduleOnce("pimple_resume_method", kSqueezeEnd, [this] { pimple_resume_method(); });
}

void SpaScene::pimple_show_method() {
    const int k = s_.pimpleInWork;
    if (k < 1 || k > kPimples) return;
    n_.pimpleHand->setTexture("pimple_hand_01.png");
    n_.pimpleHand->setPosition(DesignPos(kHandPointAt[k - 1]));
    std::vector<std::string> frames;
    for (int f = 1; f <= 5; ++f) frames.push_back("pimple_0" + std::to_string(f) + ".png");
    n_.pimples[k - 1]->runAction(animate(std::move(frames), kPimpleFrame));
}

void SpaScene::pimple_resume_method() {
    resumeOwnInput();
    if (n_.magnifier) n_.magnifier->setScale(0);
    const int k = s_.pimpleInWork;
    if (k >= 1 && k <= kPimples) n_.pimples[k - 1]->setPosition(DesignPos(kPimpleGone));
    // Cleared after the pimple is parked, since its index comes from this field; from here
    // remover() accepts the next hit.
    s_.pimpleInWork = 0;
    n_.pimpleHand->setTexture("pimple_hand_02.png");
    n_.removerSprite->setVisible(true);
    n_.pimpleHand->setPosition(DesignPos(kInHandPark));
    tools_.drop();
}

// Fades each mark the brush probe meets, provided its pimple has been squeezed out. A mark at 0 is
// skipped, so it bursts once and is not stepped below 0.
void SpaScene::powder() {
    for (int k = 0; k < kPimples; ++k) {
        eng::Sprite* mark = n_.acneMarks[k];
        if (!tipMeets(n_.powderProbe, mark) || !s_.pimpleRemoved[k] || mark->opacity() == 0) continue;
        setOpacityTo(mark, mark->opacity() - kPowderStep);
        if (mark->opacity() != 0) continue;
        s_.markPowdered[k] = true;
        CelebrationBurst(this, "star_earring.plist", mark->position(), kStarsZ);
        if (std::all_of(s_.markPowdered.begin(), s_.markPowdered.end(), [](bool m) { return m; })) Show_StarWar();
    }
}

// The flag must be set before COMPLETE_METHOD reads it; the other three treatments keep the same
// order.
void SpaScene::Show_StarWar() {
    s_.powderDone = true;
    COMPLETE_METHOD();
    playSound("MakeUp_Items.mp3");
    CelebrationBurst(this, "Clean Stars.plist", DesignPos(kStarsAt), kStarsZ, DesignScale.y);
}

// ------------------------------------------------------------------ slices, patches and the watch

void SpaScene::layOn(bool patch, int i) {
    eng::Sprite* carried = patch ? n_.patches[i] : n_.cucumbers[i];
    auto& targets = patch ? n_.patchTargets : n_.cucumberTargets;
    if (tipMeets(carried, targets[i])) {
        playSound(patch ? "Click_1.mp3" : "ok.mp3");
        (patch ? n_.patchesOnEyes : n_.cucumbersOnEyes)[i]->setVisible(true);
        // Hiding alone would not be enough, because the box tests ignore visibility; scale 0 and
        // the far position take the piece out of reach.
        carried->setScale(0);
        carried->setPosition(kLaidRaw);
        carried->setVisible(false);
        // A target's opacity doubles as the laid flag: 0 means that eye is covered, and the watch
        // starts once both are.
        targets[i]->setOpacity(0);
    }
    if (targets[0]->opacity() == 0 && targets[1]->opacity() == 0) clockMethod(patch);
}

// Input comes back through endWatch, which either handler calls when the sequence ends. The hand
// makes a full turn, so it stops where it began and needs no reset for the other treatment.
void SpaScene::clockMethod(bool patch) {
    pauseOwnInput();
    for (auto* w : {n_.watchFace, n_.watchHand, n_.watchPin}) w->setVisible(true);
    n_.watchHand->runAction(
        sequence(rotateBy(kWatchSeconds, 360), callFunc([this, patch] { patch ? PouchRemove() : flowerRemove(); })));
}

// What both watches' ends share: input back, the watch hidden, the used pair out of sight below the
// shelf (still at scale 0), and the hand empty.
void SpaScene::endWatch(std::array<eng::Sprite*, 2>& used) {
    resumeOwnInput();
    for (auto* w : {n_.watchFace, n_.watchHand, n_.watchPin}) w->setVisible(false);
    for (int i = 0; i < 2; ++i) {
        used[i]->setVisible(true);
        // Only the design part is scaled: at a scale of 2 the first piece gets y = 100 * 2 - 1000
        // = -800.
        used[i]->setPosition(kUsedAt[i].x * DesignScale.x, kUsedAt[i].y * DesignScale.y - kUsedDrop);
    }
    tools_.drop();
}

// Here x is already in layer units, read from a node, while the target y is a design value and
// still needs scaling.
void SpaScene::fall(eng::Node* n, float x) { n->runAction(sineIn(moveTo(kFallSeconds, {x, kFallTo * DesignScale.y}))); }

// The slices fall with x unchanged, so PouchRemove can still read their x if it runs later.
void SpaScene::flowerRemove() {
    endWatch(n_.cucumbers);
    for (auto* slice : n_.cucumbersOnEyes) fall(slice, slice->position().x);
    ParticalCleanStars();
    s_.cucumbersUsed = true;
    s_.cucumbersDone = true;
    COMPLETE_METHOD();
}

void SpaScene::PouchRemove() {
    endWatch(n_.patches);
    playVoice("Spa_Pouch.mp3", true);
    cleanStars = CelebrationBurst(this, "Clean Stars.plist", DesignPos(kStarsAt), kStarsZ, DesignScale.y);
    for (int i = 0; i < 2; ++i) {
        // straight down under the slice spot of the same side
        fall(n_.patchesOnEyes[i], n_.cucumbersOnEyes[i]->position().x);
        fall(n_.darkCircles[i], n_.cucumbersOnEyes[i]->position().x);
    }
    s_.patchesUsed = true;
    s_.patchesDone = true;
    COMPLETE_METHOD();
}

// ------------------------------------------------------------------ the steamer

void SpaScene::steam() {
    if (s_.steamAllowed && tipMeets(n_.steamerSprite, n_.dirtyFace2))
        scheduleOnce("Steamer_Method", 0, [this] { Steamer_Method(); });
}

// Clearing steamAllowed keeps later moves from starting a second fade. Fade and timer share the
// same 3 s, so the stars come as the dirt vanishes. Input stays live meanwhile, unlike during the
// squeeze and the watch.
void SpaScene::Steamer_Method() {
    s_.steamAllowed = false;
    n_.dirtyFace2->runAction(fadeOut(kSteamSeconds));
    scheduleOnce("ParticalWhiteStars", kSteamSeconds, [this] { ParticalWhiteStars(); });
}

void SpaScene::ParticalWhiteStars() {
    if (MUSIC == 1) {
        playSound("MakeUp_Items.mp3");
        playVoice("nice 1.mp3", true);
    }
    CelebrationBurst(this, "Clean Stars.plist", DesignPos(kStarsAt), kSteamStarsZ, DesignScale.y);
    n_.steamerSprite->setPosition(DesignPos(kSteamerAt));
    n_.steamSmoke->setVisible(false);
    // Only the steamer is let go: a tool picked up since stays in the hand.
    if (tools_.held() == Steamer) tools_.drop();
    s_.steamDone = true;
    COMPLETE_METHOD();
}

// ------------------------------------------------------------------ completion

void SpaScene::COMPLETE_METHOD() {
    // The treatments may finish in any order: the call that finds all four flags set schedules the
    // screen, and finalScheduled_ turns away later ones.
    if (finalScheduled_ || !(s_.patchesDone && s_.cucumbersDone && s_.steamDone && s_.powderDone)) return;
    finalScheduled_ = true;
    scheduleOnce("final_screen", kFinalDelay, [this] { final_screen(); });
}

// Level 4 is unlocked as the screen starts to fly in, not when the button is tapped. Frame and
// button both travel 1524 design units in the same time, so the button stays 102 below the frame's
// centre.
void SpaScene::final_screen() {
    playVoice("Spa_Last_Sound.mp3", true);
    chrome->disableAll();
    n_.lcBackParticles->runAction(backInOut(moveTo(kFlySeconds, DesignPos(kFrameShown))));
    n_.lcFrame->runAction(backInOut(moveTo(kFlySeconds, DesignPos(kFrameShown))));
    n_.LevelCompleteButton->runAction(backInOut(moveTo(kFlySeconds, DesignPos(kButtonShown))));
    UnlockNextLevel(kUnlocksLevel);
}

void SpaScene::levelCompleteButtonTest() {
    if (leaving_ || !n_.LevelCompleteButton->boundingBox().containsPoint(touchPoint)) return;
    playSound(kTapSound);
    PressPulse(n_.LevelCompleteButton, 0.9f, DesignScale);
    if (!sceneExists(SceneId::HandScene)) {
        ENG_LOGI("spa", "%s is not in the game yet", sceneName(SceneId::HandScene));
        return;
    }
    // Set from the result, so the button goes dead only when changeScene returns true.
    leaving_ = changeScene(SceneId::HandScene, kLeaveFade);
}

} // namespace game
