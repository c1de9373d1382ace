// A picture layer of the bride tinted by one of the shared hue angles, and the hue slider that
// drives such layers. Tinting a layer recolours it and writes the angle into the shared look at
// once, so the angle the player sees is the angle the later levels draw with.
// The slider is the same control wherever the bride is recoloured: a bar lying down in its picture,
// stood upright by a quarter turn clockwise (its minimum at the top), with a narrower range for the
// finger than for code; values set by code are reported at once, changed or not.
#pragma once

#include "shell/screen.h"
#include "shell/sprite_with_hue.h"
#include "ui/slider.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

struct HueLayer {
    SpriteWithHue* sprite = nullptr;
    float* angle = nullptr; // one of the shared hue angles (shell/shared_state.h)

    // Recolours the layer by h radians and stores h in the shared angle.
    void tint(float h) const;
    // Draws the layer with the angle the shared look holds now.
    void tintFromLook() const;
};

// The picture of one layer of a figure: a tintable sprite drawn at once with *angle when hue is set
// (as it is when angle is null), a plain sprite otherwise.
std::unique_ptr<eng::Sprite> makeLayerSprite(const std::string& file, bool hue, const float* angle);

struct HueSliderRange {
    float minimum = 0.2f, maximum = 6.8f;           // what code may set (clamped)
    float allowedLow = 0.2f, allowedHigh = 6.5f;    // what a drag reaches
    float start = 0.2f;                             // set before the callback is attached: no report
};

// The slider on `layer` at `parked` (design units), scaled by the design scale, at z; its reports go
// to onChanged from the first change after this call on.
eng::ui::Slider* addHueSlider(eng::Node& layer, eng::Vec2 parked, Scale2 scale, int z,
                              std::function<void(eng::ui::Slider&)> onChanged, HueSliderRange range = {});

} // namespace game
