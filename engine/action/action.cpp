#include "action/action.h"

#include <algorithm>

namespace eng {

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    // Guard the float sum so an action of whole frames ends on its last frame.
    if (elapsed_ + 1e-6f >= duration_) elapsed_ = duration_;
    update(duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f);
}

Action* ActionManager::add(Node* target, std::unique_ptr<Action> action) {
    Action* raw = action.get();
    action->start(target);
    entries_.push_back({target, std::move(action), false, frame_});
    return raw;
}

void ActionManager::removeAll(const Node* target) {
    for (auto& e : entries_)
        if (e.target == target) e.dead = true;
}

void ActionManager::remove(const Action* action) {
    for (auto& e : entries_)
        if (e.action.get() == action) e.dead = true;
}

size_t ActionManager::count(const Node* target) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return !e.dead && e.target == target; });
}

void ActionManager::update(float dt) {
    // Entries are only marked dead during the loop and erased after it, so an action that stops
    // itself (or removes its node) is never destroyed while it runs.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].dead || entries_[i].addedFrame == frame_) continue;
        Action* a = entries_[i].action.get();
        a->step(dt);
        if (a->isDone()) entries_[i].dead = true;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

} // namespace eng
