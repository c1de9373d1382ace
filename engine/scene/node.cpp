/*
 * Keeps a tree of owned nodes, places them through nested transforms and draws them in z order.
 * Adding or reordering a child just marks the order dirty; the next children() call sorts the
 * owners and rebuilds the plain pointer view that drawing, entering and leaving walk. Timers,
 * actions and listeners live in the engine's services with the node as their key, so both removal
 * and destruction must clear them there.
 */
#include "scene/node.h"

#include "action/action.h"
#include "core/engine.h"
#include "core/scheduler.h"
#include "input/dispatcher.h"
#include "render/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {
// One counter shared by all nodes; a larger value means added or reordered later, which breaks
// ties between equal z.
unsigned long g_arrival = 0;
}

Node::Node() = default;

Node::~Node() {
    // Children go first, so nothing below outlives its parent's services.
    children_.clear();
    // A node may be destroyed when the engine is already gone; its services are then not touched.
    if (Engine::exists()) {
        auto& e = Engine::get();
        e.scheduler().removeOwner(this);
        e.actions().removeAll(this);
        e.input().removeNode(this);
    }
}

// The child must not be null. Its parent and z are set before onEnter(), so that code can already
// use them.
void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = ++g_arrival;
    Node* raw = child.get();
    children_.push_back(std::move(child));
    childrenDirty_ = true;
    // Under a parent that is not running, the child waits for the parent's own onEnter() to reach
    // it.
    if (running_) raw->onEnter();
}

const std::vector<Node*>& Node::children() const {
    if (childrenDirty_ || childView_.size() != children_.size()) sortChildren();
    return childView_;
}

// Callable from const methods because the lists are mutable. It reorders the owners themselves, so
// the view must be refilled afterwards.
void Node::sortChildren() const {
    std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childView_.clear();
    for (auto& c : children_) childView_.push_back(c.get());
    childrenDirty_ = false;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    child->arrival_ = ++g_arrival; // last among its new z
    childrenDirty_ = true;
}

// Hands ownership to the caller, or returns null when the node is not a direct child.
std::unique_ptr<Node> Node::detach(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    childrenDirty_ = true;
    owned->parent_ = nullptr;
    return owned;
}

// Covers the whole subtree, because a removed node stays in memory for a while and its timers
// could otherwise still fire.
void Node::cleanup() {
    if (Engine::exists()) {
        auto& e = Engine::get();
        e.scheduler().removeOwner(this);
        e.actions().removeAll(this);
        e.input().removeNode(this);
    }
    for (auto& c : children_) c->cleanup();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Leaving happens while the parent link still holds, so onExit() can look up the tree. After
    // detach() the local pointer owns this node; without an engine the node dies as this method
    // returns, so nothing may touch members after that.
    if (running_) onExit();
    cleanup();
    auto owned = parent_->detach(this);
    if (owned && Engine::exists()) Engine::get().bury(std::move(owned));
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByName(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* n = c->childByName(name)) return n;
    }
    return nullptr;
}

// For a 100 x 50 node with anchor 0.5, scale 2, no rotation and position (200, 100), the
// translation is (200 - 2 * 50, 100 - 2 * 25) = (100, 50), which puts the centre at the position.
// With the corner flag the pivot becomes (250, 125) and the translation (150, 75).
Affine Node::nodeToParentTransform() const {
    const float w = contentSize_.width, h = contentSize_.height;
    const float ax = anchor_.x * w, ay = anchor_.y * h;
    const double rad = -static_cast<double>(rotation_) * std::numbers::pi / 180.0; // clockwise positive
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    // Local point p maps to: position + R * S * (p - anchorPoint); a corner-positioned container
    // puts its anchor point at position + anchorPoint instead.
    Vec2 pivot = position_;
    if (positionIsCorner_) pivot = position_ + Vec2{ax, ay};
    Affine t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    t.tx = pivot.x - (t.a * ax + t.c * ay);
    t.ty = pivot.y - (t.b * ax + t.d * ay);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so the innermost transform is applied to a point
    // first.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Engine::get().actions().add(this, std::move(action));
}
void Node::stopAllActions() { Engine::get().actions().removeAll(this); }
void Node::stopAction(Action* action) { Engine::get().actions().remove(action); }
size_t Node::runningActionCount() const { return Engine::get().actions().count(this); }

void Node::scheduleOnce(std::string key, float delay, std::function<void()> fn) {
    Engine::get().scheduler().scheduleOnce(this, std::move(key), delay, std::move(fn));
}
void Node::schedule(std::string key, float interval, std::function<void()> fn) {
    Engine::get().scheduler().scheduleRepeat(this, std::move(key), interval, std::move(fn));
}
void Node::unschedule(std::string_view key) { Engine::get().scheduler().unschedule(this, key); }
bool Node::isScheduled(std::string_view key) const { return Engine::get().scheduler().isScheduled(this, key); }
void Node::scheduleUpdate(std::function<void(float)> fn) {
    Engine::get().scheduler().scheduleUpdate(this, std::move(fn));
}
void Node::unscheduleUpdate() { Engine::get().scheduler().unscheduleUpdate(this); }

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Hides the whole subtree, since the children are reached from here.
    if (!visible_) return;
    const Affine toWorld = parentToWorld * nodeToParentTransform();
    beforeChildren(renderer, toWorld);
    visitChildren(renderer, toWorld);
    afterChildren(renderer, toWorld);
}

void Node::visitChildren(Renderer& renderer, const Affine& toWorld) {
    // Children below z 0 are drawn before this node's own content.
    const auto& kids = children();
    size_t i = 0;
    // With children at z -1, 0 and 3, the first is drawn here, then this node, then the other two.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, toWorld);
}

// An override must call this base version, or running_ stays false and the children never enter.
void Node::onEnter() {
    running_ = true;
    for (auto* c : children()) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (auto* c : children()) c->onExit();
}

} // namespace eng
