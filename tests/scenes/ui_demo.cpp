// The widgets on one screen: a scrolling strip of buttons at the bottom (mid auto-scroll, with one
// picture taller than the band to show the clip), a slider turned upright, and a column menu.
// Pictures that are missing draw as the checkered placeholder, which is part of what this shows.
#include "core/engine.h"
#include "render/renderer.h"
#include "scene/registry.h"
#include "ui/button.h"
#include "ui/menu.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"

namespace {

// A flat colour over its own box, to show where a clip cuts.
class Band : public eng::Node {
public:
    explicit Band(eng::Color4B c) : colour_(c) { setAnchor({0, 0}); }
    void draw(eng::Renderer& r, const eng::Affine& toWorld) override {
        r.fillRect(toWorld.applyRect({0, 0, contentSize().width, contentSize().height}), colour_);
    }

private:
    eng::Color4B colour_;
};

class WidgetDemo : public eng::Scene {
public:
    const char* typeName() const override { return "WidgetDemo"; }
    WidgetDemo() {
        using namespace eng::ui;
        const eng::Size vis = eng::Engine::get().visibleSize();
        auto* layer = addChild(eng::make<eng::Layer>());
        auto* backdrop = layer->addChild(eng::make<Band>(eng::Color4B{40, 60, 90, 255}), -1);
        backdrop->setContentSize(vis);

        const float band = vis.height / 7;
        auto* strip = layer->addChild(eng::make<ScrollView>(eng::Size{vis.width, band}));
        strip->setScrollContentSize({vis.width * 1.95f, band});
        auto* fill = strip->content()->addChild(eng::make<Band>(eng::Color4B{200, 170, 90, 255}), -1);
        fill->setContentSize(strip->scrollContentSize());
        const char* pictures[] = {"home.png",         "setting.png", "music_on.png",
                                  "demo_missing.png", "Refresh.png", "next.png"};
        for (int i = 0; i < 6; ++i) {
            auto* b = strip->content()->addChild(eng::make<Button>(pictures[i]));
            b->setPosition(150 + 234.f * i, 90);
            if (i == 3) b->setScale(1, 3); // taller than the band: cut at its top edge
        }
        strip->setContentOffset(-vis.width);
        strip->scrollToLeftEnd(8);

        auto* slider = layer->addChild(
            eng::make<Slider>("hue_slider.png", "hue_slider.png", "hue_slider_scroll_btn_sel.png"), 40);
        slider->setMinimumValue(0.2f);
        slider->setMaximumValue(6.8f);
        slider->setAllowedRange(0.2f, 6.5f);
        slider->setValue(4.0f);
        slider->track()->setOpacity(90); // so the progress over it stands out
        slider->setAnchor({0.5f, 1});
        slider->setRotation(90);
        slider->setPosition(vis.width - 120, 620);

        auto* menu = layer->addChild(eng::make<Menu>(), 1000);
        const char* items[] = {"setting.png", "home.png", "music_on.png", "Refresh.png"};
        for (int i = 0; i < 4; ++i) {
            auto* item = menu->addChild(eng::make<MenuItemImage>(items[i], items[i]));
            item->setPosition(-310, 300 - 120.f * i);
            item->setTag(1001 + i);
        }
        auto* last = menu->children().back();
        static_cast<MenuItemImage*>(last)->setEnabled(false);
        last->setOpacity(120); // a disabled item shown dimmed
    }
};

const bool registered = [] {
    eng::registerScene("WidgetDemo", [] { return std::make_unique<WidgetDemo>(); });
    return true;
}();

} // namespace
