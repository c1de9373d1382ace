/*
 * Builds the hand or foot picture from one table row and runs the level by touch. touchBegan reads
 * mode_ while shelfArrows, openPanel and panelStep change it, so the order of its steps decides
 * what one touch can reach. A thumbnail hit comes back from the desk through pick, which swaps the
 * layer's texture and calls Part to record the choice and test for completion. In the mehndi panel
 * a grab of the cone sets dragging and draggingTouch, and touchMoved then raises the design's
 * opacity until touchEnded lets go.
 */
#include "levels/mehndi/mehndi_scene.h"

#include "action/actions.h"
#include "core/log.h"
#include "levels/common/level_complete.h"
#include "render/gl.h"
#include "shell/effects.h"
#include "shell/progress.h"
#include "shell/sounds.h"

#include <cassert>
#include <cstdio>
#include <string>

namespace game {

using namespace eng::act;
using namespace mehndi;

namespace {
// The format must hold exactly one %d: "hand_ring_0%d.png" with 10 gives "hand_ring_010.png".
// snprintf cuts a name longer than 127 characters.
std::string variantFile(const char* format, int n) {
    char name[128];
    std::snprintf(name, sizeof name, format, n);
    return name;
}
// Family counts from 1 and kPanels from 0, so the rows must stay in Family order: Ring is 3 and
// reads row 2.
const Panel& panelOf(Family f) { return kPanels[static_cast<int>(f) - 1]; }
} // namespace

// Keeps only a reference to the row, so the row must outlive the scene; kHand and kLeg have static
// storage and do.
MehndiScene::MehndiScene(const MehndiVariant& variant) : variant_(variant) {
    const float y = variant_.pictureY;
    background = addSprite(variant_.background, {}, 0);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    body = addSprite(variant_.body, {384, y}, 0);
    // The design and its guide carry the same picture in the same place. The design starts at
    // opacity 0 and is stroked in, while the guide stays above it at opacity 30 as a faint pattern
    // to follow.
    design = addSprite(variantFile(variant_.layerFormat[index(Family::Mehndi)], 1), {384, y}, 0);
    design->setOpacity(0);
    designGuide = addSprite(variantFile(variant_.layerFormat[index(Family::Mehndi)], 1), {384, y}, 9);
    designGuide->setOpacity(kGuideOpacity);
    nailLayer = addSprite(variantFile(variant_.layerFormat[index(Family::Nail)], 1), {384, y}, 9);
    ringLayer = addSprite(variantFile(variant_.layerFormat[index(Family::Ring)], 1), {384, y}, 9);
    bangleLayer = addSprite(variantFile(variant_.layerFormat[index(Family::Bangle)], 1), {384, y}, 9);
    // The design is not in this list: its opacity of 0 already hides it, and touchMoved only has
    // to raise that.
    for (auto* s : {designGuide, nailLayer, ringLayer, bangleLayer}) s->setVisible(false);

    // The probe follows the finger behind the opaque background, so it never shows.
    dragProbe = addSprite("dott_sprite.png", {}, -1);
    dragProbe->setPosition(kProbeAtStart);
    dragProbe->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});

    shelfPanel = addSprite("mehndi_pnl.png", kShelfAt, 10);
    doneButton = addSprite("next.png", kDoneParked, 100);
    shelfNext = addSprite("next_btn.png", kShelfNextAt, 100);
    shelfPrev = addSprite("prev_btn.png", kShelfPrevAt, 100);
    shelfPrev->setVisible(false);
    thumbNext = addSprite("Thumb_Next.png", kShelfNextAt, 100);
    thumbPrev = addSprite("Thumb_Prev.png", kShelfPrevAt, 100);
    thumbClose = addSprite("Thumb_Close.png", kThumbCloseAt, 100);
    for (auto* s : {thumbNext, thumbPrev, thumbClose}) s->setOpacity(0);

    desks[index(Family::Mehndi)] = addSprite("mehandi_desk.png", {kDeskX[0], kDeskY}, 10);
    cone = addSprite("mehandi_UP.png", kConeAtStart, 200);
    desks[index(Family::Nail)] = addSprite("nail_polish_desk.png", {kDeskX[1], kDeskY}, 10);
    desks[index(Family::Ring)] = addSprite(variant_.ringDesk, {kDeskX[2], kDeskY}, 10);
    desks[index(Family::Bangle)] = addSprite(variant_.bangleDesk, {kDeskX[3], kDeskY}, 10);

    // The desk takes the two page arrows, so it is built after them. It reports a pick as two
    // ints, and the category casts straight back to Family.
    thumbDesk.emplace(*this, DesignScale, kPanelDesk, variant_.thumbs, DeskParts{nullptr, thumbPrev, thumbNext},
                      [this](int k, int v) { pick(static_cast<Family>(k), v); });

    attachChrome(variant_.self);
    listenForTouches();
}

// One desk serves all four families, so the answer is 0 for a family that is not its present
// category.
int MehndiScene::page(Family f) const { return thumbDesk->category() == static_cast<int>(f) ? thumbDesk->page() : 0; }

eng::Sprite* MehndiScene::layerOf(Family f) const {
    switch (f) {
    case Family::Mehndi: return design;
    case Family::Nail: return nailLayer;
    case Family::Ring: return ringLayer;
    case Family::Bangle: return bangleLayer;
    }
    return nullptr;
}

eng::Sprite* MehndiScene::thumb(Family f, int variant) const { return thumbDesk->thumb(static_cast<int>(f), variant); }

eng::Sprite* MehndiScene::panelButton(int which) const { return which < 0 ? thumbPrev : which > 0 ? thumbNext : thumbClose; }

// ---- the bottom of the screen ----

void MehndiScene::slideDesks(float firstX) {
    // The desks keep their spacing and only the first one's x is given. For shelf page 2 firstX is
    // 184 - 768 = -584, which puts the four at -584, -184, 184 and 584: ring and bangles then
    // stand where mehndi and nail stood.
    for (int i = 0; i < kFamilies; ++i)
        desks[i]->runAction(backOut(moveTo(kShelfSlide, DesignPos(firstX + kDeskX[i] - kDeskX[0], kDeskY))));
}

void MehndiScene::Remove_Phase_1() {
    mode_ = Mode::Shelf2;
    chrome->TapSound2();
    shelfPrev->setVisible(true);
    shelfNext->setVisible(false);
    slideDesks(kDeskX[0] - kShelfWidth);
}

void MehndiScene::Return_Phase_1() {
    mode_ = Mode::Shelf1;
    chrome->TapSound2();
    shelfPrev->setVisible(false);
    shelfNext->setVisible(true);
    slideDesks(kDeskX[0]);
}

void MehndiScene::Tools_OUT() { swapControls(true); }
void MehndiScene::Tools_SHOW() { swapControls(false); }

// Opening a panel fades the shelf's arrows and desks out and the panel's buttons in, all in this
// order and at once; closing it does the reverse.
void MehndiScene::swapControls(bool toPanel) {
    chrome->TapSound2();
    auto shelf = [toPanel] { return toPanel ? fadeOut(kFade) : fadeIn(kFade); };
    auto panel = [toPanel] { return toPanel ? fadeIn(kFade) : fadeOut(kFade); };
    // Both shelf arrows fade although one of them is hidden. A fade changes opacity and not the
    // visible flag, so on return only the arrow that fits the shelf page shows.
    shelfPrev->runAction(shelf());
    shelfNext->runAction(shelf());
    thumbClose->runAction(panel());
    thumbNext->runAction(panel());
    thumbPrev->runAction(panel());
    for (auto* d : desks) d->runAction(shelf());
}

// ---- touches ----

void MehndiScene::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    chrome->foldOnTouch();
    // This may change mode_: a tap on the next arrow in Shelf1 goes on to the Shelf2 tests below
    // with the same point.
    if (mode_ == Mode::Shelf1 || mode_ == Mode::Shelf2) shelfArrows();
    if (mode_ == Mode::Shelf1) {
        if (desks[index(Family::Mehndi)]->boundingBox().containsPoint(touchPoint))
            openPanel(panelOf(Family::Mehndi));
        else if (desks[index(Family::Nail)]->boundingBox().containsPoint(touchPoint))
            openPanel(panelOf(Family::Nail));
    }
    if (mode_ == Mode::Shelf2) {
        if (desks[index(Family::Ring)]->boundingBox().containsPoint(touchPoint))
            openPanel(panelOf(Family::Ring));
        else if (desks[index(Family::Bangle)]->boundingBox().containsPoint(touchPoint))
            openPanel(panelOf(Family::Bangle));
    }
    // mode_ is read afresh for each row, so a touch that has just opened a panel also runs that
    // panel's step. A close sets a shelf mode, which matches no later row, so one touch runs at
    // most one step.
    for (const Panel& p : kPanels)
        if (mode_ == p.mode) panelStep(p, t.id);
    // Tested in every mode, even with a panel open. What keeps it from being hit early is its far
    // parking place, which it leaves only in COMPLETE_METHOD.
    if (doneButton->boundingBox().containsPoint(touchPoint)) leave();
}

void MehndiScene::shelfArrows() {
    // The box test also finds a hidden arrow, so these flags, not visibility, decide which arrow
    // takes a tap. Exactly one of them is true between touches.
    if (shelfNext->boundingBox().containsPoint(touchPoint) && shelfNextActive) {
        shelfNextActive = false;
        shelfPrevActive = true;
        PressPulse(shelfNext, 0.9f, DesignScale, 0.1f);
        Remove_Phase_1();
        chrome->Touch_Pause();
    }
    if (shelfPrev->boundingBox().containsPoint(touchPoint) && shelfPrevActive) {
        shelfPrevActive = false;
        shelfNextActive = true;
        PressPulse(shelfPrev, 0.9f, DesignScale, 0.1f);
        Return_Phase_1();
        chrome->Touch_Pause();
    }
}

void MehndiScene::openPanel(const Panel& p) {
    playVoice(p.deskVoice ? p.deskVoice : variant_.bangleDeskVoice, true);
    mode_ = p.mode;
    Tools_OUT();
    thumbDesk->open(static_cast<int>(p.family));
    chrome->Touch_Pause();
}

// One family's panel: close, the page arrows, a pick, and in the mehndi panel the cone. Every test
// runs, whatever the earlier ones did.
void MehndiScene::panelStep(const Panel& p, int64_t touchId) {
    if (thumbClose->boundingBox().containsPoint(touchPoint)) {
        if (p.family == Family::Mehndi) {
            cone->setPosition(DesignPos(kAway));
            dragging = false; // a second finger's close lets go of the cone
        }
        mode_ = p.closesTo;
        Tools_SHOW();
        thumbDesk->lowerPage();
        chrome->Touch_Pause();
    }
    // This arrow shares its place with the shelf's next arrow; the mode decides which of the two
    // answers the tap.
    if (thumbNext->boundingBox().containsPoint(touchPoint) && thumbDesk->page() == 1) {
        thumbDesk->next();
        chrome->Touch_Pause();
    }
    if (thumbPrev->boundingBox().containsPoint(touchPoint) && thumbDesk->page() == 2) {
        thumbDesk->prev();
        chrome->Touch_Pause();
    }
    thumbDesk->pick(touchPoint);
    // Parked until a pick brings it home; a grab stops its way home.
    if (p.family == Family::Mehndi && cone->boundingBox().containsPoint(touchPoint)) {
        cone->stopAllActions();
        // A drag already under way is not checked: a second finger on the cone takes it over, and
        // the first finger's moves and lift are then ignored.
        dragging = true;
        draggingTouch = touchId;
    }
}

// Nail, ring and bangle layers appear whole at once. A mehndi pick instead shows the guide and
// puts the design back to opacity 0, so picking the same variant again also restarts the drawing.
void MehndiScene::pick(Family f, int variant) {
    JellySquish(thumb(f, variant), DesignScale);
    const std::string file = variantFile(variant_.layerFormat[index(f)], variant);
    if (f == Family::Mehndi) {
        designGuide->setVisible(true);
        design->setOpacity(0);
        designGuide->setTexture(file);
        design->setTexture(file);
    } else {
        layerOf(f)->setVisible(true);
        layerOf(f)->setTexture(file);
    }
    Part(f);
}

void MehndiScene::touchMoved(eng::Touch& t) {
    touchPoint = toLayer(t);
    if (mode_ != Mode::MehndiPanel || !dragging || t.id != draggingTouch) return;
    cone->setPosition(touchPoint);
    dragProbe->setPosition(touchPoint);
    // The cone follows the finger anywhere, but only moves inside the design's box reveal it.
    const eng::Rect box = design->boundingBox();
    if (!box.containsPoint(touchPoint) || !dragProbe->boundingBox().intersectsRect(box)) return;
    const unsigned char o = design->opacity();
    // Without this stop the next step would make 258, which wraps to 2 in a byte, and the finished
    // design would all but vanish. It also limits the burst below to one per reveal, on the step
    // from 252 to 255.
    if (o == kRevealed) return;
    design->setOpacity(static_cast<unsigned char>(o + kRevealStep));
    if (design->opacity() == kRevealed) ParticalCleanStars();
}

void MehndiScene::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("mehndi", "X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    if (mode_ != Mode::MehndiPanel || !dragging || t.id != draggingTouch) return;
    dragProbe->setPosition(DesignPos(kAway));
    cone->runAction(sineIn(moveTo(kConeReturn, DesignPos(kConeHome))));
    dragging = false;
}

// ---- choices and completion ----

void MehndiScene::Part(Family f) {
    // Runs on every pick, so changing a part later repeats the sound and burst; the flag never
    // goes back to false.
    partDone[index(f)] = true;
    COMPLETE_METHOD();
    if (f == Family::Mehndi) cone->setPosition(DesignPos(kConeHome));
    playSound("Bell.mp3");
    burst(kPickBurst, DesignPos(kPickBurstAt), kPickBurstScale);
}

// A finite burst; it removes itself when it has run (so the scene keeps no pointer to it), and
// carries its file's name.
void MehndiScene::burst(const char* file, eng::Vec2 at, float scale) {
    CelebrationBurst(this, file, at, 100, scale * DesignScale.y)->setName(file);
}

void MehndiScene::ParticalCleanStars() {
    playSound("Bell.mp3");
    burst(variant_.revealBurst, DesignPos(variant_.revealAt), variant_.revealScale);
}

void MehndiScene::COMPLETE_METHOD() {
    for (bool d : partDone)
        if (!d) return;
    doneButton->setPosition(DesignPos(kDoneAt));
    UnlockNextLevel(variant_.unlocksLevel);
}

void MehndiScene::leave() {
    PressLevelCompleteButton(doneButton, DesignScale);
    changeScene(variant_.next, 0.5f);
}

} // namespace game
