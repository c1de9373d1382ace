// A sprite whose colours are turned about the grey axis by a hue angle in radians, on the GPU: a
// 3 x 3 colour matrix (the rotation times the opacity factor) goes to a fragment shader shared by
// all hue sprites. Greys stay grey at every angle; 0 leaves the picture as drawn.
// The matrix and the opacity factor travel with the sprite's quad, not as uniforms, so hue sprites of
// one picture share a draw call whatever their angles.
#pragma once

#include "scene/sprite.h"

#include <array>
#include <memory>
#include <string>

namespace game {

using Mat3 = std::array<std::array<float, 3>, 3>;

// The rotation by h about (1, 1, 1), built as the product of five elementary rotations in single
// precision. Uploaded row by row with transpose off, so the shader applies its transpose.
Mat3 hueMatrix(float h);
// The fragment shader's text; the sampler is the engine's texture uniform.
std::string colorRotationShaderBody();

class SpriteWithHue : public eng::Sprite {
public:
    // A missing picture gives the engine's checkered placeholder, never a null sprite.
    static std::unique_ptr<SpriteWithHue> create(const std::string& file);

    void setHue(float h);
    float getHue() const { return hue; }
    const Mat3& matrix() const { return colorMatrix; }
    void setOpacity(unsigned char o) override;

protected:
    std::span<const float> quadValues() const override { return quadValues_; }

private:
    explicit SpriteWithHue(const std::string& file);
    void updateColor();
    void updateColorMatrix();
    float getAlpha() const { return static_cast<float>(opacity()) / 255.0f; }

    float hue = 0;
    Mat3 colorMatrix{};
    std::array<float, 10> quadValues_{}; // the matrix row by row, then the opacity factor
};

} // namespace game
