/*
 * Builds the ring scene from one setup and moves it between a strip of categories and a strip of
 * thumbnails. Category_Click stores the category and calls Thumb_IN; Thumb_Click stores the
 * variant and calls Thumb_Change, which changes the ring at once. Thumb_OUT, reached from the
 * close button, brings the categories back and checks whether the ring is finished. category ties
 * these together, since it names the strip that Thumb_OUT must put away.
 */
#include "levels/ring/ring_make.h"

#include "action/actions.h"
#include "core/log.h"
#include "levels/common/level_complete.h"
#include "levels/common/thumb_strip.h"
#include "shell/ad_call_jni.h"
#include "shell/effects.h"
#include "shell/progress.h"
#include "shell/sounds.h"

#include <string>

namespace game {

using namespace eng::act;
using namespace ring;

// A negative b is left out: picture("Main", 3) ends in "_Main3.png" and picture("Panel", 2, 4) in
// "_Panel24.png". The two numbers run together with no separator.
std::string RingDesign::picture(const char* kind, int a, int b) const {
    std::string name = std::string(setup_.prefix) + "_" + kind + std::to_string(a);
    if (b >= 0) name += std::to_string(b);
    return name + ".png";
}

RingDesign::RingDesign(const RingSceneSetup& setup) : setup_(setup) {
    mainBackground = addSprite("RS_BG.png", {}, 0);
    mainBackground->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    stripPanel = addSprite("Card_Panel.png", {384, 0}, 0);
    stripPanel->setAnchor({0.5f, 0});
    ringBoxBack = addSprite("RS_RingBox1.png", kRingBoxAt, 0);
    // At order 1 the front of the box is drawn over the ring parts at order 0, so the ring sits
    // inside the box.
    ringBoxFront = addSprite("RS_RingBox2.png", kRingBoxAt, 1);
    ringParts[0] = addSprite(picture("Use", 1, 1), kPart1At, 0);
    // Part 3 first, so part 2 (the main stone) is drawn over it.
    ringParts[2] = addSprite(picture("Use", 3, 1), setup_.upperPartsAt, 0);
    ringParts[1] = addSprite(picture("Use", 2, 1), setup_.upperPartsAt, 0);
    ringParts[1]->setVisible(false);
    ringParts[2]->setVisible(false);
    closeButton = addSprite("Thumb_Close.png", kCloseParked, 0);
    nextButton = addSprite("next.png", kNextParked, 0);

    categoryStrip = ThumbStrip::add(*this, kStripIn, 1.0);
    for (int c = 1; c <= kCategories; ++c)
        ThumbStrip::addButton(categoryStrip, picture("Main", c), {kCategoryX[c - 1], kCategoryY},
                              [this, c] { Category_Click(c); });
    // Each button captures c and v by value, because the loop variables are gone by the time it is
    // tapped.
    for (int c = 1; c <= kCategories; ++c) {
        thumbStrips[c - 1] = ThumbStrip::add(*this, kStripOut, kThumbContent);
        for (int v = 1; v <= kVariants; ++v)
            ThumbStrip::addButton(thumbStrips[c - 1], picture("Panel", c, v),
                                  {kThumbFirstX + kThumbPitch * float(v - 1), kThumbY}, [this, c, v] { Thumb_Click(c, v); });
    }
    attachChrome(setup_.self);
    listenForTouches();
}

void RingDesign::Category_Click(int c) {
    // The latch drops further category taps until the Touch_Pause callback sets it to 1 again. A
    // second category taken in between would overwrite category, and Thumb_OUT would then leave
    // the first strip on screen.
    if (categoryLatch != 1) return;
    categoryLatch = 0;
    category = c;
    Thumb_IN();
}

void RingDesign::Thumb_Click(int c, int v) {
    categoryChoice[c - 1] = v;
    Thumb_Change(c);
}

void RingDesign::Thumb_IN() {
    playSound("add.mp3");
    chrome->Touch_Pause([this] { categoryLatch = 1; });
    categoryStrip->runAction(moveTo(kSlide, DesignPos(kCategoryAway)));
    // category is 0 until the first click, and index -1 would lie outside the array.
    if (category >= 1 && category <= kCategories) {
        ThumbStrip::setContent(thumbStrips[category - 1], kThumbContent);
        thumbStrips[category - 1]->runAction(moveTo(kSlide, DesignPos(kStripIn)));
    }
    closeButton->runAction(moveTo(kSlide, DesignPos(kCloseShown)));
}

void RingDesign::Thumb_OUT() {
    playSound("ok.mp3");
    chrome->Touch_Pause([this] { categoryLatch = 1; });
    categoryStrip->runAction(moveTo(kSlide, DesignPos(kStripIn)));
    if (category >= 1 && category <= kCategories)
        thumbStrips[category - 1]->runAction(moveTo(kSlide, DesignPos(kStripOut)));
    closeButton->runAction(moveTo(kSlide, DesignPos(kCloseParked)));
    // Part 1 is not asked for, as it shows from the start. These flags are separate from
    // categoryChoice, whose starting 1 for part 2 does not count as a choice.
    if (part2Chosen == 1 && part3Chosen == 1) {
        if (setup_.unlocksLevel3) UnlockNextLevel(3);
        nextButton->runAction(moveTo(kSlide, DesignPos(kNextShown)));
        NextPulse(nextButton, DesignScale);
    }
}

void RingDesign::Thumb_Change(int k) {
    playSound("magic_effect.mp3");
    CelebrationBurst(this, "puzzleExplosion.plist", DesignPos(384, 512), 5);
    // Thumb_Click must store the variant before this runs, as it is read from categoryChoice and
    // not passed in. The sound and burst above play even if the range check then returns.
    const int v = categoryChoice[k - 1];
    if (v < 1 || v > kVariants) return;
    if (k == 2) part2Chosen = 1;
    if (k == 3) part3Chosen = 1;
    if (k != 1) ringParts[k - 1]->setVisible(true);
    ringParts[k - 1]->setTexture(picture("Use", k, v));
}

void RingDesign::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    chrome->foldOnTouch();
    if (closeButton->boundingBox().containsPoint(touchPoint)) {
        PressPulse(closeButton, 0.9f, DesignScale);
        playSound("Button.mp3");
        Thumb_OUT();
    }
    if (nextButton->boundingBox().containsPoint(touchPoint)) {
        PressLevelCompleteButton(nextButton, DesignScale);
        FIRST_SCREEN_OUT();
    }
}

void RingDesign::FIRST_SCREEN_OUT() {
    // Tested before the advert, so when the next scene does not exist no advert is shown and the
    // player stays here.
    if (!sceneExists(setup_.next)) {
        ENG_LOGI("ring", "%s is not in the game yet", sceneName(setup_.next));
        return;
    }
    if (setup_.advertBeforeNext) AdCall_Jni::showFullScreenAd();
    changeScene(setup_.next, kNextFade);
}

void RingDesign::touchMoved(eng::Touch& t) { touchPoint = toLayer(t); }

void RingDesign::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("ring", "x==>%f,y==>%f", touchPoint.x, touchPoint.y);
}

} // namespace game
