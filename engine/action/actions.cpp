/*
 * Builds the timed actions that move, scale, turn, fade and animate nodes, and the containers that
 * combine them. The functions at the end wrap the classes here and hand out owning pointers. An
 * action run on its own gets time through step, which IntervalAction turns into progress t for
 * update; inside a container only start and update are called, and the container works out each
 * child's t from its own. start has to come before update, since it stores the target and resets
 * the state of the run. Containers clone by cloning their children, so copies share no progress.
 */
#include "action/actions.h"

#include "scene/node.h"
#include "scene/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::act {

namespace {

// A property tween: captures a start value when it starts and writes lerp(start, end, t).
template <class Get, class Set, class T> class Tween : public IntervalAction {
public:
    // With relative set, end is an offset from the start value; otherwise it is the value to
    // reach.
    Tween(float d, T end, bool relative, Get get, Set set)
        : IntervalAction(d), end_(end), relative_(relative), get_(get), set_(set) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = get_(*target);
        // Worked out anew at each start, so a repeated relative tween adds up: moveBy 10 from x =
        // 0, repeated 3 times, ends at 30. A repeated moveTo already stands at its end from the
        // second round on.
        to_ = relative_ ? from_ + end_ : end_;
    }
    // t may leave [0, 1] under a back curve; lerp then runs past the end values, which makes the
    // overshoot.
    void update(float t) override { set_(*target_, lerp(from_, to_, t)); }
    std::unique_ptr<Action> clone() const override {
        // Passes on end_ rather than to_, so a copy of a relative tween still holds the offset and
        // not a finished position.
        return std::make_unique<Tween>(duration(), end_, relative_, get_, set_);
    }

private:
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
    T end_, from_{}, to_{};
    bool relative_;
    Get get_;
    Set set_;
};

// Lets the compiler deduce the lambda types. T comes from the end value alone, so it must match
// what the getter returns: Vec2 for position and scale, float for rotation and opacity.
template <class T, class Get, class Set> Interval tween(float d, T end, bool relative, Get get, Set set) {
    return std::make_unique<Tween<Get, Set, T>>(d, end, relative, get, set);
}

auto getPos = [](Node& n) { return n.position(); };
auto setPos = [](Node& n, Vec2 p) { n.setPosition(p); };
auto getScale = [](Node& n) { return Vec2{n.scaleX(), n.scaleY()}; };
auto setScaleV = [](Node& n, Vec2 s) { n.setScale(s.x, s.y); };
auto getRot = [](Node& n) { return n.rotation(); };
auto setRot = [](Node& n, float r) { n.setRotation(r); };
auto getOpacity = [](Node& n) { return float(n.opacity()); };
auto setOpacity = [](Node& n, float o) {
    // An overshooting curve can ask for 260 or -5; without the clamp the cast would wrap 260 round
    // to 4.
    n.setOpacity(static_cast<unsigned char>(std::clamp(std::lround(o), 0L, 255L)));
};

// Does nothing but take up time; its duration is what holds back the next child of a sequence.
class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
    std::unique_ptr<Action> clone() const override { return std::make_unique<Delay>(duration()); }
};

// Has no length, so its first step already gives t = 1 and runs the function.
class Call : public IntervalAction {
public:
    explicit Call(std::function<void()> fn) : IntervalAction(0), fn_(std::move(fn)) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        // Rearmed at every start, so inside a repeat the function runs once per round.
        done_ = false;
    }
    void update(float t) override {
        if (t >= 1 && !done_) {
            // Set before the call, so an update that arrives while fn_ runs does not call it
            // again. A spawn also keeps updating a finished child with 1, which must not fire
            // twice.
            done_ = true;
            if (fn_) fn_();
        }
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Call>(fn_); }

private:
    std::function<void()> fn_;
    bool done_ = false;
};

class Animate : public IntervalAction {
public:
    Animate(std::vector<std::string> frames, float frameDelay)
        : IntervalAction(frameDelay * float(frames.size())), frames_(std::move(frames)), frameDelay_(frameDelay) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        // No picture has index -1, so a restart sets the first one again.
        shown_ = -1;
    }
    void update(float t) override {
        if (frames_.empty()) return;
        const int n = int(frames_.size());
        // With 4 frames, t = 0.5 shows index 2; t = 1 would give 4, so min holds it on the last,
        // 3.
        const int i = std::min(n - 1, int(t * float(n)));
        // The texture is set only when the index changes, not on every step.
        if (i == shown_) return;
        shown_ = i;
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setTexture(frames_[size_t(i)]);
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Animate>(frames_, frameDelay_); }

private:
    std::vector<std::string> frames_;
    float frameDelay_;
    int shown_ = -1;
};

std::vector<Interval> cloneAll(const std::vector<Interval>& v) {
    std::vector<Interval> out;
    // clone returns a plain Action pointer. The cast holds because each interval action here
    // clones to its own class; release passes ownership to the new Interval.
    for (auto& a : v) out.emplace_back(static_cast<IntervalAction*>(a->clone().release()));
    return out;
}

// Children run one after another; each starts (capturing its start values) when its turn comes.
class Sequence : public IntervalAction {
public:
    explicit Sequence(std::vector<Interval> a) : IntervalAction(total(a)), acts_(std::move(a)) {}
    static float total(const std::vector<Interval>& a) {
        float d = 0;
        for (auto& x : a) d += x->duration();
        return d;
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        current_ = 0;
        begin_ = 0;
        started_ = false;
    }
    void update(float t) override {
        // Seconds since the sequence began; begin_ is the second at which the current child's turn
        // started.
        const float now = t * duration();
        // One update may finish several children. With a 0.5 s move, a call and a 1 s delay,
        // reaching 0.5 s ends the move, runs the call and starts the delay, all in one step.
        while (current_ < acts_.size()) {
            IntervalAction& a = *acts_[current_];
            if (!started_) {
                // Started here and not in the sequence's own start, so a child captures the values
                // its predecessor left behind.
                a.start(target_);
                started_ = true;
            }
            const float end = begin_ + a.duration();
            // At t = 1 every child left is finished whatever rounding did to the summed times, so
            // a trailing call is not lost.
            if (t >= 1.f || now + 1e-6f >= end) {
                a.update(1.f); // finished: the next one starts (and captures) on its turn
                begin_ = end;
                ++current_;
                started_ = false;
                continue;
            }
            // The tolerance above can end a child slightly early, leaving begin_ just past now;
            // max keeps that from becoming negative progress.
            a.update(a.duration() > 0 ? std::max(0.f, (now - begin_) / a.duration()) : 1.f);
            break;
        }
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Sequence>(cloneAll(acts_)); }

private:
    std::vector<Interval> acts_;
    size_t current_ = 0;
    float begin_ = 0;
    bool started_ = false;
};

// Runs its children side by side and lasts as long as the longest. All are started before any is
// updated, so they capture the same state.
class Spawn : public IntervalAction {
public:
    explicit Spawn(std::vector<Interval> a) : IntervalAction(longest(a)), acts_(std::move(a)) {}
    static float longest(const std::vector<Interval>& a) {
        float d = 0;
        for (auto& x : a) d = std::max(d, x->duration());
        return d;
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        for (auto& a : acts_) a->start(target);
    }
    void update(float t) override {
        const float now = t * duration();
        // Each child is scaled to its own length: with children of 1 s and 2 s, at 1 s they get 1
        // and 0.5. The shorter one is then held at 1 until the longer ends.
        for (auto& a : acts_) a->update(a->duration() > 0 ? std::min(1.f, now / a->duration()) : 1.f);
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Spawn>(cloneAll(acts_)); }

private:
    std::vector<Interval> acts_;
};

class Repeat : public IntervalAction {
public:
    Repeat(Interval a, int times) : IntervalAction(a->duration() * float(times)), inner_(std::move(a)), times_(times) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        inner_->start(target);
        round_ = 0;
    }
    void update(float t) override {
        if (times_ <= 0) return;
        const float pos = t * float(times_);
        // With 3 times, t = 0.5 gives pos 1.5: round 1, half done. At t = 1 pos is 3, and min
        // keeps it in the last round, 2.
        const int round = std::min(times_ - 1, int(pos));
        // Finishes every round passed since the last update, even when a long frame skips some, so
        // relative moves add up in full.
        while (round_ < round) {
            inner_->update(1.f);
            inner_->start(target_);
            ++round_;
        }
        inner_->update(t >= 1 ? 1.f : pos - float(round));
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Repeat>(Interval(static_cast<IntervalAction*>(inner_->clone().release())), times_);
    }

private:
    Interval inner_;
    int times_, round_ = 0;
};

// Not an IntervalAction, as it has no end: it cannot be put in a sequence, spawn or repeat, which
// take intervals.
class RepeatForever : public Action {
public:
    explicit RepeatForever(Interval a) : inner_(std::move(a)) {}
    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
        t_ = 0;
    }
    void step(float dt) override {
        const float d = inner_->duration();
        // Without this exit the loop below would never end, since taking off a zero length leaves
        // t_ unchanged.
        if (d <= 0) {
            inner_->update(1.f);
            return;
        }
        t_ += dt;
        while (t_ + 1e-6f >= d) {
            inner_->update(1.f);
            inner_->start(target_);
            // Time left over goes to the next round: with d = 1, t_ = 0.9 and a step of 0.3, the
            // new round starts at 0.2. max removes the tiny negative rest the tolerance can leave.
            t_ = std::max(0.f, t_ - d);
        }
        inner_->update(t_ / d);
    }
    bool isDone() const override { return false; }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RepeatForever>(Interval(static_cast<IntervalAction*>(inner_->clone().release())));
    }

private:
    Interval inner_;
    float t_ = 0;
};

// Bends the inner action's progress and leaves its length alone. All three curves below give 1 at
// t = 1, so the inner action still reaches its end.
class Ease : public IntervalAction {
public:
    Ease(Interval a, float (*curve)(float)) : IntervalAction(a->duration()), inner_(std::move(a)), curve_(curve) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }
    void update(float t) override { inner_->update(curve_(t)); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Ease>(Interval(static_cast<IntervalAction*>(inner_->clone().release())), curve_);
    }

private:
    Interval inner_;
    float (*curve_)(float);
};

class RemoveSelf : public IntervalAction {
public:
    RemoveSelf() : IntervalAction(0) {}
    void update(float) override {
        // Once the node has no parent, further updates do nothing.
        if (target_ && target_->parent()) target_->removeFromParent();
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<RemoveSelf>(); }
};

} // namespace

Interval moveTo(float d, Vec2 p) { return tween(d, p, false, getPos, setPos); }
Interval moveBy(float d, Vec2 p) { return tween(d, p, true, getPos, setPos); }
Interval scaleTo(float d, float sx, float sy) { return tween(d, Vec2{sx, sy}, false, getScale, setScaleV); }
Interval scaleTo(float d, float s) { return scaleTo(d, s, s); }
// Degrees are blended as plain numbers, with no shortest way round: from 350 to 10 the node turns
// back through 180.
Interval rotateTo(float d, float deg) { return tween(d, deg, false, getRot, setRot); }
Interval rotateBy(float d, float deg) { return tween(d, deg, true, getRot, setRot); }
Interval fadeTo(float d, unsigned char o) { return tween(d, float(o), false, getOpacity, setOpacity); }
Interval fadeIn(float d) { return fadeTo(d, 255); }
Interval fadeOut(float d) { return fadeTo(d, 0); }
Interval delay(float d) { return std::make_unique<Delay>(d); }
Interval callFunc(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
Interval removeSelf() { return std::make_unique<RemoveSelf>(); }
Interval animate(std::vector<std::string> frames, float frameDelay) {
    return std::make_unique<Animate>(std::move(frames), frameDelay);
}
Interval sequence(std::vector<Interval> a) { return std::make_unique<Sequence>(std::move(a)); }
Interval spawn(std::vector<Interval> a) { return std::make_unique<Spawn>(std::move(a)); }
Interval repeat(Interval a, int times) { return std::make_unique<Repeat>(std::move(a), times); }
Ptr repeatForever(Interval a) { return std::make_unique<RepeatForever>(std::move(a)); }

// Starts slowly and speeds up: at t = 0.5 it has come only about 0.29 of the way.
float easeSineIn(float t) { return 1.f - float(std::cos(double(t) * std::numbers::pi / 2)); }
// Runs about 10% past the end, near t = 0.58, and comes back: a move from 0 to 100 touches about
// 110.
float easeBackOut(float t) {
    constexpr float o = 1.70158f;
    const float u = t - 1;
    return u * u * ((o + 1) * u + o) + 1;
}
// Pulls back first and overshoots last, each half a scaled copy of a back curve: about -0.1 at t =
// 0.25 and 1.1 at t = 0.75.
float easeBackInOut(float t) {
    constexpr float o = 1.70158f * 1.525f;
    if (t < 0.5f) {
        const float u = 2 * t;
        return 0.5f * u * u * ((o + 1) * u - o);
    }
    const float u = 2 * t - 2;
    return 0.5f * (u * u * ((o + 1) * u + o) + 2);
}

Interval sineIn(Interval a) { return std::make_unique<Ease>(std::move(a), easeSineIn); }
Interval backOut(Interval a) { return std::make_unique<Ease>(std::move(a), easeBackOut); }
Interval backInOut(Interval a) { return std::make_unique<Ease>(std::move(a), easeBackInOut); }

} // namespace eng::act
