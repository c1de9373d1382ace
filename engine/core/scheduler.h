// Timers and per-frame callbacks, each owned by a node and keyed by name on it.
// A timer added during a frame first counts time on the next frame; an owner's timers end with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    void scheduleOnce(Node* owner, std::string key, float delay, std::function<void()> fn);
    void scheduleRepeat(Node* owner, std::string key, float interval, std::function<void()> fn);
    void unschedule(const Node* owner, std::string_view key);
    bool isScheduled(const Node* owner, std::string_view key) const;
    void scheduleUpdate(Node* owner, std::function<void(float)> fn);
    void unscheduleUpdate(const Node* owner);
    void removeOwner(const Node* owner);

    void updateTimers(float dt);
    void updatePerFrame(float dt);
    void beginFrame() { ++frame_; }
    size_t pendingCount() const;

private:
    struct Timer {
        Node* owner;
        std::string key;
        std::function<void()> fn;
        double interval, elapsed;
        bool repeat, dead;
        uint64_t addedFrame;
    };
    struct Update {
        Node* owner;
        std::function<void(float)> fn;
        bool dead;
        uint64_t addedFrame;
    };
    void add(Node* owner, std::string key, double interval, bool repeat, std::function<void()> fn);
    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    uint64_t frame_ = 0;
};

} // namespace eng
