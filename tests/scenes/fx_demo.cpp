// One particle effect on a plain background, for tuning effects by eye with the screenshot driver:
//   MARIGOLD_FX_DEMO=Hair_Plist.plist MARIGOLD_FX_BG='#F8CCD8' marigold --scene FxDemo --after 0.4 --shot
//   a.png
// Each effect stands where the game puts it; the ones that ride a moving node fly, to show their trail.
#include "action/actions.h"
#include "core/engine.h"
#include "fx/particle_system.h"
#include "render/renderer.h"
#include "scene/registry.h"

#include <cstdlib>
#include <string>

namespace {

class Backdrop : public eng::Node {
public:
    explicit Backdrop(eng::Color4B c) : colour_(c) {}
    void draw(eng::Renderer& r, const eng::Affine&) override {
        const eng::Size vis = eng::Engine::get().visibleSize();
        r.fillRect({0, 0, vis.width, vis.height}, colour_);
    }

private:
    eng::Color4B colour_;
};

const char* env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

class FxDemo : public eng::Scene {
public:
    const char* typeName() const override { return "FxDemo"; }
    FxDemo() {
        // A plain colour: "#RRGGBB", or mid grey.
        const std::string bg = env("MARIGOLD_FX_BG", "#808080");
        const unsigned long rgb =
            bg.size() == 7 && bg[0] == '#' ? std::strtoul(bg.c_str() + 1, nullptr, 16) : 0x808080;
        addChild(eng::make<Backdrop>(eng::Color4B{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}),
                 -1);
        const std::string file = env("MARIGOLD_FX_DEMO", "Hair_Plist.plist");
        auto* fx = addChild(eng::make<eng::ParticleSystem>(file), 1);
        fx->setPosition(384, 512);
        using namespace eng::act;
        if (file == "Last_Screen_Part.plist") fx->setPosition(384, 1100);
        if (file == "Smoke.plist") fx->setPosition(384, 380);
        if (file == "water_Shower.plist") {
            // Carried by the finger: sweeps across the face and back.
            fx->setPosition(250, 800);
            fx->runAction(repeatForever(sequence(moveTo(1.0f, {520, 800}), moveTo(1.0f, {250, 800}))));
        }
        if (file == "Star_Flow.plist") {
            // From a thumbnail on the shelf to the face in half a second, as a pick does.
            fx->setPosition(150, 120);
            fx->runAction(sequence(moveTo(0.5f, {384, 640}), delay(0.5f), removeSelf()));
        }
        if (file == "lc_back_part.plist") {
            // The final frame flies in from above the screen.
            fx->setPosition(384, 1300);
            fx->runAction(moveTo(0.8f, {384, 560}));
        }
    }
};

const bool registered = [] {
    eng::registerScene("FxDemo", [] { return std::make_unique<FxDemo>(); });
    return true;
}();

} // namespace
