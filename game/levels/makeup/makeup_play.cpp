// The makeup studio in play: the touch pass over every target, the ToolShelf and SideDesk paging, a
// desk tap, a pick and what it sets off, the hue slider and the completion.
#include "levels/makeup/makeup_scene.h"

#include "action/actions.h"
#include "core/log.h"
#include "levels/common/level_complete.h"
#include "levels/makeup/paging.h"
#include "shell/effects.h"
#include "shell/progress.h"
#include "shell/shared_state.h"
#include "shell/sounds.h"

#include <string>

namespace game {

using namespace makeup;
using namespace eng::act;

namespace {

void setArrow(eng::Node* arrow, Arrow a) {
    if (a != Arrow::Keep) arrow->setOpacity(a == Arrow::Dim ? kDim : kBright);
}

} // namespace

bool MakeUpScene::hits(const eng::Node* n) const { return n->boundingBox().containsPoint(touchPoint); }

// Every step is tried for every touch; a later step sees what an earlier one moved.
void MakeUpScene::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    effectPoint = touchPoint;
    chrome->foldOnTouch();
    if (hits(doneButton)) LevelComplete();
    if (hits(shelfNext)) shelfTap(+1);
    if (hits(shelfPrev)) shelfTap(-1);
    // The hair and eyes desks exclude each other (hair first); the other ten are tested one by one.
    if (hits(toolDesks[0]))
        deskTap(1);
    else if (hits(toolDesks[1]))
        deskTap(2);
    for (int k = 3; k <= kCategories; ++k)
        if (hits(toolDesks[k - 1])) deskTap(k);
    if (hits(deskDown)) sideDeskTap(+1);
    if (hits(deskUp)) sideDeskTap(-1);
    sideThumbs->pick(touchPoint);
}

void MakeUpScene::touchMoved(eng::Touch& t) { touchPoint = toLayer(t); }

void MakeUpScene::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("makeup", "X==>%f,Y==%f", touchPoint.x, touchPoint.y);
}

void MakeUpScene::LevelComplete() {
    PressLevelCompleteButton(doneButton, DesignScale);
    changeScene(SceneId::DressUpScene, kExitFade);
}

// ------------------------------------------------------------------ the ToolShelf

void MakeUpScene::shelfTap(int delta) {
    eng::Sprite* arrow = delta > 0 ? shelfNext : shelfPrev;
    Slider_OUT();
    playSound("Tap_BTN.mp3");
    shelfPulse(arrow);
    const PageStep s = stepPage(shelfPage, delta, kShelfPages);
    if (!s.moved) return;
    shelfPage = s.page;
    if (delta > 0)
        Remove_Phase(shelfPage);
    else
        Return_Phase(shelfPage);
    closeCategory();
    setArrow(shelfPrev, s.back);
    setArrow(shelfNext, s.ahead);
}

// To a uniform 1.2 m and back to a uniform m, m the mean of the design scale's two factors.
void MakeUpScene::shelfPulse(eng::Node* arrow) {
    const float m = (DesignScale.x + DesignScale.y) / 2;
    const float up = static_cast<float>(1.2 * double(m));
    arrow->runAction(sequence(scaleTo(0.1f, up), scaleTo(0.1f, m)));
}

void MakeUpScene::slideDesk(int k, eng::Vec2 to) { toolDesks[k - 1]->runAction(backOut(moveTo(kShelfSlide, DesignPos(to)))); }

// Forward onto page p: the desks of page p - 1 slide out to the left, those of page p come in.
void MakeUpScene::Remove_Phase(int toPage) {
    chrome->Touch_Pause();
    for (const CategoryRow& r : kCategoryRows)
        if (r.page == toPage - 1) slideDesk(int(r.k), {r.leavesToX, r.deskAt.y});
    for (const CategoryRow& r : kCategoryRows)
        if (r.page == toPage) slideDesk(int(r.k), r.deskAt);
}

// Back onto page p: its desks come back first, then those of page p + 1 slide away to the right.
void MakeUpScene::Return_Phase(int toPage) {
    chrome->Touch_Pause();
    for (const CategoryRow& r : kCategoryRows)
        if (r.page == toPage) slideDesk(int(r.k), r.deskAt);
    for (const CategoryRow& r : kCategoryRows)
        if (r.page == toPage + 1) slideDesk(int(r.k), {kRightWait, r.deskAt.y});
}

// ------------------------------------------------------------------ a desk and the SideDesk

void MakeUpScene::deskTap(int k) {
    const CategoryRow& r = rowOf(k);
    playVoice(r.toolVoice, true);
    if (r.hueMode != 0) {
        sliderMode = r.hueMode;
        hueSlider->setPosition(DesignPos(kSliderShown));
        hueSlider->setValue(*kHueModes[r.hueMode - 1].angle);
    } else {
        Slider_OUT();
    }
    JellySquish(toolDesks[k - 1], DesignScale);
    if (r.k == Cat::hair) {
        CelebrationBurst(this, "Hair_Plist.plist", DesignPos(kHairEffectAt), kEffectsZ, kHairEffectScale * DesignScale.y);
    } else {
        for (int p = 0; p < r.tapSparkles.count; ++p)
            CelebrationBurst(this, "cleanParticles_small.plist", DesignPos(r.tapSparkles.at[p]), kEffectsZ);
    }
    playSound(kTapSound); // Tool_Sound
    sideThumbs->open(k); // from its first ThumbPage, whatever was open before
}

void MakeUpScene::sideDeskTap(int delta) {
    playSound("ok.mp3"); // also at the ends, where no page follows
    if (delta > 0)
        sideThumbs->next();
    else
        sideThumbs->prev();
}

// A page change of the shelf closes the open category: its thumbnails go and the SideDesk leaves.
void MakeUpScene::closeCategory() {
    sideThumbs->clearCategory();
    sideThumbs->parkAll();
    sideThumbs->slideOut();
}

// ------------------------------------------------------------------ a pick

void MakeUpScene::pick(int k, int i) {
    const CategoryRow& r = rowOf(k);
    if (r.ignoredWhileClosed && eyesClosed) return;
    JellySquish(sideThumbs->thumb(k, i), DesignScale);
    eng::Sprite* layer = face(r.layer);
    if (r.shownByPick) layer->setVisible(true);
    if (r.closedPictures) face(Face::closedEyelash)->setTexture(numbered(r.closedPictures, i));
    layer->setTexture(numbered(r.pictures, i));
    ChoiceEffect(k);
    *r.look = i;
    if (r.secondReset) hueSlider->setValue(kHueReset);
}

void MakeUpScene::ChoiceEffect(int k) {
    const CategoryRow& r = rowOf(k);
    playSound(r.pickSound);
    if (r.required) {
        doneFlags[k - 1] = true;
        COMPLETE_METHOD();
    }
    if (r.hueMode != 0) {
        sliderMode = r.hueMode;
        Slider_IN();
    }
    Vocal_Sound();
    Wobble(toolDesks[k - 1]);
    if (r.k == Cat::hair) {
        CelebrationBurst(this, "Hair_Plist.plist", DesignPos(kHairEffectAt), kEffectsZ, kHairEffectScale * DesignScale.y);
    } else {
        for (int p = 0; p < r.stars.count; ++p) StarFlight(r.stars.at[p]);
    }
}

// A trail of stars from the touched thumbnail (the raw touch point) to the changed part of the face.
void MakeUpScene::StarFlight(eng::Vec2 target) {
    eng::Node* stars = CelebrationBurst(this, "Star_Flow.plist", effectPoint, kEffectsZ, DesignScale.y);
    stars->runAction(sequence(moveTo(kStarFlight, DesignPos(target)), delay(kStarLinger), removeSelf()));
}

// ------------------------------------------------------------------ the hue slider

void MakeUpScene::Slider_IN() {
    hueSlider->setValue(kHueReset);
    hueSlider->setPosition(DesignPos(kSliderShown));
}

void MakeUpScene::Slider_OUT() {
    sliderMode = 0;
    hueSlider->setPosition(DesignPos(kSliderParked));
}

// The value is the angle in radians; it recolours the layer of the slider's mode and is stored.
void MakeUpScene::valueChanged(eng::ui::Slider& sender) {
    const float v = sender.value();
    ENG_LOGD("makeup", "Slide Method Value St =====  %f", v);
    if (sliderMode >= 1 && sliderMode <= int(hueLayers.size())) hueLayers[sliderMode - 1].tint(v);
}

// About one pick in three is praised; with the sound off no number is drawn at all.
void MakeUpScene::Vocal_Sound() {
    if (MUSIC != 1) return;
    const int n = 1 + static_cast<int>(praiseRandom() % kPraiseDraws);
    for (const Praise& p : kPraise)
        if (p.n == n) playSound(p.file);
}

// ------------------------------------------------------------------ completion

void MakeUpScene::COMPLETE_METHOD() {
    for (const CategoryRow& r : kCategoryRows)
        if (r.required && !doneFlags[index(r.k)]) return;
    doneButton->setPosition(DesignPos(kDoneShown));
    UnlockNextLevel(7);
}

} // namespace game
