// The card level after its design: the drags into the envelope and the post box, the swipe folds
// decided every frame, the two screen changes and the hand hint that shows each gesture.
#include "levels/card/card_make.h"

#include "action/actions.h"
#include "core/log.h"
#include "levels/common/level_complete.h"
#include "shell/effects.h"
#include "shell/progress.h"
#include "shell/sounds.h"
#include "ui/scroll_view.h"

namespace game {

using namespace eng::act;
using namespace card;

// The 3 and 4 are the phases touchBegan passes to pickUp, so each drag can start only in its own
// phase. A marker dot is listed with each sprite, and it is the dots that touchMoved tests against
// the target.
void Card_Make::addDrags() {
    using P = ToolPut;
    // hintMode goes back to 0 here because HAND_SHOW, which follows a successful drop, restarts
    // the repeating hint without setting it.
    drags.add({CardDrag, 3, {foldCard}, {{foldCard, {0, 0}}, {cardDot, {0, 0}}}, {},
               {{foldCard, P::Place, kFoldCardRest}, {cardDot, P::Place, OffScreenPark}}, [this] {
                   hintMode = 0;
                   stopHint();
               }});
    drags.add({EnvelopeDrag, 4, {envelope}, {{envelope, {0, 0}}, {envelopeDot, {0, 0}}}, {},
               {{envelope, P::Place, kEnvelopeCorner}, {envelopeDot, P::Place, OffScreenPark}}, [this] { stopHint(); }});
}

// In phase 2 a move only records the point; update and touchEnded decide the swipe. The held drag
// is read first, since drop ends it before the follow-up steps run.
void Card_Make::touchMoved(eng::Touch& t) {
    touchPoint = toLayer(t);
    if (phase == 2) swipeCurrent = t.location;
    const int drag = drags.held();
    if (!drags.carry(touchPoint, t.id)) return;
    if (drag == CardDrag && tipMeets(cardDot, envelopeDot)) {
        // Phase 0 takes no touches until HAND_SHOW sets phase 2 a second later, which leaves time
        // for the card to turn.
        phase = 0;
        drags.drop();
        envelopeDot->setPosition(DesignPos(OffScreenPark));
        envelopeFlap->setPosition(DesignPos(kEnvelopeAt));
        foldCard->setPosition(DesignPos(kFoldCardInEnvelope));
        foldCard->runAction(rotateBy(kSlide, 90));
        scheduleOnce("HAND_SHOW", 1.0f, [this] { HAND_SHOW(); });
    } else if (drag == EnvelopeDrag && tipMeets(envelopeDot, postSlotDot)) {
        // From here on touchBegan answers only the next button. The box's front, at z 5, is shown
        // before the envelope, at z 0, starts to sink, so the envelope slides down behind it.
        phase = 5;
        drags.drop();
        postBoxFront->setVisible(true);
        envelope->setPosition(DesignPos(kPostSlotAt));
        postSlotDot->setPosition(DesignPos(OffScreenPark));
        envelope->runAction(moveTo(kSlide, DesignPos(kEnvelopeSunk)));
        nextButton->runAction(moveTo(kSlide, DesignPos(kNextShown)));
        NextPulse(nextButton, DesignScale);
        UnlockNextLevel(2);
    }
}

void Card_Make::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("card", "x==>%f,y==>%f", touchPoint.x, touchPoint.y);
    if (phase == 2 && swipeArmed) {
        // A flick whose last move and release come in one frame is still decided.
        swipeCurrent = t.location;
        decide();
    }
    // Disarmed on release, or update would go on judging a swipe whose finger has left.
    swipeArmed = false;
    drags.release(t.id); // a drag that missed goes back to where it waited
}

// ---- folding ----

void Card_Make::update(float) { decide(); }

// Runs every frame and once more at release. A swipe still too short leaves the touch armed, so a
// slow one can pass the threshold later; one in the wrong direction uses the touch up.
void Card_Make::decide() {
    if (!swipeArmed) return;
    const Swipe s = decideSwipe(swipeStart, swipeCurrent, kSwipeShare * visibleSize.width);
    if (s == Swipe::None) return;
    swipeArmed = false; // one decision a touch
    if (s == Swipe::Right && foldStep == 1) fold(2);
    // Down takes step 0 to 1, 2 to 3 and 3 to 4. Step 1 waits for a swipe to the right, and step 4
    // accepts nothing more.
    if (s == Swipe::Down && foldStep != 1 && foldStep < 4) fold(foldStep + 1);
}

// The old hint is stopped first, so each case can start its own or leave the hand parked.
void Card_Make::fold(int step) {
    stopHint();
    foldStep = step;
    switch (step) {
    // The phase stays 2, so the next touch can at once be the swipe to the right.
    case 1:
        foldCard->setPosition(DesignPos(kFoldCardFirst));
        for (auto* n : {backdrop, cardMainIcon, cardBackground, cardFrame, cardText, cardIcon})
            n->setPosition(DesignPos(OffScreenPark));
        hintMode = 1;
        show(kSwipeRight);
        schedule("HAND_Action", kHintRepeat, [this] { HAND_Action(); });
        break;
    // Swiping gives way to dragging: phase 3 lets the card be picked up. Step 3 is reached only
    // after the drop, when HAND_SHOW has set phase 2 again.
    case 2:
        phase = 3;
        foldCard->setTexture("CM_FoldCard2.png");
        foldCard->setPosition(DesignPos(kFoldCardRest));
        envelope->setPosition(DesignPos(kEnvelopeAt));
        hintMode = 2;
        show(kDragCard);
        schedule("HAND_Action", kHintRepeat, [this] { HAND_Action(); });
        break;
    // The card sinks into the envelope while phase 0 holds touches off; HAND_SHOW then opens the
    // last swipe.
    case 3:
        phase = 0;
        foldCard->runAction(moveTo(kSlide, DesignPos(kFoldCardSunk)));
        scheduleOnce("HAND_SHOW", 1.0f, [this] { HAND_SHOW(); });
        break;
    case 4:
        phase = 0;
        foldCard->setVisible(false);
        envelopeFlap->setPosition(DesignPos(OffScreenPark));
        envelope->setTexture("CM_FoldCover12.png");
        scheduleOnce("SECOND_SCREEN_OUT", 1.0f, [this] { SECOND_SCREEN_OUT(); });
        break;
    default: break;
    }
}

void Card_Make::FIRST_SCREEN_OUT() {
    Touch_Pause();
    phase = 0; // busy until the swipe hint comes
    // The two fixed entries take slots 0 and 1, so category c, counted from 0, goes to slot c + 2.
    // Each node keeps its x and only drops in y, whether its strip is open or parked.
    std::array<eng::Node*, kCategories + 2> leaving{categoryStrip, stripPanel};
    for (int c = 0; c < kCategories; ++c) leaving[size_t(c) + 2] = thumbStrips[size_t(c)];
    for (auto* n : leaving) n->runAction(moveTo(kSlide, {n->position().x, kStripsDownY * DesignScale.y}));
    backdropButton->runAction(moveTo(kSlide, DesignPos(kBackdropButtonOut)));
    closeButton->runAction(moveTo(kSlide, DesignPos(kCloseParked)));
    nextButton->runAction(moveTo(kSlide, DesignPos(kNextParked)));
    scheduleOnce("HAND_SHOW", 1.0f, [this] { HAND_SHOW(); });
}

// Phase is still 0 from fold step 4 and stays so until HAND_SHOW_4. The hidden front of the box
// moves along with the box, so it is already in place when the envelope is posted.
void Card_Make::SECOND_SCREEN_OUT() {
    Touch_Pause();
    envelope->runAction(spawn(moveTo(kSlide, DesignPos(kEnvelopeCorner)),
                              scaleTo(kSlide, kEnvelopeSmall * DesignScale.x, kEnvelopeSmall * DesignScale.y)));
    backdrop->runAction(moveTo(kSlide, DesignPos(kBackdropOut)));
    postBackground->runAction(moveTo(kSlide, DesignPos(kPostBackgroundIn)));
    postBox->runAction(moveTo(kSlide, DesignPos(kPostBoxIn)));
    postBoxFront->runAction(moveTo(kSlide, DesignPos(kPostBoxIn)));
    scheduleOnce("HAND_SHOW_4", 1.0f, [this] { HAND_SHOW_4(); });
}

// ---- the hand hint ----

void Card_Make::show(const Gesture& g) {
    // A glide still running from the last showing would pull the hand away from its new start.
    HandPointer->stopAllActions();
    HandPointer->setPosition(DesignPos(g.from));
    HandPointer->runAction(moveTo(kGestureSeconds, DesignPos(g.to)));
}

// Clears both timer names, so a caller needn't know which hint is running.
void Card_Make::stopHint() {
    unschedule("HAND_Action");
    unschedule("HAND_Action_4");
    HandPointer->stopAllActions();
    HandPointer->setPosition(DesignPos(OffScreenPark));
}

// Opens swiping as well as showing the hand. It follows the design screen, the card's drop and
// fold step 3.
void Card_Make::HAND_SHOW() {
    phase = 2;
    show(kSwipeDown);
    schedule("HAND_Action", kHintRepeat, [this] { HAND_Action(); });
}

void Card_Make::HAND_Action() {
    if (hintMode >= 0 && hintMode < static_cast<int>(kHintGestures.size())) show(kHintGestures[size_t(hintMode)]);
}

void Card_Make::HAND_SHOW_4() {
    phase = 4;
    show(kDragEnvelope);
    schedule("HAND_Action_4", kHintRepeat, [this] { show(kDragEnvelope); });
}

} // namespace game
