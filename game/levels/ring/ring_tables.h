// What the two ring scenes of level 2 do differently: their pictures, where parts 2 and 3 sit, and
// where each leads. Everything else is one scene.
#pragma once

#include "core/geometry.h"
#include "shell/scene_table.h"

#include <array>

namespace game::ring {

struct RingSceneSetup {
    SceneId self;
    const char* prefix;        // "RS2" or "RS1": picture names begin with it
    eng::Vec2 upperPartsAt;    // parts 2 and 3 share one point
    bool unlocksLevel3;        // the completing close opens level 3
    bool advertBeforeNext;     // the next button shows an interstitial first
    SceneId next;
};

inline constexpr RingSceneSetup kRingMake{SceneId::Ring_Make, "RS2", {350, 520}, false, false, SceneId::Ring_Make_2};
inline constexpr RingSceneSetup kRingMake2{SceneId::Ring_Make_2, "RS1", {348, 524}, true, true, SceneId::SpaScene};

inline constexpr int kCategories = 3;
inline constexpr int kVariants = 6;
inline constexpr eng::Vec2 kPart1At{389, 480};
inline constexpr eng::Vec2 kRingBoxAt{384, 530};
inline constexpr std::array<float, kCategories> kCategoryX{150, 384, 618};
inline constexpr float kCategoryY = 80, kThumbY = 90;
inline constexpr float kThumbFirstX = 150, kThumbPitch = 234;
inline constexpr double kThumbContent = 1.9;
inline constexpr eng::Vec2 kStripOut{-768, 0}, kStripIn{0, 0}, kCategoryAway{768, 0};
inline constexpr eng::Vec2 kCloseShown{700, 200}, kCloseParked{1468, 200};
inline constexpr eng::Vec2 kNextShown{700, 800}, kNextParked{1468, 850};
inline constexpr float kSlide = 1.0f;
inline constexpr float kNextFade = 1.0f;
static_assert(kCategoryX.size() == kCategories);

} // namespace game::ring
