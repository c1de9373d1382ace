/*
 * Creates layer sprites and the slider that recolours them, and keeps a sprite's hue and its
 * shared angle in step.
 */
#include "levels/common/hue_layer.h"

#include <cassert>

namespace game {

std::unique_ptr<eng::Sprite> makeLayerSprite(const std::string& file, bool hue, const float* angle) {
    if (!hue) return std::make_unique<eng::Sprite>(file);
    auto h = SpriteWithHue::create(file);
    // A hue sprite without an angle keeps the hue it was created with.
    if (angle) h->setHue(*angle);
    return h;
}

void HueLayer::tint(float h) const {
    assert(sprite && angle);
    sprite->setHue(h);
    *angle = h;
}

// The reverse direction of tint(): it reads the angle and leaves it unchanged.
void HueLayer::tintFromLook() const {
    assert(sprite && angle);
    sprite->setHue(*angle);
}

eng::ui::Slider* addHueSlider(eng::Node& layer, eng::Vec2 parked, Scale2 scale, int z,
                              std::function<void(eng::ui::Slider&)> onChanged, HueSliderRange range) {
    auto slider = std::make_unique<eng::ui::Slider>("hue_slider.png", "hue_slider.png", "hue_slider_scroll_btn_sel.png");
    // After the quarter turn the picture's top edge faces right, so the position marks the middle
    // of the upright bar's right side.
    slider->setAnchor({0.5f, 1.0f});
    slider->setMinimumValue(range.minimum);
    slider->setMaximumValue(range.maximum);
    slider->setValue(range.start);
    slider->setAllowedRange(range.allowedLow, range.allowedHigh);
    slider->setPosition(parked.x * scale.x, parked.y * scale.y);
    slider->setRotation(90);
    slider->setScale(scale.x, scale.y);
    slider->setValueChangedCallback(std::move(onChanged));
    return layer.addChild(std::move(slider), z);
}

} // namespace game
