// Level 2: a ring in an open box, styled in three part categories of six variants each; the first
// close of a strip after parts 2 and 3 are chosen brings the next button. Two scenes, one class:
// Ring_Make (the first ring) and Ring_Make_2 (the second, which completes the level).
#pragma once

#include "chrome/level_scene.h"
#include "levels/ring/ring_tables.h"

#include <array>

namespace eng::ui {
class ScrollView;
}

namespace game {

class RingDesign : public LevelScene {
public:
    explicit RingDesign(const ring::RingSceneSetup& setup);

    int chosen(int c) const { return categoryChoice[c - 1]; }
    eng::Sprite* part(int k) const { return ringParts[k - 1]; }

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;
    void Category_Click(int c);
    void Thumb_Click(int c, int v);
    void Thumb_IN();
    void Thumb_OUT();
    void Thumb_Change(int k);
    void FIRST_SCREEN_OUT();
    std::string picture(const char* kind, int a, int b = -1) const;

    const ring::RingSceneSetup& setup_;
    eng::Sprite* mainBackground = nullptr;
    eng::Sprite* stripPanel = nullptr;
    eng::Sprite* ringBoxBack = nullptr;
    eng::Sprite* ringBoxFront = nullptr;
    std::array<eng::Sprite*, ring::kCategories> ringParts{};
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::ui::ScrollView* categoryStrip = nullptr;
    std::array<eng::ui::ScrollView*, ring::kCategories> thumbStrips{};
    int category = 0;
    int part2Chosen = 0, part3Chosen = 0;
    std::array<int, ring::kCategories> categoryChoice{1, 1, 0};
    int categoryLatch = 1;
};

class Ring_Make : public RingDesign {
public:
    static constexpr const char* kName = "Ring_Make";
    Ring_Make() : RingDesign(ring::kRingMake) {}
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<Ring_Make>(); }
};

class Ring_Make_2 : public RingDesign {
public:
    static constexpr const char* kName = "Ring_Make_2";
    Ring_Make_2() : RingDesign(ring::kRingMake2) {}
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<Ring_Make_2>(); }
};

} // namespace game
