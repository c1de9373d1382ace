// The invitation card level: its set-up and the design stage (six categories of thumbnails in
// scrolling strips, the picks that compose the card, the backdrop button). Folding is card_folding.cpp.
#include "levels/card/card_make.h"

#include "action/actions.h"
#include "levels/common/level_complete.h"
#include "levels/common/thumb_strip.h"
#include "shell/effects.h"
#include "shell/sounds.h"

#include <string>

namespace game {

using namespace eng::act;
using namespace card;

namespace {
// The numbers are joined with no separator: ("C_bg_", 1, 1) gives "C_bg_11.png". A negative b is
// left out, so ("Card_BG_", 1) gives "Card_BG_1.png".
std::string numbered(const char* prefix, int a, int b = -1) {
    std::string s = prefix + std::to_string(a);
    if (b >= 0) s += std::to_string(b);
    return s + ".png";
}
} // namespace

// Sprites come first, then strips, drags and chrome, and last the touches and the frame update
// that use them.
Card_Make::Card_Make() {
    const eng::Vec2 centre{visibleSize.width / 2, visibleSize.height / 2};
    mainBackground = addSprite("Card_Main_BG.png", {}, 0);
    mainBackground->setPosition(centre);
    backdrop = addSprite(numbered("Card_BG_", backdropIndex), {}, 0);
    backdrop->setPosition(centre);
    // The main icon, text and small icon have a picture from the start but stay hidden until
    // Thumb_Change shows them.
    cardMainIcon = addSprite("C_M_icon_1.png", kMainIconAt, 0);
    cardMainIcon->setVisible(false);
    postBackground = addSprite("Post_BG.png", kPostBackgroundAt, 0);
    postBox = addSprite("Post_Box.png", kPostBoxAt, 0);
    postBox->setAnchor({0.5f, 0});
    postBoxFront = addSprite("Post_Box_UP.png", kPostBoxAt, 5);
    postBoxFront->setAnchor({0.5f, 0});
    postBoxFront->setVisible(false);
    stripPanel = addSprite("Card_Panel.png", {384, 0}, 0);
    stripPanel->setAnchor({0.5f, 0});
    // These two files match the starting choices of 1 and 1 in categoryChoice, so the paper is a
    // valid pair before anything is picked.
    cardBackground = addSprite("C_bg_11.png", kCardAt, 0);
    cardFrame = addSprite("C_frame_1.png", kCardAt, 0);
    cardText = addSprite("C_txt_61.png", kTextAt, 0);
    cardText->setVisible(false);
    cardIcon = addSprite("C_icon_1.png", kIconAt, 0);
    cardIcon->setVisible(false);
    closeButton = addSprite("Thumb_Close.png", kCloseParked, 10);
    nextButton = addSprite("next.png", kNextParked, 10);
    backdropButton = addSprite("BG_BTN.png", kBackdropButtonAt, 10);
    HandPointer = addSprite("handPointer.png", OffScreenPark, 5);
    HandPointer->setAnchor({0, 1}); // the fingertip
    // The flap at z 1 covers the envelope and the folded card at 0, so the card looks tucked in
    // when it sinks.
    envelope = addSprite("CM_FoldCover11.png", OffScreenPark, 0);
    envelopeFlap = addSprite("CM_FoldCoverUP.png", OffScreenPark, 1);
    // The drag markers: never seen (under everything), only their boxes count.
    envelopeDot = addSprite("dott_sprite.png", kEnvelopeDropAt, -1);
    foldCard = addSprite("CM_FoldCard1.png", OffScreenPark, 0);
    cardDot = addSprite("dott_sprite.png", OffScreenPark, -1);
    postSlotDot = addSprite("dott_sprite.png", kPostSlotAt, -1);

    categoryStrip = ThumbStrip::add(*this, kStripIn, kCategoryContent);
    // Categories count from 1 in the callbacks and file names, but from 0 in the arrays, hence c -
    // 1 throughout.
    for (int c = 1; c <= kCategories; ++c)
        ThumbStrip::addButton(categoryStrip, numbered("Thumb_icon_", c), {kCategoryX[c - 1], kButtonY},
                              [this, c] { Category_Click(c); });
    // The row first shows its far end, then glides back to its first button.
    categoryStrip->setContentOffset(-768 * DesignScale.x);
    categoryStrip->scrollToLeftEnd(kPreviewScroll);
    for (int c = 1; c <= kCategories; ++c) {
        thumbStrips[c - 1] = ThumbStrip::add(*this, kStripOut, kThumbContent);
        // Thumbnails stand one pitch apart, so the third is at kThumbFirstX plus two pitches. The
        // callback copies c and v, as both change on the next pass.
        for (int v = 1; v <= kVariants; ++v)
            ThumbStrip::addButton(thumbStrips[c - 1], numbered(kThumbPrefix[c - 1], v, 1),
                                  {kThumbFirstX + kThumbPitch * float(v - 1), kButtonY},
                                  [this, c, v] { Thumb_Click(c, v); });
    }
    // The drag entries take the sprite pointers as they are now, so every dragged sprite must
    // exist already.
    addDrags();
    // Must be in place before touches arrive: touchBegan and Touch_Pause use chrome without a null
    // check.
    attachChrome(SceneId::Card_Make);
    listenForTouches();
    scheduleUpdate([this](float dt) { update(dt); });
}

eng::Sprite* Card_Make::part(Part p) const {
    switch (p) {
    case Part::Background: return cardBackground;
    case Part::Frame: return cardFrame;
    case Part::Icon: return cardIcon;
    case Part::MainIcon: return cardMainIcon;
    case Part::Text: return cardText;
    case Part::Backdrop: return backdrop;
    case Part::FoldCard: return foldCard;
    case Part::Envelope: return envelope;
    case Part::Hand: return HandPointer;
    }
    // Reached only by a value outside the enum, as each named part returns above.
    return nullptr;
}

// The latch opens again only through this callback, so the card's row must keep a pause above 0;
// it is 1 second. At 0, one category tap would shut the categories for good.
void Card_Make::Touch_Pause() {
    chrome->Touch_Pause([this] { categoryLatch = 1; });
}

// ---- design ----

void Card_Make::Category_Click(int c) {
    // Only while designing: a strip tapped as the design screen clears away must not come back.
    if (phase != 1 || categoryLatch != 1) return;
    // Shut until the pause started in Thumb_IN runs out, so a second category can't open while the
    // strips are changing places. The category is stored first because Thumb_IN reads it to pick
    // the strip.
    categoryLatch = 0;
    category = c;
    Thumb_IN();
}

// Uses the category bound to the button, not the category field, so a thumbnail always changes its
// own part of the card.
void Card_Make::Thumb_Click(int c, int v) {
    if (phase != 1) return;
    categoryChoice[c - 1] = v;
    Thumb_Change(c);
}

void Card_Make::Thumb_IN() {
    playSound("add.mp3");
    Touch_Pause();
    categoryStrip->runAction(moveTo(kSlide, DesignPos(kCategoryAway)));
    // Guards the index: category is 0 until the first category tap.
    if (category >= 1 && category <= kCategories) {
        eng::ui::ScrollView* s = thumbStrips[category - 1];
        ThumbStrip::setContent(s, kThumbContent);
        s->runAction(moveTo(kSlide, DesignPos(kStripIn)));
        // Starts the strip from its far end each time it opens, then lets it glide back to the
        // first thumbnail.
        s->setContentOffset(-768 * DesignScale.x);
        s->scrollToLeftEnd(kPreviewScroll);
    }
    closeButton->runAction(moveTo(kSlide, DesignPos(kCloseShown)));
}

void Card_Make::Thumb_OUT() {
    playSound("ok.mp3");
    Touch_Pause();
    categoryStrip->runAction(moveTo(kSlide, DesignPos(kStripIn)));
    categoryStrip->setContentOffset(-768 * DesignScale.x);
    categoryStrip->scrollToLeftEnd(kPreviewScroll);
    if (category >= 1 && category <= kCategories)
        thumbStrips[category - 1]->runAction(moveTo(kSlide, DesignPos(kStripOut)));
    closeButton->runAction(moveTo(kSlide, DesignPos(kCloseParked)));
    // Frame and background aren't asked for, since they start with valid choices. The test runs
    // only as a strip closes, so the button appears on the first close after all three picks are
    // made.
    if (iconChosen == 1 && textChosen == 1 && mainIconChosen == 1) {
        nextButton->runAction(moveTo(kSlide, DesignPos(kNextShown)));
        NextPulse(nextButton, DesignScale);
    }
}

// The caller must have stored the pick in categoryChoice, since the textures are built from there.
// The sound and burst come even when a check below leaves the card unchanged.
void Card_Make::Thumb_Change(int c) {
    playSound("ItemSelection.mp3");
    CelebrationBurst(this, "Hair_Plist.plist", DesignPos(kCentre), 5);
    // A choice of 0 means nothing picked yet, and no picture is loaded for it.
    const auto ok = [](int v) { return v >= 1 && v <= kVariants; };
    const int f = categoryChoice[0], b = categoryChoice[1], i = categoryChoice[2], m = categoryChoice[3],
              t = categoryChoice[4], col = categoryChoice[5];
    switch (c) {
    case 1:
    case 2:
        // The paper always shows the pair (frame, background), whichever was picked last.
        if (!ok(f) || !ok(b)) break;
        // With frame 2 and background 3 this loads "C_bg_23.png". A later change to frame 4 loads
        // "C_bg_43.png" and "C_frame_4.png", keeping the background choice.
        cardBackground->setTexture(numbered("C_bg_", f, b));
        if (c == 1) cardFrame->setTexture(numbered("C_frame_", f));
        break;
    case 3:
        if (!ok(i)) break;
        iconChosen = 1;
        cardIcon->setVisible(true);
        cardIcon->setTexture(numbered("C_icon_", i));
        break;
    case 4:
        if (!ok(m)) break;
        mainIconChosen = 1;
        cardMainIcon->setVisible(true);
        cardMainIcon->setTexture(numbered("C_M_icon_", m));
        break;
    case 5:
    case 6:
        // Either category counts as choosing the text, because both choices start at 1: picking 4
        // in the sixth alone shows "C_txt_14.png".
        textChosen = 1;
        if (!ok(t) || !ok(col)) break;
        cardText->setVisible(true);
        cardText->setTexture(numbered("C_txt_", t, col));
        break;
    default: break;
    }
}

// ---- touches ----

void Card_Make::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    // Folds in every phase, and the touch then carries on to the phase's own handling.
    chrome->foldOnTouch();
    switch (phase) {
    case 1:
        if (backdropButton->boundingBox().containsPoint(touchPoint)) {
            PressPulse(backdropButton, 0.9f, DesignScale);
            playSound("next.mp3");
            // Runs from 1 to kBackdrops and wraps: the last backdrop is followed by number 1.
            backdropIndex = backdropIndex > kBackdrops - 1 ? 1 : backdropIndex + 1;
            backdrop->setTexture(numbered("Card_BG_", backdropIndex));
        }
        if (closeButton->boundingBox().containsPoint(touchPoint)) {
            PressPulse(closeButton, 0.9f, DesignScale);
            playSound("Button.mp3");
            Thumb_OUT();
        }
        if (nextButton->boundingBox().containsPoint(touchPoint)) {
            PressLevelCompleteButton(nextButton, DesignScale);
            // Sets phase 0, so another press on the button finds no case to run.
            FIRST_SCREEN_OUT();
        }
        break;
    case 2:
        // Both points start equal, so nothing is left over from the last touch. They stay in the
        // touch's own coordinates, as in touchMoved and touchEnded, and decide measures them
        // against the visible width.
        swipeStart = swipeCurrent = t.location;
        swipeArmed = true;
        break;
    case 3:
    // The phase chooses the drag: the folded card in 3, the envelope in 4.
    case 4: drags.pickUp(phase, touchPoint, t.id); break;
    case 5:
        if (nextButton->boundingBox().containsPoint(touchPoint)) {
            PressLevelCompleteButton(nextButton, DesignScale);
            changeScene(SceneId::Ring_Make, 1.0f);
        }
        break;
    // Phase 0 lands here, so touches are ignored while the pieces move by themselves.
    default: break;
    }
}

} // namespace game
