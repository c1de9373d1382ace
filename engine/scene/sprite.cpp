#include "scene/sprite.h"

#include "core/engine.h"
#include "render/texture.h"
#include "render/texture_cache.h"

namespace eng {

Sprite::Sprite(const std::string& file) { setTexture(file); }

void Sprite::setTexture(const std::string& file) { setTexture(Engine::get().textures().get(file)); }

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setContentSize(texture_ ? Size{float(texture_->width()), float(texture_->height())} : Size{});
}

const std::string& Sprite::file() const {
    static const std::string none;
    return texture_ ? texture_->name() : none;
}

void Sprite::setProgram(ShaderProgram* program, UniformSetter uniforms) {
    program_ = program;
    uniforms_ = std::move(uniforms);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_ || opacity() == 0) return;
    const unsigned o = opacity();
    // Premultiplied: colour and alpha both scale with opacity.
    const Color4B c{uint8_t(color_.r * o / 255), uint8_t(color_.g * o / 255), uint8_t(color_.b * o / 255),
                    uint8_t(o)};
    Vertex q[4];
    Renderer::makeQuad(q, toWorld, contentSize().width, contentSize().height, c, flipX_, flipY_);
    renderer.drawQuad(texture_.get(), q, blend_, program_, uniforms_ ? &uniforms_ : nullptr);
}

} // namespace eng
