// The timed actions scenes run on their nodes, made by small factory functions:
//   node->runAction(act::sequence(act::scaleTo(0.2f, 1.1f, 1.1f), act::scaleTo(0.2f, 1.0f, 1.0f)));
// Targets are absolute (an action moves from wherever the node is when the action starts);
// rotation is in degrees, clockwise, and rotateTo turns literally to the angle it is given.
#pragma once

#include "action/action.h"
#include "core/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng::act {

using Ptr = std::unique_ptr<Action>;
using Interval = std::unique_ptr<IntervalAction>;

Interval moveTo(float duration, Vec2 target);
Interval moveBy(float duration, Vec2 delta);
Interval scaleTo(float duration, float sx, float sy);
Interval scaleTo(float duration, float s);
Interval rotateTo(float duration, float degrees);
Interval rotateBy(float duration, float degrees);
Interval fadeTo(float duration, unsigned char opacity);
Interval fadeIn(float duration);
Interval fadeOut(float duration);
Interval delay(float duration);
Interval callFunc(std::function<void()> fn);
Interval removeSelf();
// Shows each picture for frameDelay seconds, in order, and stays on the last one (sprites only).
Interval animate(std::vector<std::string> frames, float frameDelay);

Interval sequence(std::vector<Interval> actions);
Interval spawn(std::vector<Interval> actions);
Interval repeat(Interval action, int times);
Ptr repeatForever(Interval action);

Interval sineIn(Interval action);
Interval backOut(Interval action);
Interval backInOut(Interval action);

template <class... A> Interval sequence(A&&... a) {
    std::vector<Interval> v;
    (v.push_back(std::forward<A>(a)), ...);
    return sequence(std::move(v));
}
template <class... A> Interval spawn(A&&... a) {
    std::vector<Interval> v;
    (v.push_back(std::forward<A>(a)), ...);
    return spawn(std::move(v));
}

// The easing curves, on progress t in [0, 1].
float easeSineIn(float t);
float easeBackOut(float t);
float easeBackInOut(float t);

} // namespace eng::act
