#include "levels/groom/groom_scene.h"

#include "core/log.h"
#include "levels/common/hue_layer.h"
#include "levels/common/photo.h"
#include "levels/common/praise.h"
#include "levels/dressup/bride_look.h"
#include "levels/dressup/dressup_tables.h"
#include "shell/ad_call_jni.h"
#include "shell/effects.h"
#include "shell/progress.h"
#include "shell/sounds.h"
#include "shell/sprite_with_hue.h"
#include "ui/menu.h"
#include "ui/slider.h"

#include <cassert>

namespace game {

using namespace groom;
// The groom's column, desk, buttons and slider stand where the bride's do.
using dressup::kArrowDim, dressup::kArrowLive, dressup::kBackgroundButtonAt, dressup::kCameraAt,
    dressup::kColumnDownAt, dressup::kColumnPanelAt, dressup::kColumnSlots, dressup::kColumnUpAt, dressup::kDeskDownIn,
    dressup::kDeskDownOut, dressup::kDeskIn, dressup::kDeskOut, dressup::kDeskSlots, dressup::kDeskUpIn,
    dressup::kDeskUpOut, dressup::kHueAfterPick, dressup::kHueDragMax, dressup::kHueMax, dressup::kHueMin,
    dressup::kNextAt, dressup::kNextFade, dressup::kSliderAt, dressup::kThumbPark, dressup::kTickAt;

namespace groom {

int categoryIndex(int code) {
    for (int i = 0; i < kCategories; ++i)
        if (kCategoryRows[i].code == code) return i;
    assert(false && "no such groom category");
    return 0;
}

const Category& categoryRow(int code) { return kCategoryRows[categoryIndex(code)]; }

} // namespace groom

namespace {

constexpr std::array<DeskCategory, kCategories> deskRows() {
    std::array<DeskCategory, kCategories> rows{};
    for (int i = 0; i < kCategories; ++i) rows[i] = {kCategoryRows[i].thumbs, kVariants, kVariants};
    return rows;
}
constexpr std::array<DeskCategory, kCategories> kDeskRows = deskRows();
constexpr DeskFrame kDeskFrame{kDeskIn, kDeskOut, kDeskUpIn, kDeskUpOut, kDeskDownIn, kDeskDownOut};
const ThumbDeskSetup kDeskSetup{kDeskSlots,  DeskWaiting::Parked, kThumbPark, 0, 0, kArrowLive, kArrowDim, 0,
                                "Bell.mp3", true, 10, &kDeskFrame};

constexpr float kFirstBlink = 1.0f, kClosedFor = 0.2f, kOpenFor = 3.0f;

bool hit(const eng::Node* n, eng::Vec2 p) { return n->boundingBox().containsPoint(p); }

} // namespace

Boy_DressUp::Boy_DressUp() {
    hueSlider = addHueSlider(*this, OffScreenPark, DesignScale, 40, [this](eng::ui::Slider&) { valueChanged(); },
                             {kHueMin, kHueMax, kHueMin, kHueDragMax, kHueMin});
    hueSlider->setScale(DesignScale.y, DesignScale.x); // turned upright, so its length follows the height

    background = addSprite(numbered("Boy_Dressup_bg_%d.png", backgroundNumber), {}, 0);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    effectParticle = BackgroundEffect(this, "Bubble_BG_Part.plist", DesignPos(384, 512), 0, DesignScale);

    groom_ = std::make_unique<GroomStack>(*this, GroomVisit::DressUp, DesignScale, DesignScale);

    columnPanel = addSprite("dressup_side_pnl.png", kColumnPanelAt, 10);
    columnUpArrow = addSprite("dressup_up.png", kColumnUpAt, 10);
    columnUpArrow->setOpacity(kArrowDim);
    columnDownArrow = addSprite("dressup_down.png", kColumnDownAt, 10);
    for (int i = 0; i < kCategories; ++i) icons[i] = addSprite(kCategoryRows[i].icon, OffScreenPark, 10);
    Show_Tool(0);

    cameraButton = addSprite("camera.png", OffScreenPark, 10);
    tickButton = addSprite("right.png", kTickAt, 10);
    backgroundButton = addSprite("BG_BTN.png", OffScreenPark, 10);
    nextButton = addSprite("next.png", OffScreenPark, 10);

    deskPanel = addSprite("dressup_side_pnl.png", kDeskOut, 9);
    deskUpArrow = addSprite("dressup_up.png", kDeskUpOut, 10);
    deskUpArrow->setOpacity(kArrowDim);
    deskDownArrow = addSprite("dressup_down.png", kDeskDownOut, 10);
    desk_ = std::make_unique<ThumbDesk>(*this, DesignScale, kDeskSetup, kDeskRows,
                                        DeskParts{deskPanel, deskUpArrow, deskDownArrow},
                                        [this](int row, int v) { pick(kCategoryRows[row - 1].code, v); });

    attachChrome(SceneId::Boy_DressUp);
    listenForTouches();
    BlinkLoop(this, "Close_Char",
              {groom_->layer(GroomLayer::Body), kGroomOpenEyes, kGroomClosedEyes, kFirstBlink, kClosedFor, kOpenFor});
}

// One column page: its icons to the slots, top first; every other icon parked.
void Boy_DressUp::Show_Tool(int page) {
    for (int i = 0; i < kCategories; ++i) {
        const Category& c = kCategoryRows[i];
        icons[i]->setPosition(DesignPos(c.columnPage == page ? kColumnSlots[c.slot] : OffScreenPark));
    }
}

void Boy_DressUp::SideDeskIn() { desk_->open(categoryIndex(category) + 1); }

void Boy_DressUp::SideDeskOut() { desk_->slideOut(); }

void Boy_DressUp::Remove_Thumb() { desk_->parkAll(); }

// Each arrow shows its own page, however often it is tapped: down the second, up the first.
void Boy_DressUp::turnColumn(int page) {
    playSound("Tap_BTN.mp3");
    hueSlider->setPosition(DesignPos(OffScreenPark));
    PressPulse(page > 0 ? columnDownArrow : columnUpArrow, 0.9f, DesignScale);
    columnUpArrow->setOpacity(page > 0 ? kArrowLive : kArrowDim);
    columnDownArrow->setOpacity(page > 0 ? kArrowDim : kArrowLive);
    Show_Tool(page);
    category = 0;
    SideDeskOut();
    Remove_Thumb();
    desk_->clearCategory();
}

void Boy_DressUp::openCategory(int code) {
    const Category& c = categoryRow(code);
    if (c.hueTarget != 0) {
        hueTarget = c.hueTarget;
        hueSlider->setPosition(DesignPos(kSliderAt));
        hueSlider->setValue(*c.angle); // clamped to at least 0.2, which recolours at once
    } else {
        hueSlider->setPosition(DesignPos(OffScreenPark));
    }
    PressPulse(icon(code), 1.1f, DesignScale);
    category = code;
    SideDeskIn();
}

void Boy_DressUp::pick(int code, int variant) {
    const Category& c = categoryRow(code);
    *c.keeps = variant;
    JellySquish(desk_->thumb(categoryIndex(code) + 1, variant), DesignScale);
    groom_->wear(c.layer, variant);
    Partical(c);
    if (c.hueTarget != 0) hueSlider->setValue(kHueAfterPick);
}

void Boy_DressUp::Partical(const Category& c) {
    playSound(c.pickSound);
    Vocal_Sound();
    Wobble(icon(c.code));
    const float s = DesignScale.y; // the effects are scaled uniformly by the height factor
    (c.kept == Kept::Effect ? effectParticle : jewelParticle) = CelebrationBurst(this, c.effect, DesignPos(c.at), 100, s);
}

void Boy_DressUp::valueChanged() {
    const float v = hueSlider->value();
    ENG_LOGD("groom", "Slide Method Value St =====  %f", v);
    for (const Category& c : kCategoryRows)
        if (c.hueTarget != 0 && c.hueTarget == hueTarget) HueLayer{groom_->hueLayer(c.layer), c.angle}.tint(v);
}

void Boy_DressUp::Done_Method() {
    playSound("Click_2.mp3");
    for (eng::Node* n : icons) n->setPosition(DesignPos(OffScreenPark));
    for (eng::Node* n : {static_cast<eng::Node*>(hueSlider), static_cast<eng::Node*>(tickButton),
                         static_cast<eng::Node*>(columnPanel), static_cast<eng::Node*>(columnDownArrow),
                         static_cast<eng::Node*>(columnUpArrow)})
        n->setPosition(DesignPos(OffScreenPark));
    SideDeskOut();
    Remove_Thumb();
    cameraButton->setPosition(DesignPos(kCameraAt));
    backgroundButton->setPosition(DesignPos(kBackgroundButtonAt));
    nextButton->setPosition(DesignPos(kNextAt));
    finished = true;
    UnlockNextLevel(9);
}

void Boy_DressUp::Camera_Method() {
    TakePhoto(*parent(), {icons[0], icons[1], icons[2], icons[3], backgroundButton, hueSlider, chrome->SettingsButton,
                          chrome->HomeButton, chrome->MusicButton, chrome->RestartButton, cameraButton, nextButton});
}

void Boy_DressUp::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    chrome->foldOnTouch();
    if (hit(cameraButton, touchPoint)) {
        PressPulse(cameraButton, 1.1f, DesignScale);
        Camera_Method();
    }
    if (hit(backgroundButton, touchPoint)) {
        PressPulse(backgroundButton, 0.9f, DesignScale);
        playSound("Bell.mp3");
        backgroundNumber = backgroundNumber % kBackgrounds + 1;
        background->setTexture(numbered("Boy_Dressup_bg_%d.png", backgroundNumber));
    }
    if (hit(nextButton, touchPoint)) {
        playSound("Click_1.mp3");
        PressPulse(nextButton, 1.1f, DesignScale);
        AdCall_Jni::showFullScreenAd();
        changeScene(SceneId::Ring_Wear, kNextFade);
    }
    if (hit(tickButton, touchPoint)) {
        playSound("add.mp3");
        PressPulse(tickButton, 1.1f, DesignScale);
        Done_Method();
    }
    if (hit(columnDownArrow, touchPoint)) turnColumn(1);
    if (hit(columnUpArrow, touchPoint)) turnColumn(0);
    for (const Category& c : kCategoryRows)
        if (hit(icon(c.code), touchPoint)) openCategory(c.code);
    if (hit(deskDownArrow, touchPoint)) {
        playSound("ok.mp3");
        desk_->next();
    }
    if (hit(deskUpArrow, touchPoint)) {
        playSound("ok.mp3");
        desk_->prev();
    }
    desk_->pick(touchPoint);
}

void Boy_DressUp::touchMoved(eng::Touch& t) { touchPoint = toLayer(t); }

void Boy_DressUp::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("groom", "X==>%f,Y==%f", touchPoint.x, touchPoint.y);
}

} // namespace game
