// Levels 4 and 5: the bride's hand (HandScene) and foot (LagScene). Four parts are chosen in any
// order from paged thumbnails behind four desks on a two-page shelf: a mehndi design, drawn by
// stroking the cone over the picture, a nail colour, a ring and bangles (toe ring and anklet). A part
// is done at its first pick; when all four are, the next button comes and the next level unlocks.
//
// The design's reveal is its opacity, one byte: every move of the held cone inside the design's box
// adds 3, so 85 moves reveal it exactly, and a new pick starts again from 0. The bottom of the screen
// is a mode machine (shelf page 1 or 2, or one family's panel); every touch runs all of touch-began's
// steps in order, each guarded by the mode the earlier steps left. Hit tests are bounding boxes and
// ignore visibility and opacity.
//
// Two scenes, one class: every difference is a row of mehndi_tables.h.
#pragma once

#include "chrome/level_scene.h"
#include "levels/common/thumb_desk.h"
#include "levels/mehndi/mehndi_tables.h"

#include <array>
#include <optional>

namespace game {

class MehndiScene : public LevelScene {
public:
    explicit MehndiScene(const mehndi::MehndiVariant& variant);

    // What a test or a player can see of the level.
    mehndi::Mode mode() const { return mode_; }
    // The page up in a family's panel: 0 none, 1 or 2.
    int page(mehndi::Family f) const;
    bool done(mehndi::Family f) const { return partDone[index(f)]; }
    bool isDragging() const { return dragging; }
    eng::Sprite* layerOf(mehndi::Family f) const;
    eng::Sprite* desk(mehndi::Family f) const { return desks[index(f)]; }
    eng::Sprite* thumb(mehndi::Family f, int variant) const;
    eng::Sprite* designGuideSprite() const { return designGuide; }
    eng::Sprite* coneSprite() const { return cone; }
    eng::Sprite* probeSprite() const { return dragProbe; }
    eng::Sprite* doneButtonSprite() const { return doneButton; }
    eng::Sprite* shelfArrow(bool next) const { return next ? shelfNext : shelfPrev; }
    eng::Sprite* panelButton(int which) const; // -1 prev, 0 close, 1 next
    const mehndi::MehndiVariant& variant() const { return variant_; }

private:
    static int index(mehndi::Family f) { return static_cast<int>(f) - 1; }
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;

    void shelfArrows();
    void openPanel(const mehndi::Panel& p);
    void panelStep(const mehndi::Panel& p, int64_t touchId);
    void pick(mehndi::Family f, int variant);
    void Remove_Phase_1();
    void Return_Phase_1();
    void Tools_OUT();
    void Tools_SHOW();
    void swapControls(bool toPanel);
    void slideDesks(float firstX);
    void Part(mehndi::Family f);
    void ParticalCleanStars();
    void burst(const char* file, eng::Vec2 at, float scale);
    void COMPLETE_METHOD();
    void leave();

    const mehndi::MehndiVariant& variant_;
    eng::Sprite* background = nullptr;
    eng::Sprite* body = nullptr;
    eng::Sprite* design = nullptr;
    eng::Sprite* designGuide = nullptr;
    eng::Sprite* nailLayer = nullptr;
    eng::Sprite* ringLayer = nullptr;
    eng::Sprite* bangleLayer = nullptr;
    eng::Sprite* dragProbe = nullptr;
    eng::Sprite* shelfPanel = nullptr;
    eng::Sprite* doneButton = nullptr;
    eng::Sprite* shelfNext = nullptr;
    eng::Sprite* shelfPrev = nullptr;
    eng::Sprite* thumbNext = nullptr;
    eng::Sprite* thumbPrev = nullptr;
    eng::Sprite* thumbClose = nullptr;
    eng::Sprite* cone = nullptr;
    std::array<eng::Sprite*, mehndi::kFamilies> desks{}; // mehndiDesk, nailDesk, ringDesk, bangleDesk
    std::optional<ThumbDesk> thumbDesk;
    std::array<bool, mehndi::kFamilies> partDone{}; // mehndiDone, nailDone, ringDone, bangleDone
    mehndi::Mode mode_ = mehndi::Mode::Shelf1;
    bool shelfNextActive = true;
    bool shelfPrevActive = false;
    bool dragging = false;
    int64_t draggingTouch = 0; // the finger that holds the cone
};

class HandScene : public MehndiScene {
public:
    static constexpr const char* kName = "HandScene";
    HandScene() : MehndiScene(mehndi::kHand) {}
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<HandScene>(); }
};

class LagScene : public MehndiScene {
public:
    static constexpr const char* kName = "LagScene";
    LagScene() : MehndiScene(mehndi::kLeg) {}
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<LagScene>(); }
};

} // namespace game
