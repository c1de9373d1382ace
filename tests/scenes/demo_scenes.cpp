// Small scenes that exercise the engine on their own: pictures, z order, actions and a fade.
// They register under their names so the screenshot driver and the monkey test can start them.
#include "action/actions.h"
#include "core/engine.h"
#include "scene/registry.h"
#include "scene/sprite.h"

namespace {

class EngineDemo : public eng::Scene {
public:
    const char* typeName() const override { return "EngineDemo"; }
    EngineDemo() {
        auto* layer = addChild(eng::make<eng::Layer>());
        const eng::Size vis = eng::Engine::get().visibleSize();
        // A missing picture draws as the checkered placeholder: that is part of what this shows.
        for (int i = 0; i < 5; ++i) {
            auto* s = layer->addChild(eng::make<eng::Sprite>("demo_missing.png"), 5 - i);
            s->setPosition(vis.width * (0.2f + 0.15f * i), 300 + 90 * i);
            s->setScale(1.0f + 0.3f * i, 1.0f + 0.2f * i);
            s->setRotation(15.0f * i);
            s->setOpacity(static_cast<unsigned char>(120 + 30 * i));
        }
        auto* mover = layer->addChild(eng::make<eng::Sprite>("demo_missing.png"), 10);
        mover->setPosition(100, 850);
        using namespace eng::act;
        mover->runAction(repeatForever(sequence(moveTo(1.0f, {vis.width - 100, 850}), moveTo(1.0f, {100, 850}))));
    }
};

const bool registered = [] {
    eng::registerScene("EngineDemo", [] { return std::make_unique<EngineDemo>(); });
    return true;
}();

} // namespace
