// Touch and key input, dispatched front to back through the running scene.
// A touch listener claims a touch by returning true from began; the claimers then get its moves and
// its end (a cancel is delivered as an end, unless the listener asks to hear cancels apart).
// A swallowing claimer hides the touch from those behind.
// Pausing a node's listeners drops its events (its claims stay); its children's listeners go on.
#pragma once

#include "core/geometry.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace eng {

class Node;

struct Touch {
    int64_t id = 0;
    Vec2 location;      // design space, y up
    Vec2 startLocation; // where it began
    Vec2 previousLocation;
};

enum class KeyCode : int { Back = 6, Other = 0 };

struct TouchListener {
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    // Optional: a listener that must tell a cancel from a release (a widget that clicks on
    // release) sets this; without it a cancel goes to onEnded.
    std::function<void(Touch&)> onCancelled;
    bool swallow = false;
};

struct KeyListener {
    std::function<void(KeyCode)> onReleased;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Dispatcher {
public:
    // The listener lives as long as its node (or until removed). Returns a handle.
    int addTouchListener(Node* owner, TouchListener listener);
    int addKeyListener(Node* owner, KeyListener listener);
    void removeListener(int handle);
    void removeNode(const Node* owner);
    // Only the node's own listeners, not its children's.
    void pauseNode(const Node* owner);
    void resumeNode(const Node* owner);
    bool isPaused(const Node* owner) const { return paused_.count(owner) != 0; }

    // Real input is queued and dispatched at the start of the frame; consecutive moves of one touch
    // merge into one, so a rub feels the same at any event rate.
    void queueTouch(TouchPhase phase, int64_t id, Vec2 location);
    void queueKey(KeyCode key);
    void dispatchQueued();
    // Immediate dispatch (tests count every event).
    void touch(TouchPhase phase, int64_t id, Vec2 location);
    void keyReleased(KeyCode key);
    size_t claimedTouches() const { return claims_.size(); }

private:
    struct Entry {
        int handle;
        Node* owner;
        bool isTouch;
        TouchListener touch;
        KeyListener key;
        bool removed = false;
    };
    struct Claim {
        Touch touch;
        std::vector<int> handles;
    };
    struct Queued {
        bool isKey;
        TouchPhase phase;
        int64_t id;
        Vec2 location;
        KeyCode key;
    };
    std::vector<Entry*> frontToBack(bool touches);
    Entry* find(int handle);
    bool acceptingInput() const;
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::set<const Node*> paused_;
    std::map<int64_t, Claim> claims_;
    std::deque<Queued> queue_;
    int nextHandle_ = 1;
    int depth_ = 0;
};

} // namespace eng
