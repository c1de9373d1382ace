/*
 * Queues touch and key events and delivers them to listeners owned by scene nodes, frontmost node
 * first. The start of a touch is offered to listeners in turn, and those that accept it form a
 * claim that receives the later moves and the end of that touch id. Removal during a delivery only
 * marks an entry, and the outermost delivery erases it when done.
 */
#include "input/dispatcher.h"

#include "core/engine.h"
#include "scene/director.h"
#include "scene/node.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

int Dispatcher::addTouchListener(Node* owner, TouchListener l) {
    auto e = std::make_unique<Entry>();
    e->handle = nextHandle_++, e->owner = owner, e->isTouch = true, e->touch = std::move(l);
    entries_.push_back(std::move(e));
    return entries_.back()->handle;
}

int Dispatcher::addKeyListener(Node* owner, KeyListener l) {
    auto e = std::make_unique<Entry>();
    e->handle = nextHandle_++, e->owner = owner, e->isTouch = false, e->key = std::move(l);
    entries_.push_back(std::move(e));
    return entries_.back()->handle;
}

// Marked entries count as gone, so a claim may keep the handle of a removed listener and the
// lookup simply gives null.
Dispatcher::Entry* Dispatcher::find(int handle) {
    for (auto& e : entries_)
        if (e->handle == handle && !e->removed) return e.get();
    return nullptr;
}

void Dispatcher::removeListener(int handle) {
    if (Entry* e = find(handle)) e->removed = true;
    compact();
}

void Dispatcher::removeNode(const Node* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->removed = true;
    // Forgetting the pointer matters because a later node could be allocated at the same address
    // and would start out paused.
    paused_.erase(owner);
    compact();
}

void Dispatcher::compact() {
    // Entries are only erased outside a dispatch, so a handler may remove any listener.
    if (depth_ > 0) return;
    // The pointers held by a running dispatch stay valid until here: entries are heap objects, so
    // adding listeners may grow the vector without moving them.
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

void Dispatcher::pauseNode(const Node* owner) { paused_.insert(owner); }
void Dispatcher::resumeNode(const Node* owner) { paused_.erase(owner); }

bool Dispatcher::acceptingInput() const {
    return !Engine::get().director().isTransitioning() && Engine::get().director().runningScene();
}

// Listener owners in reverse draw order of the running scene. A node's rank is where its own
// content is drawn: after its children below z 0, before the others.
std::vector<Dispatcher::Entry*> Dispatcher::frontToBack(bool touches) {
    std::unordered_map<const Node*, int> rank;
    int next = 0;
    std::function<void(const Node*)> walk = [&](const Node* n) {
        const auto& kids = n->children();
        size_t i = 0;
        // Relies on the children being sorted by z, as it stops at the first one not below 0. A
        // node with children at z -1 and 2 gives ranks 0 for the first child, 1 for itself and 2
        // for the other, so delivery runs 2, 1, 0.
        for (; i < kids.size() && kids[i]->z() < 0; ++i) walk(kids[i]);
        rank[n] = next++;
        for (; i < kids.size(); ++i) walk(kids[i]);
    };
    if (Node* scene = Engine::get().director().runningScene()) walk(scene);
    std::vector<std::pair<int, Entry*>> order;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->removed || e->isTouch != touches) continue;
        auto it = rank.find(e->owner);
        if (it == rank.end()) continue; // not on the running scene
        order.emplace_back(it->second, e);
    }
    // Equal ranks occur only between listeners of one owner, and the stable sort keeps those in
    // the order they were added.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<Entry*> out;
    for (auto& [r, e] : order) out.push_back(e);
    return out;
}

void Dispatcher::touch(TouchPhase phase, int64_t id, Vec2 location) {
    ++depth_;
    if (phase == TouchPhase::Began) {
        claims_.erase(id); // a lost end must not leave an old claim behind
        if (acceptingInput()) {
            Claim claim;
            claim.touch = {id, location, location, location};
            for (Entry* e : frontToBack(true)) {
                // Checked again because the list is a snapshot: an earlier handler may have
                // removed or paused this one since.
                if (e->removed || isPaused(e->owner) || !e->touch.onBegan) continue;
                Touch t = claim.touch;
                if (e->touch.onBegan(t)) {
                    claim.handles.push_back(e->handle);
                    // Swallowing takes effect only once the listener has accepted; those that
                    // accepted before it keep their claim too.
                    if (e->touch.swallow) break;
                }
            }
            if (!claim.handles.empty()) claims_[id] = std::move(claim);
        }
    } else if (auto it = claims_.find(id); it != claims_.end()) {
        // A copy, since the stored claim may be erased below and handlers may change the map.
        Claim claim = it->second;
        claim.touch.previousLocation = claim.touch.location;
        claim.touch.location = location;
        const bool ending = phase != TouchPhase::Moved;
        if (ending) claims_.erase(it);
        else it->second.touch = claim.touch;
        if (acceptingInput()) {
            for (int h : claim.handles) {
                Entry* e = find(h);
                if (!e || isPaused(e->owner)) continue; // dropped, the claim stays
                Touch t = claim.touch;
                auto* fn = ending ? &e->touch.onEnded : &e->touch.onMoved;
                // A cancelled touch falls back to the ended handler when no cancel handler is set.
                if (phase == TouchPhase::Cancelled && e->touch.onCancelled) fn = &e->touch.onCancelled;
                if (*fn) (*fn)(t);
            }
        }
    }
    --depth_;
    compact();
}

void Dispatcher::keyReleased(KeyCode key) {
    if (!acceptingInput()) return;
    ++depth_;
    for (Entry* e : frontToBack(false)) {
        if (e->removed || isPaused(e->owner) || !e->key.onReleased) continue;
        e->key.onReleased(key);
    }
    --depth_;
    compact();
}

void Dispatcher::queueTouch(TouchPhase phase, int64_t id, Vec2 location) {
    if (phase == TouchPhase::Moved && !queue_.empty()) {
        Queued& last = queue_.back();
        // Only the newest entry is merged, so the order of events holds: began, move to A, move to
        // B becomes began, move to B.
        if (!last.isKey && last.id == id && last.phase == TouchPhase::Moved) {
            last.location = location;
            return;
        }
    }
    queue_.push_back({false, phase, id, location, KeyCode::Other});
}

void Dispatcher::queueKey(KeyCode key) { queue_.push_back({true, TouchPhase::Ended, 0, {}, key}); }

void Dispatcher::dispatchQueued() {
    std::deque<Queued> q;
    // Events queued by a handler land in the emptied queue and wait for the next call, leaving
    // this loop's container untouched.
    q.swap(queue_);
    for (auto& e : q) {
        if (e.isKey) keyReleased(e.key);
        else touch(e.phase, e.id, e.location);
    }
}

} // namespace eng
