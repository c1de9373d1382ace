/*
 * Keeps timers and per-frame callbacks in two vectors and marks entries dead instead of erasing
 * them, so a callback can add, replace or cancel entries while a pass is walking. Each pass goes
 * by index over the entries present at its start and erases the dead ones at its end. New entries
 * are stamped with the current frame number and skipped until beginFrame has advanced it.
 */
#include "core/scheduler.h"

#include <algorithm>

namespace eng {

// Float time steps of 1/60 add up to just under a whole second; this keeps a 1.0 s timer on frame 60.
static constexpr double kEpsilon = 1e-6;

void Scheduler::add(Node* owner, std::string key, double interval, bool repeat, std::function<void()> fn) {
    for (auto& t : timers_) {
        if (!t.dead && t.owner == owner && t.key == key) t.dead = true; // the latest call wins
    }
    timers_.push_back({owner, std::move(key), std::move(fn), interval, 0.0, repeat, false, frame_});
}

void Scheduler::scheduleOnce(Node* owner, std::string key, float delay, std::function<void()> fn) {
    add(owner, std::move(key), delay, false, std::move(fn));
}

void Scheduler::scheduleRepeat(Node* owner, std::string key, float interval, std::function<void()> fn) {
    add(owner, std::move(key), interval, true, std::move(fn));
}

void Scheduler::unschedule(const Node* owner, std::string_view key) {
    for (auto& t : timers_)
        if (t.owner == owner && t.key == key) t.dead = true;
}

bool Scheduler::isScheduled(const Node* owner, std::string_view key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.owner == owner && t.key == key; });
}

void Scheduler::scheduleUpdate(Node* owner, std::function<void(float)> fn) {
    unscheduleUpdate(owner);
    updates_.push_back({owner, std::move(fn), false, frame_});
}

void Scheduler::unscheduleUpdate(const Node* owner) {
    for (auto& u : updates_)
        if (u.owner == owner) u.dead = true;
}

void Scheduler::removeOwner(const Node* owner) {
    for (auto& t : timers_)
        if (t.owner == owner) t.dead = true;
    unscheduleUpdate(owner);
}

void Scheduler::updateTimers(float dt) {
    // Index loop: callbacks may add timers (appended, first counted next frame) or kill any.
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        if (timers_[i].dead || timers_[i].addedFrame == frame_) continue;
        timers_[i].elapsed += dt;
        if (timers_[i].elapsed + kEpsilon < timers_[i].interval) continue;
        if (timers_[i].repeat) {
            // Carries the overshoot over so a repeat does not drift: interval 0.5 reached at 0.52
            // leaves 0.02. A timer fires at most once per pass, so a longer backlog is worked off
            // over the next frames.
            timers_[i].elapsed -= timers_[i].interval;
            // Firing within kEpsilon of the interval can leave a tiny negative rest.
            if (timers_[i].elapsed < 0) timers_[i].elapsed = 0;
        } else {
            // Marked before the call, so the callback sees the key as free and can schedule it
            // again.
            timers_[i].dead = true;
        }
        auto fn = timers_[i].fn; // the vector may grow under the call
        fn();
    }
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

void Scheduler::updatePerFrame(float dt) {
    const size_t n = updates_.size();
    for (size_t i = 0; i < n; ++i) {
        if (updates_[i].dead || updates_[i].addedFrame == frame_) continue;
        // Copied because scheduleUpdate inside the callback may reallocate the vector.
        auto fn = updates_[i].fn;
        fn(dt);
    }
    std::erase_if(updates_, [](const Update& u) { return u.dead; });
}

size_t Scheduler::pendingCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; });
}

} // namespace eng
