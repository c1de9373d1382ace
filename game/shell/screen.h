// The base of every screen of the game: a layer that knows the visible size and its design scale,
// places nodes in the 768 x 1024 design space, and owns the screen's touch and back-key listeners.
// Building a screen stops the last voice-over, so no line of the previous screen runs on.
#pragma once

#include "input/dispatcher.h"
#include "scene/scene.h"
#include "scene/sprite.h"

#include <memory>
#include <string>

namespace game {

struct Scale2 {
    float x = 1, y = 1;
};

// Buttons and tools that are not in use wait far off screen rather than hidden.
inline constexpr eng::Vec2 OffScreenPark{50000, 50000};

class Screen : public eng::Layer {
public:
    Screen();

protected:
    // Registers the one-by-one touch listener (its began always claims the touch). Called at the end
    // of a screen's set-up, after its nodes exist.
    void listenForTouches();
    virtual void touchBegan(eng::Touch&) {}
    virtual void touchMoved(eng::Touch&) {}
    virtual void touchEnded(eng::Touch&) {}
    virtual void keyReleased(eng::KeyCode) {}

    // A design point on this screen: (x * sx, y * sy).
    eng::Vec2 DesignPos(float x, float y) const { return {x * DesignScale.x, y * DesignScale.y}; }
    eng::Vec2 DesignPos(eng::Vec2 p) const { return DesignPos(p.x, p.y); }
    // A sprite at a design point, scaled by the design scale, added at z.
    eng::Sprite* addSprite(const std::string& file, eng::Vec2 designPoint, int z);
    template <class T> T* place(std::unique_ptr<T> node, eng::Vec2 designPoint, int z) {
        node->setPosition(DesignPos(designPoint));
        node->setScale(DesignScale.x, DesignScale.y);
        return addChild(std::move(node), z);
    }
    // The touch's location in this layer's space.
    eng::Vec2 toLayer(const eng::Touch& t) const { return convertToNodeSpace(t.location); }
    // Pauses and resumes this layer's own listeners (its children's keep working).
    void pauseOwnInput();
    void resumeOwnInput();

    eng::Size visibleSize;
    Scale2 DesignScale;
    eng::Vec2 touchPoint;
};

// A scene holding one screen layer, known to the scene registry by the layer's class name.
template <class L> class ScreenScene : public eng::Scene {
public:
    ScreenScene() { layer = addChild(std::make_unique<L>()); }
    const char* typeName() const override { return L::kName; }
    L* layer = nullptr;
};

template <class L> std::unique_ptr<eng::Scene> makeScreenScene() { return std::make_unique<ScreenScene<L>>(); }

} // namespace game
