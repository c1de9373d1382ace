// Small geometry helpers shared by the widgets' touch handling.
// A widget hit-tests in world (design) space or through its own inverse transform, never by hand.
#pragma once

#include "core/engine.h"
#include "core/geometry.h"
#include "input/dispatcher.h"
#include "scene/node.h"

namespace eng::ui {

// A widget takes touches only while it and every node above it are shown.
inline bool shownInTree(const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
        if (!p->isVisible()) return false;
    return true;
}

// The node's content rectangle mapped to the world, as an axis-aligned box.
inline Rect worldBox(const Node& n) {
    const Size s = n.contentSize();
    return n.nodeToWorldTransform().applyRect({0, 0, s.width, s.height});
}

// True when the world point lies in the child's box, tested in its parent's space.
inline bool boxContainsWorldPoint(const Node& child, Vec2 world) {
    const Node* parent = child.parent();
    const Vec2 p = parent ? parent->convertToNodeSpace(world) : world;
    return child.boundingBox().containsPoint(p);
}

// Registers a widget's one swallowing listener: began claims, an end may click, a cancel never does.
template <class W> void listenAsWidget(W* widget) {
    TouchListener l;
    l.swallow = true;
    l.onBegan = [widget](Touch& t) { return widget->began(t); };
    l.onMoved = [widget](Touch& t) { widget->moved(t); };
    l.onEnded = [widget](Touch& t) { widget->ended(t, true); };
    l.onCancelled = [widget](Touch& t) { widget->ended(t, false); };
    Engine::get().input().addTouchListener(widget, std::move(l));
}

} // namespace eng::ui
