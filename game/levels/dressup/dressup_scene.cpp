#include "levels/dressup/dressup_scene.h"

#include "core/log.h"
#include "levels/common/hue_layer.h"
#include "levels/common/photo.h"
#include "levels/common/praise.h"
#include "shell/ad_call_jni.h"
#include "shell/effects.h"
#include "shell/progress.h"
#include "shell/sounds.h"
#include "shell/sprite_with_hue.h"
#include "ui/menu.h"
#include "ui/slider.h"

#include <cassert>

namespace game {

using namespace dressup;

namespace dressup {

int categoryIndex(int code) {
    for (int i = 0; i < kCategories; ++i)
        if (kCategoryRows[i].code == code) return i;
    assert(false && "no such dress-up category");
    return 0;
}

const Category& categoryRow(int code) { return kCategoryRows[categoryIndex(code)]; }

} // namespace dressup

namespace {

constexpr std::array<DeskCategory, kCategories> deskRows() {
    std::array<DeskCategory, kCategories> rows{};
    for (int i = 0; i < kCategories; ++i) rows[i] = {kCategoryRows[i].thumbs, kThumbsMade, kCategoryRows[i].variants};
    return rows;
}
constexpr std::array<DeskCategory, kCategories> kDeskRows = deskRows();
constexpr DeskFrame kDeskFrame{kDeskIn, kDeskOut, kDeskUpIn, kDeskUpOut, kDeskDownIn, kDeskDownOut};
const ThumbDeskSetup kDeskSetup{kDeskSlots,  DeskWaiting::Parked, kThumbPark, 0, 0, kArrowLive, kArrowDim, 0,
                                "Bell.mp3", true, 10, &kDeskFrame};

bool hit(const eng::Node* n, eng::Vec2 p) { return n->boundingBox().containsPoint(p); }

} // namespace

DressUpScene::DressUpScene() {
    HairFlagcolor = DressFlagcolor = ShoesColorFlag = MuflurColorFlag = 0;

    hueSlider = addHueSlider(*this, OffScreenPark, DesignScale, 40, [this](eng::ui::Slider&) { valueChanged(); },
                             {kHueMin, kHueMax, kHueMin, kHueDragMax, kHueMin});
    hueSlider->setScale(DesignScale.y, DesignScale.x); // turned upright, so its length follows the height

    background = addSprite(numbered("dressup_bg_%d.png", backgroundNumber), {}, 0);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    effectParticle = BackgroundEffect(this, "Bubble_BG_Part.plist", DesignPos(384, 512), 0, DesignScale);

    bride_ = std::make_unique<BrideStack>(*this, BrideVisit::DressUp, DesignScale);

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

    attachChrome(SceneId::DressUpScene);
    listenForTouches();
    scheduleOnce("Eye_Close", kFirstBlink, [this] { Eye_Close(); });
}

void DressUpScene::Eye_Close() {
    bride_->closeEyes();
    scheduleOnce("Eye_Open", kClosedFor, [this] { Eye_Open(); });
}

void DressUpScene::Eye_Open() {
    bride_->openEyes();
    scheduleOnce("Eye_Close", kOpenFor, [this] { Eye_Close(); });
}

// One column page: its three icons to the slots, top first; every other icon parked.
void DressUpScene::Show_Tool(int page) {
    for (int i = 0; i < kCategories; ++i) {
        const Category& c = kCategoryRows[i];
        icons[i]->setPosition(DesignPos(c.columnPage == page ? kColumnSlots[c.slot] : OffScreenPark));
    }
}

void DressUpScene::SideDeskIn() { desk_->open(categoryIndex(category) + 1); }

void DressUpScene::SideDeskOut() { desk_->slideOut(); }

void DressUpScene::Remove_Thumb() { desk_->parkAll(); }

void DressUpScene::turnColumn(int step) {
    playSound("Tap_BTN.mp3");
    const int page = toolPage + step;
    if (page < 0 || page >= kColumnPages) return; // at an end: the sound and nothing else
    toolPage = page;
    hueSlider->setPosition(DesignPos(OffScreenPark));
    PressPulse(step > 0 ? columnDownArrow : columnUpArrow, 0.9f, DesignScale);
    columnUpArrow->setOpacity(toolPage > 0 ? kArrowLive : kArrowDim);
    columnDownArrow->setOpacity(toolPage < kColumnPages - 1 ? kArrowLive : kArrowDim);
    Show_Tool(toolPage);
    category = 0;
    SideDeskOut();
    Remove_Thumb();
    desk_->clearCategory();
}

void DressUpScene::openCategory(int code) {
    const Category& c = categoryRow(code);
    playVoice(c.toolVoice, true);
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

void DressUpScene::pick(int code, int variant) {
    const Category& c = categoryRow(code);
    *c.keeps = variant;
    JellySquish(desk_->thumb(categoryIndex(code) + 1, variant), DesignScale);
    bride_->wear(c.layer, variant);
    if (c.layer == BrideLayer::Dress) bride_->wear(BrideLayer::DressOver, variant);
    bride_->layer(c.layer)->setVisible(true);
    Partical(c);
    if (c.hueTarget != 0) hueSlider->setValue(kHueAfterPick);
}

void DressUpScene::Partical(const Category& c) {
    playSound(c.pickSound);
    Vocal_Sound();
    Wobble(icon(c.code));
    const float s = DesignScale.y; // the effects are scaled uniformly by the height factor
    eng::Node* first = CelebrationBurst(this, c.effect, DesignPos(c.at[0]), 100, s);
    (c.kept == Kept::Effect ? effectParticle : jewelParticle) = first;
    if (c.points == 2) jewelParticle2 = CelebrationBurst(this, c.effect, DesignPos(c.at[1]), 100, s);
}

void DressUpScene::valueChanged() {
    const float v = hueSlider->value();
    ENG_LOGD("dressup", "Slide Method Value St =====  %f", v);
    for (const Category& c : kCategoryRows)
        if (c.hueTarget != 0 && c.hueTarget == hueTarget) {
            HueLayer{bride_->hueLayer(c.layer), c.angle}.tint(v);
        }
}

void DressUpScene::Done_Method() {
    playVoice("Dressup_Last_Sound.mp3", true);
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
    UnlockNextLevel(8);
}

void DressUpScene::Camera_Method() {
    TakePhoto(*parent(), {icons[0], icons[1], icons[2], icons[3], icons[4], icons[5], icons[6], icons[7], icons[8],
                          backgroundButton, hueSlider, chrome->SettingsButton, chrome->HomeButton, chrome->MusicButton,
                          chrome->RestartButton, cameraButton, nextButton});
}

void DressUpScene::touchBegan(eng::Touch& t) {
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
        background->setTexture(numbered("dressup_bg_%d.png", backgroundNumber));
    }
    if (hit(nextButton, touchPoint)) {
        playSound("Click_1.mp3");
        PressPulse(nextButton, 1.1f, DesignScale);
        if (sceneExists(SceneId::Boy_DressUp)) {
            AdCall_Jni::showChartboostSmallInterstitial();
            changeScene(SceneId::Boy_DressUp, kNextFade);
        } else {
            ENG_LOGI("dressup", "%s is not in the game yet", sceneName(SceneId::Boy_DressUp));
        }
    }
    if (hit(tickButton, touchPoint)) {
        playSound("add.mp3");
        PressPulse(tickButton, 1.1f, DesignScale);
        Done_Method();
    }
    if (hit(columnDownArrow, touchPoint)) turnColumn(+1);
    if (hit(columnUpArrow, touchPoint)) turnColumn(-1);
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

void DressUpScene::touchMoved(eng::Touch& t) { touchPoint = toLayer(t); }

void DressUpScene::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("dressup", "X==>%f,Y==%f", touchPoint.x, touchPoint.y);
}

} // namespace game
