// The ring exchange's two turns, one row each: the bride's (her hand from the left, her ring brought
// on a plate from the right, swiped leftward onto her finger) and the groom's (the same mirrored).
// Every point is a design point; the hands' fingers, the plates' ring cushions and the drop spots of
// the pictures line up with them (assets/art/ringwear).
#pragma once

#include "core/geometry.h"
#include "levels/common/swipe.h"

#include <array>

namespace game::ringwear {

struct Turn {
    const char* hand;
    const char* ringTaken;   // the ring held up, from the first move of its drag on
    const char* ringResting; // the ring lying on its plate
    eng::Vec2 handStart, handAt, handOut;
    eng::Vec2 plateAnchor;
    bool plateFlipped;
    eng::Vec2 plateStart, plateAt, plateOut;
    eng::Vec2 ringStart, ringRest, ringOut;
    eng::Vec2 dropSpot; // beside the fingertip: where the dragged ring's probe must arrive
    eng::Vec2 seat;     // on the finger: where the swipe slides it
    int dragStep, swipeStep;
    Swipe way;
    eng::Vec2 hintFrom, hintTo;             // the first showing of the swipe
    eng::Vec2 hintAgainFrom, hintAgainTo;   // its repeats
};

inline constexpr std::array<Turn, 2> kTurns{{
    {"RW_Woman1.png", "RW_WomanRing1.png", "RW_WomanRing2.png", {-370, 512}, {130, 512}, {-370, 512}, {1, 0.5f},
     false, {1268, 200}, {768, 200}, {1268, 200}, {1070, 250}, {570, 250}, {-240, 505}, {400, 510}, {260, 505}, 1, 2,
     Swipe::Left, {350, 500}, {260, 505}, {350, 500}, {260, 505}},
    {"RW_Man1.png", "RW_ManRing1.png", "RW_ManRing2.png", {1138, 512}, {630, 512}, {1130, 512}, {0, 0.5f}, true,
     {-500, 200}, {0, 200}, {-500, 200}, {-302, 250}, {198, 250}, {1000, 470}, {420, 470}, {500, 470}, 3, 4,
     Swipe::Right, {420, 470}, {490, 470}, {410, 450}, {490, 455}},
}};

// The ring is held this far above the finger that drags it.
inline constexpr float kHoldAbove = 50;
// The drop target's box round its spot: from the finger's outer part, just beyond the ring's seat, to
// well past the fingertip, so a ring brought onto the finger is taken as well as one put beside it.
inline constexpr eng::Size kDropReach{150, 70};
// A swipe must travel more than this share of the visible width.
inline constexpr double kSwipeShare = 0.05;

inline constexpr float kShowFirst = 0.5f, kComeIn = 1.0f, kOntoFinger = 1.0f, kOutAfter = 2.0f, kLeave = 1.0f,
                       kNextAfter = 1.0f, kHintAfter = 0.1f, kHintMove = 1.0f, kHintEvery = 1.3f;

// The couple: two window-sized layers beside the screen that slide in side by side.
inline constexpr eng::Vec2 kBrideParked{-684, -50}, kBrideHome{-150, -50};
inline constexpr eng::Vec2 kGroomParked{1252, 0}, kGroomHome{150, 0};
inline constexpr float kBrideScale = 0.9f, kGroomWidth = 1.1f;
inline constexpr float kCoupleIn = 1.0f, kPhotoInviteAfter = 1.5f, kBob = 2.0f, kBobStep = 1.5f;
inline constexpr eng::Vec2 kCameraParked{1468, 60}, kCameraHome{700, 60};
inline constexpr float kCameraIn = 2.0f;
inline constexpr float kBrideFirstBlink = 1.0f, kGroomFirstBlink = 2.0f, kClosedFor = 0.2f, kOpenFor = 3.0f;

} // namespace game::ringwear
