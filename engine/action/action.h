// Timed actions and the manager that runs them.
// An action captures its start values when it is run on a node; from the next frame on it is stepped
// by the frame's time. A node's actions are stepped in the order they started, so when two set the
// same property the later-started one wins.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Captures the start state on the target. Called again when a repeat restarts the action.
    virtual void start(Node* target) { target_ = target; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual float duration() const { return 0; }
    // A fresh copy with the same parameters, not yet started (repeats and sequences restart copies).
    virtual std::unique_ptr<Action> clone() const = 0;
    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;
};

// An action spread over a duration; subclasses map progress t in [0, 1] to the target.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float duration() const override { return duration_; }
    float elapsed() const { return elapsed_; }
    virtual void update(float t) = 0;

private:
    float duration_;
    float elapsed_ = 0;
};

class ActionManager {
public:
    Action* add(Node* target, std::unique_ptr<Action> action);
    void removeAll(const Node* target);
    void remove(const Action* action);
    size_t count(const Node* target) const;
    void update(float dt);
    void beginFrame() { ++frame_; }

private:
    struct Entry {
        Node* target;
        std::unique_ptr<Action> action;
        bool dead;
        uint64_t addedFrame;
    };
    std::vector<Entry> entries_;
    uint64_t frame_ = 0;
};

} // namespace eng
