/*
 * Runs a dress-up scene from a table row. A tap is hit-tested in touchBegan(), which turns the
 * tool column, opens a category or hands the point to the thumbnail desk. A picked thumbnail comes
 * back through the desk's callback into pick(), which stores the number, dresses the figure
 * through wear() and resets the hue slider. Slider reports reach valueChanged(), which tints the
 * categories sharing the current hueTarget. buildBack() has to run before buildTools(), because
 * the latter starts the touches and they use the slider and the room.
 */
#include "levels/common/dressup_level.h"

#include "core/log.h"
#include "levels/common/hue_layer.h"
#include "levels/common/photo.h"
#include "levels/common/praise.h"
#include "levels/dressup/bride_look.h"
#include "shell/effects.h"
#include "shell/progress.h"
#include "shell/sounds.h"
#include "shell/sprite_with_hue.h"
#include "ui/menu.h"
#include "ui/slider.h"

#include <cassert>
#include <vector>

namespace game {

using namespace dressup;

namespace dressup {

// A linear search giving the 0-based row. With asserts compiled out an unknown code falls back to
// row 0.
int categoryIndex(std::span<const Category> rows, int code) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].code == code) return static_cast<int>(i);
    assert(false && "no such dress-up category");
    return 0;
}

} // namespace dressup

namespace {

constexpr DeskFrame kDeskFrame{kDeskIn, kDeskOut, kDeskUpIn, kDeskUpOut, kDeskDownIn, kDeskDownOut};
const ThumbDeskSetup kDeskSetup{kDeskSlots,  DeskWaiting::Parked, kThumbPark, 0, 0, kArrowLive, kArrowDim, 0,
                                "Bell.mp3", true, 10, &kDeskFrame};

bool hit(const eng::Node* n, eng::Vec2 p) { return n->boundingBox().containsPoint(p); }

} // namespace

// The row is kept by reference, so the Level passed in must outlive the scene. The assert guards
// icons, a fixed array of nine that buildTools() fills with one entry per category.
DressUpLevel::DressUpLevel(const Level& level) : row(level) {
    assert(row.categories.size() <= kMostCategories);
    for (const Category& c : row.categories) deskRows.push_back({c.thumbs, row.thumbsMade, c.variants});
}

void DressUpLevel::buildBack() {
    hueSlider = addHueSlider(*this, OffScreenPark, DesignScale, 40, [this](eng::ui::Slider&) { valueChanged(); },
                             {kHueMin, kHueMax, kHueMin, kHueDragMax, kHueMin});
    hueSlider->setScale(DesignScale.y, DesignScale.x); // turned upright, so its length follows the height

    background = addSprite(numbered(row.background, backgroundNumber), {}, 0);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    effectParticle = BackgroundEffect(this, "Bubble_BG_Part.plist", DesignPos(384, 512), 0, DesignScale);
}

void DressUpLevel::buildTools() {
    columnPanel = addSprite("dressup_side_pnl.png", kColumnPanelAt, 10);
    columnUpArrow = addSprite("dressup_up.png", kColumnUpAt, 10);
    columnUpArrow->setOpacity(kArrowDim);
    columnDownArrow = addSprite("dressup_down.png", kColumnDownAt, 10);
    for (size_t i = 0; i < row.categories.size(); ++i) icons[i] = addSprite(row.categories[i].icon, OffScreenPark, 10);
    // toolPage starts at 0, so page 0 is laid out and the up arrow above is dimmed to match.
    Show_Tool(0);

    cameraButton = addSprite("camera.png", OffScreenPark, 10);
    tickButton = addSprite("right.png", kTickAt, 10);
    backgroundButton = addSprite("BG_BTN.png", OffScreenPark, 10);
    nextButton = addSprite("next.png", OffScreenPark, 10);

    deskPanel = addSprite("dressup_side_pnl.png", kDeskOut, 9);
    deskUpArrow = addSprite("dressup_up.png", kDeskUpOut, 10);
    deskUpArrow->setOpacity(kArrowDim);
    deskDownArrow = addSprite("dressup_down.png", kDeskDownOut, 10);
    // The desk numbers its rows from 1, hence r - 1 here and the + 1 in openCategory() and pick():
    // desk row 3 is categories[2].
    desk_ = std::make_unique<ThumbDesk>(*this, DesignScale, kDeskSetup, deskRows,
                                        DeskParts{deskPanel, deskUpArrow, deskDownArrow},
                                        [this](int r, int v) { pick(row.categories[r - 1].code, v); });

    attachChrome(row.scene);
    // Touches start last because touchBegan() reads the buttons, the desk and the chrome without
    // null checks.
    listenForTouches();
}

// One column page: its icons to the slots, top first; every other icon parked.
void DressUpLevel::Show_Tool(int page) {
    for (size_t i = 0; i < row.categories.size(); ++i) {
        const Category& c = row.categories[i];
        icons[i]->setPosition(DesignPos(c.columnPage == page ? kColumnSlots[c.slot] : OffScreenPark));
    }
}

// With two pages and page 1 showing, a down tap on Counted arrows computes page 2 and returns
// early. On Fixed arrows it computes page 1 again, passes the range check and runs the rest, so
// even a repeated tap closes the desk.
void DressUpLevel::turnColumn(int step) {
    playSound("Tap_BTN.mp3");
    const int page = row.arrows == ColumnArrows::Fixed ? (step > 0 ? row.columnPages - 1 : 0) : toolPage + step;
    if (page < 0 || page >= row.columnPages) return; // at an end: the sound and nothing else
    toolPage = page;
    hueSlider->setPosition(DesignPos(OffScreenPark));
    PressPulse(step > 0 ? columnDownArrow : columnUpArrow, 0.9f, DesignScale);
    columnUpArrow->setOpacity(toolPage > 0 ? kArrowLive : kArrowDim);
    columnDownArrow->setOpacity(toolPage < row.columnPages - 1 ? kArrowLive : kArrowDim);
    Show_Tool(toolPage);
    // Turning the page also ends the open category. hueTarget keeps its value, but the slider that
    // would use it is parked.
    category = 0;
    desk_->slideOut();
    desk_->parkAll();
    desk_->clearCategory();
}

void DressUpLevel::openCategory(int code) {
    const Category& c = row.categories[categoryIndex(row.categories, code)];
    if (c.toolVoice) playVoice(c.toolVoice, true);
    if (c.hueTarget != 0) {
        // Set before setValue(), whose report runs valueChanged() at once. With the old target
        // still in place, the previous category's layer would take this category's angle.
        hueTarget = c.hueTarget;
        hueSlider->setPosition(DesignPos(kSliderAt));
        hueSlider->setValue(*c.angle); // clamped to at least 0.2, which recolours at once
    } else {
        hueSlider->setPosition(DesignPos(OffScreenPark));
    }
    PressPulse(icon(code), 1.1f, DesignScale);
    category = code;
    desk_->open(categoryIndex(row.categories, category) + 1);
}

void DressUpLevel::pick(int code, int variant) {
    const int i = categoryIndex(row.categories, code);
    const Category& c = row.categories[i];
    *c.keeps = variant;
    JellySquish(desk_->thumb(i + 1, variant), DesignScale);
    wear(c, variant);
    Partical(c);
    // The report from this call stores 0.2 as the layer's angle, so a new variant does not inherit
    // the tint dragged onto the last one.
    if (c.hueTarget != 0) hueSlider->setValue(kHueAfterPick);
}

void DressUpLevel::Partical(const Category& c) {
    playSound(c.pickSound);
    Vocal_Sound();
    Wobble(icon(c.code));
    const float s = DesignScale.y; // the effects are scaled uniformly by the height factor
    eng::Node* first = CelebrationBurst(this, c.effect, DesignPos(c.at[0]), 100, s);
    (c.kept == Kept::Effect ? effectParticle : jewelParticle) = first;
    // The second point is read only when points is 2, so a row with one effect may leave it at its
    // default.
    if (c.points == 2) jewelParticle2 = CelebrationBurst(this, c.effect, DesignPos(c.at[1]), 100, s);
}

void DressUpLevel::valueChanged() {
    const float v = hueSlider->value();
    ENG_LOGD(row.logTag, "Slide Method Value St =====  %f", v);
    // Rows may share a target, and then one drag tints each of them and stores the same angle for
    // each. The test against 0 keeps rows without a hue out while hueTarget is itself still 0,
    // before the first hue category is opened.
    for (const Category& c : row.categories)
        if (c.hueTarget != 0 && c.hueTarget == hueTarget) HueLayer{hueLayer(c), c.angle}.tint(v);
}

void DressUpLevel::Done_Method() {
    if (row.doneVoice) {
        playVoice(row.doneVoice, true);
    } else {
        playSound(row.doneSound);
    }
    for (size_t i = 0; i < row.categories.size(); ++i) icons[i]->setPosition(DesignPos(OffScreenPark));
    for (eng::Node* n : {static_cast<eng::Node*>(hueSlider), static_cast<eng::Node*>(tickButton),
                         static_cast<eng::Node*>(columnPanel), static_cast<eng::Node*>(columnDownArrow),
                         static_cast<eng::Node*>(columnUpArrow)})
        n->setPosition(DesignPos(OffScreenPark));
    desk_->slideOut();
    desk_->parkAll();
    cameraButton->setPosition(DesignPos(kCameraAt));
    backgroundButton->setPosition(DesignPos(kBackgroundButtonAt));
    nextButton->setPosition(DesignPos(kNextAt));
    finished = true;
    // The unlock comes with the tick, so it does not depend on the next button being tapped.
    UnlockNextLevel(row.unlocks);
}

void DressUpLevel::Camera_Method() {
    // Only the first categories.size() entries are copied, as the rest of icons is null. The tick,
    // the column and the desk are not listed because Done_Method() sends them away before the
    // camera button can be reached.
    std::vector<eng::Node*> controls(icons.begin(), icons.begin() + static_cast<long>(row.categories.size()));
    controls.insert(controls.end(), {backgroundButton, hueSlider, chrome->SettingsButton, chrome->HomeButton,
                                     chrome->MusicButton, chrome->RestartButton, cameraButton, nextButton});
    TakePhoto(*parent(), controls);
}

// The tests are separate ifs without returns, so one tap may trigger several of them, and moving a
// node in one branch changes what the later tests hit. Keep that in mind when reordering.
void DressUpLevel::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    chrome->foldOnTouch();
    if (hit(cameraButton, touchPoint)) {
        PressPulse(cameraButton, 1.1f, DesignScale);
        Camera_Method();
    }
    if (hit(backgroundButton, touchPoint)) {
        PressPulse(backgroundButton, 0.9f, DesignScale);
        playSound("Bell.mp3");
        // Steps through 1 to row.backgrounds and wraps: with 5 pictures, 4 % 5 + 1 gives 5 and 5 %
        // 5 + 1 gives 1.
        backgroundNumber = backgroundNumber % row.backgrounds + 1;
        background->setTexture(numbered(row.background, backgroundNumber));
    }
    if (hit(nextButton, touchPoint)) {
        playSound("Click_1.mp3");
        PressPulse(nextButton, 1.1f, DesignScale);
        // The tests below still read this layer's nodes, so goNext() must not destroy the layer
        // before touchBegan() returns.
        goNext();
    }
    if (hit(tickButton, touchPoint)) {
        playSound("add.mp3");
        PressPulse(tickButton, 1.1f, DesignScale);
        Done_Method();
    }
    if (hit(columnDownArrow, touchPoint)) turnColumn(+1);
    if (hit(columnUpArrow, touchPoint)) turnColumn(-1);
    for (const Category& c : row.categories)
        if (hit(icon(c.code), touchPoint)) openCategory(c.code);
    if (hit(deskDownArrow, touchPoint)) {
        playSound("ok.mp3");
        desk_->next();
    }
    if (hit(deskUpArrow, touchPoint)) {
        playSound("ok.mp3");
        desk_->prev();
    }
    // Reached on every tap, whatever was hit above; the desk itself decides whether the point
    // picks a thumbnail.
    desk_->pick(touchPoint);
}

void DressUpLevel::touchMoved(eng::Touch& t) { touchPoint = toLayer(t); }

void DressUpLevel::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD(row.logTag, "X==>%f,Y==%f", touchPoint.x, touchPoint.y);
}

} // namespace game
