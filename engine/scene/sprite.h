// A picture on a node. Its content size is the picture's size, and follows a texture swap by name.
// Only the part of the picture that shows is drawn: its quad is cut to the picture's visible box (one
// pixel wider, so filtering at the edge sees the same texels), or it is drawn as the few boxes that
// hold what shows, which leaves the screen as it was.
#pragma once

#include "render/renderer.h"
#include "scene/node.h"

#include <memory>
#include <span>
#include <string>

namespace eng {

class Texture;
class ShaderProgram;

class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::string& file);
    // Swaps the picture by file name; the size follows the new picture, the anchor stays.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    Texture* texture() const { return texture_.get(); }
    const std::string& file() const;
    void setFlipX(bool f) { flipX_ = f; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool f) { flipY_ = f; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc blendFunc() const { return blend_; }
    // A program of the shader cache; its per-quad attributes come from quadValues().
    void setProgram(ShaderProgram* program) { program_ = program; }
    ShaderProgram* program() const { return program_; }
    // Multiplies the picture's colours (255 = unchanged).
    void setColor(Color4B c) { color_ = c; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    // The values of the program's per-quad attributes for this sprite as it stands.
    virtual std::span<const float> quadValues() const { return {}; }

private:
    std::shared_ptr<Texture> texture_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
    ShaderProgram* program_ = nullptr;
    Color4B color_;
};

} // namespace eng
