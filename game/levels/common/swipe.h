// The swipe decision of the card and the ring exchange: horizontal first, all comparisons strict,
// the same threshold both ways.
#pragma once

#include "core/geometry.h"

namespace game {

enum class Swipe { None, Left, Right, Down, Up };

// The decision on a swipe tracked from start to current (y up); None: keep waiting.
constexpr Swipe decideSwipe(eng::Vec2 start, eng::Vec2 current, float threshold) {
    const float dx = start.x - current.x;
    if (dx > threshold) return Swipe::Left;
    if (dx < -threshold) return Swipe::Right;
    const float dy = start.y - current.y;
    if (dy > threshold) return Swipe::Down;
    if (dy < -threshold) return Swipe::Up;
    return Swipe::None;
}

} // namespace game
