// A node of the scene graph: a transform, a draw order and the children it owns.
// Children are owned through unique_ptr; callers keep plain pointers. A removed node is detached at
// once (its timers, actions and listeners end with it) and destroyed at the end of the frame.
#pragma once

#include "core/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Action;
class Renderer;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- hierarchy ----
    template <class T> T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)), z);
        return raw;
    }
    Node* parent() const { return parent_; }
    // Children in draw order: ascending z, then order of adding (or of the last reorder).
    const std::vector<Node*>& children() const;
    void reorderChild(Node* child, int z);
    void removeFromParent();
    void removeAllChildren();
    Node* childByName(std::string_view name) const; // depth first, this node excluded
    bool isRunning() const { return running_; }

    // ---- properties ----
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) { anchor_ = a; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, clockwise positive.
    float rotation() const { return rotation_; }
    void setRotation(float deg) { rotation_ = deg; }
    unsigned char opacity() const { return opacity_; }
    virtual void setOpacity(unsigned char o) { opacity_ = o; }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int z() const { return z_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size s) { contentSize_ = s; }
    // A container whose position is its lower-left corner and which scales and turns about its
    // centre (the anchor still names the pivot).
    void setPositionIsCorner(bool v) { positionIsCorner_ = v; }

    // ---- geometry ----
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The content rectangle after anchor, scale and rotation, in the parent's space.
    // Visibility plays no part.
    Rect boundingBox() const;

    // ---- actions ----
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    size_t runningActionCount() const;

    // ---- timers, keyed by name on this node ----
    // Scheduling a key that is still pending replaces it: one run, timed from the latest call.
    void scheduleOnce(std::string key, float delay, std::function<void()> fn);
    // First call one interval after scheduling, then every interval.
    void schedule(std::string key, float interval, std::function<void()> fn);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void scheduleUpdate(std::function<void(float dt)> fn);
    void unscheduleUpdate();

    // ---- drawing ----
    void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer&, const Affine& /*nodeToWorld*/) {}

    // ---- life ----
    virtual void onEnter();
    virtual void onExit();

protected:
    // Hook for widgets that must see children after their own content (scroll views clip).
    virtual void visitChildren(Renderer& renderer, const Affine& toWorld);
    virtual void beforeChildren(Renderer&, const Affine&) {}
    virtual void afterChildren(Renderer&, const Affine&) {}

private:
    void adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> detach(Node* child);
    void cleanup(); // timers, actions, listeners of this subtree
    void sortChildren() const;

    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> childView_;
    mutable bool childrenDirty_ = false;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    unsigned char opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    bool positionIsCorner_ = false;
    int z_ = 0;
    unsigned long arrival_ = 0;
    int tag_ = -1;
    std::string name_;
    Size contentSize_;
};

// Makes a node of type T; a small helper so scenes read as "make<Sprite>(file)".
template <class T, class... A> std::unique_ptr<T> make(A&&... args) {
    return std::make_unique<T>(std::forward<A>(args)...);
}

} // namespace eng
