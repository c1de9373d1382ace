/*
 * Slides three brides in from below the screen, then lets the next icon turn them through three
 * slots and a tap choose the one in front. A turn starts in Change_Method_In, which launches the
 * moves and two timers: Change_Action swaps front flags and z orders half-way, and
 * Change_Method_Out settles the brides and restarts their bobs. These share rotationStep, which
 * counts 1, 2, 3 and wraps to 0 during the third turn. Input is paused for the whole turn, so the
 * step holds still under the timers.
 */
#include "screens/select_charactor.h"

#include "action/actions.h"
#include "core/log.h"
#include "shell/effects.h"
#include "shell/scene_table.h"
#include "shell/shared_state.h"
#include "shell/sounds.h"

#include <string>

namespace game {

using namespace eng::act;

namespace {

struct Slot {
    eng::Vec2 pos;
    float scale;
    int z;
};
enum SlotId { Front, Right, Left };
constexpr std::array<Slot, 3> kSlots{{{{384, 480}, 1.0f, 3}, {{640, 480}, 0.75f, 2}, {{130, 480}, 0.75f, 1}}};

// Where each bride starts (below the screen) and which slot she slides into.
struct Arrival {
    eng::Vec2 start;
    SlotId slot;
    int z;
    float at;
};
// Each start x equals the slot's x, so a bride rises straight up. Bride 3 must stay the latest,
// because load_Char ends the entrance on her call.
constexpr std::array<Arrival, 3> kArrivals{{{{384, -520}, Front, 3, 0.5f},
                                            {{130, -520}, Left, 2, 0.7f},
                                            {{640, -520}, Right, 1, 1.0f}}};

// The slot of brides 1, 2, 3 after carousel step 1, 2, 3.
constexpr std::array<std::array<SlotId, 3>, 3> kStepSlots{{{Right, Front, Left}, {Left, Right, Front}, {Front, Left, Right}}};

// Half-way through step 1, 2, 3: who is in front, and the brides' z orders.
struct Halfway {
    std::array<int, 3> front, z;
};
// Bride 2 leads after step 1, bride 3 after step 2 and bride 1 after step 3. This matches the
// Front entries in kStepSlots, so change both tables together.
constexpr std::array<Halfway, 3> kHalfway{{{{0, 1, 0}, {2, 3, 1}}, {{0, 0, 1}, {1, 2, 3}}, {{1, 0, 0}, {3, 1, 2}}}};

// With 0.2 s closed and 3.0 s open, a cycle lasts 3.2 s, so these offsets keep the blinks apart:
// bride 1 closes at 0.9 s and again at 4.1 s.
constexpr std::array<float, 3> kFirstBlink{0.9f, 1.8f, 2.7f};
constexpr float kStepSeconds = 1.0f;

std::string openEyes(int k) { return "Select_Character_" + std::to_string(k) + ".png"; }
// The digit is doubled: bride 2 uses Select_Character_22.png.
std::string closedEyes(int k) { return "Select_Character_" + std::to_string(k) + std::to_string(k) + ".png"; }

} // namespace

Select_Charactor::Select_Charactor() {
    background = addSprite("Select_Character_BG.png", {}, 0);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    bubbles = BackgroundEffect(this, "Bubble_BG_Part.plist", DesignPos(384, 512), 0, DesignScale);
    homeIcon = addSprite("home.png", {-140, 860}, 0);
    for (int k = 1; k <= 3; ++k) {
        const Arrival& a = kArrivals[k - 1];
        brides[k - 1] = addSprite(openEyes(k), a.start, a.z);
        const float s = kSlots[a.slot].scale;
        brides[k - 1]->setScale(s * DesignScale.x, s * DesignScale.y);
    }
    nextIcon = addSprite("next.png", {1000, 60}, 5);
    listenForTouches();
    for (int k = 1; k <= 3; ++k) {
        scheduleOnce("load_Char_" + std::to_string(k), kArrivals[k - 1].at, [this, k] { load_Char(k); });
        BlinkLoop(this, "Eye_" + std::to_string(k), {brides[k - 1], openEyes(k), closedEyes(k), kFirstBlink[k - 1], 0.2f, 3.0f});
    }
}

void Select_Charactor::load_Char(int k) {
    brides[k - 1]->runAction(backInOut(moveTo(1.0f, DesignPos(kSlots[kArrivals[k - 1].slot].pos))));
    if (k != 3) return;
    homeIcon->runAction(backInOut(moveTo(1.0f, DesignPos(60, 860))));
    nextIcon->runAction(backInOut(moveTo(1.0f, DesignPos(700, 60))));
    // The slide takes 1.0 s; the extra 0.1 s lets bride 3 reach her slot before startBobs reads
    // her position.
    scheduleOnce("Char_Action", 1.1f, [this] { Char_Action(); });
}

void Select_Charactor::Char_Action() {
    playVoice("It's time to selection.mp3", false);
    startBobs(1);
}

// The bride in front bobs up first, the other two down first.
void Select_Charactor::startBobs(int frontBride) {
    for (int k = 1; k <= 3; ++k) {
        eng::Sprite* b = brides[k - 1];
        // The bob moves between fixed points 1 unit either side of p, so whatever position a bride
        // has at this call becomes the centre of her bob.
        const eng::Vec2 p = b->position();
        const float first = k == frontBride ? 1.0f : -1.0f;
        b->runAction(repeatForever(sequence(moveTo(1.0f, {p.x, p.y + first}), moveTo(1.0f, {p.x, p.y - first}))));
    }
}

void Select_Charactor::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    if (homeIcon->boundingBox().containsPoint(touchPoint)) {
        playSound("button.mp3");
        Home();
    }
    if (nextIcon->boundingBox().containsPoint(touchPoint)) {
        playSound("Click_2.mp3");
        ++rotationStep;
        Change_Method_In();
    }
    // On the 768-wide design this band runs from 153.6 to 614.4, leaving out the centres of both
    // side slots.
    if (touchPoint.x >= 0.2f * visibleSize.width && touchPoint.x <= 0.8f * visibleSize.width) {
        for (int k = 1; k <= 3; ++k) {
            if (brideInFront[k - 1] != 1 || !brides[k - 1]->boundingBox().containsPoint(touchPoint)) continue;
            playSound("ItemSelection.mp3");
            PressPulse(brides[k - 1], 0.9f, DesignScale);
            // Set before Levels, because changeScene builds the level map at once and its locks
            // depend on the chosen bride.
            SELECTED_CHAR = k;
            Levels();
        }
    }
}

void Select_Charactor::touchMoved(eng::Touch& t) { touchPoint = toLayer(t); }

void Select_Charactor::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("select", "x==>%f,y==>%f", touchPoint.x, touchPoint.y);
}

void Select_Charactor::keyReleased(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) changeScene(SceneId::TitleScreen, 0.5f);
}

void Select_Charactor::Change_Method_In() {
    playSound("Tap_BTN.mp3");
    pauseOwnInput();
    // Ends the endless bobs, which would otherwise compete with the new moves for the position.
    for (auto* b : brides) b->stopAllActions();
    if (rotationStep < 1 || rotationStep > 3) {
        rotationStep = 0;
    } else {
        for (int k = 1; k <= 3; ++k) {
            const Slot& s = kSlots[kStepSlots[rotationStep - 1][k - 1]];
            brides[k - 1]->runAction(moveTo(kStepSeconds, DesignPos(s.pos)));
            brides[k - 1]->runAction(scaleTo(kStepSeconds, s.scale * DesignScale.x, s.scale * DesignScale.y));
        }
    }
    scheduleOnce("Change_Action", kStepSeconds / 2, [this] { Change_Action(); });
    scheduleOnce("Change_Method_Out", kStepSeconds, [this] { Change_Method_Out(); });
}

void Select_Charactor::Change_Action() {
    if (rotationStep < 1 || rotationStep > 3) return;
    const Halfway& h = kHalfway[rotationStep - 1];
    brideInFront = h.front;
    for (int k = 1; k <= 3; ++k) reorderChild(brides[k - 1], h.z[k - 1]);
    // Step 3 restores the starting arrangement, so the count wraps here. Change_Method_Out runs
    // half a second later and needs to see 0, not 3.
    if (rotationStep == 3) rotationStep = 0;
}

void Select_Charactor::Change_Method_Out() {
    resumeOwnInput();
    if (rotationStep < 0 || rotationStep > 2) return;
    // The step's moves end this frame: settle every bride on her slot, so a bob left over from a
    // step that cut the slide-in short cannot stack on the new one.
    const int arrangement = rotationStep == 0 ? 2 : rotationStep - 1;
    // Step 1 reads row 0 (Right, Front, Left); the wrapped 0 reads row 2 (Front, Left, Right).
    for (int k = 1; k <= 3; ++k) {
        const Slot& s = kSlots[kStepSlots[arrangement][k - 1]];
        brides[k - 1]->stopAllActions();
        brides[k - 1]->setPosition(DesignPos(s.pos));
        brides[k - 1]->setScale(s.scale * DesignScale.x, s.scale * DesignScale.y);
    }
    // Steps 1, 2 and 0 leave brides 2, 3 and 1 in front, hence the step plus one.
    startBobs(rotationStep + 1);
}

void Select_Charactor::Home() {
    playSound("Button.mp3");
    PressPulse(homeIcon, 1.1f, DesignScale);
    changeScene(SceneId::TitleScreen, 0.5f);
}

void Select_Charactor::Levels() {
    CelebrationBurst(this, "puzzleExplosion.plist", DesignPos(384, 512), 100);
    changeScene(SceneId::Level_Screen, 0.5f);
}

} // namespace game
