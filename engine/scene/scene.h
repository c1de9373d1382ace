// A scene: the root of one screen, as large as the visible design space.
// Layer is the plain container that screens derive from: its position is its lower-left corner.
#pragma once

#include "scene/node.h"

namespace eng {

class Layer : public Node {
public:
    Layer();
};

class Scene : public Node {
public:
    Scene();
    // The class name the scene registry knows it by (for tests and the screenshot driver).
    virtual const char* typeName() const { return "Scene"; }
};

} // namespace eng
