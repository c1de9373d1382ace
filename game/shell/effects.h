// The small animations every screen uses, so each reads as one call: a pressed button's pulse, an
// idle bob, a blink loop, a chosen thumbnail's squash, an icon's wobble, a celebration burst.
#pragma once

#include "core/geometry.h"

#include <string>

namespace eng {
class Node;
class Sprite;
}

namespace game {

struct Scale2;

// To k times the scale and back, step seconds each way.
void PressPulse(eng::Node* node, float k, Scale2 scale, float step = 0.2f);
// For ever: step seconds to dy above (negative: below) the position it has now, and back.
void IdleBob(eng::Node* node, float dy, float step);
// Five 0.1 s steps: (0.7, 1), (1, 0.7), (0.7, 1), (1, 0.7), (1, 1) times the scale.
void JellySquish(eng::Node* node, Scale2 scale);
// 0.1 s each to 5, -5 and 0 degrees.
void Wobble(eng::Node* node);

// Swaps a sprite between its open- and closed-eyed pictures for ever: closed first after
// firstDelay, open again closedFor later, closed again openFor after that. The timers belong to
// owner and end with it.
struct Blink {
    eng::Sprite* sprite;
    std::string open, closed;
    float firstDelay, closedFor, openFor;
};
void BlinkLoop(eng::Node* owner, const std::string& key, Blink blink);

// A particle burst added to parent at a point (parent space), unscaled unless scale is given.
eng::Node* CelebrationBurst(eng::Node* parent, const std::string& file, eng::Vec2 at, int z, float scale = 1.0f);
// A particle effect that runs until its parent goes, scaled by (sx, sy).
eng::Node* BackgroundEffect(eng::Node* parent, const std::string& file, eng::Vec2 at, int z, Scale2 scale);

} // namespace game
