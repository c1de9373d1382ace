#include "scene/sprite.h"

#include "core/engine.h"
#include "render/texture.h"
#include "render/texture_cache.h"

#include <algorithm>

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

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_ || opacity() == 0) return;
    const unsigned o = opacity();
    // Premultiplied: colour and alpha both scale with opacity.
    const Color4B c{uint8_t(color_.r * o / 255), uint8_t(color_.g * o / 255), uint8_t(color_.b * o / 255),
                    uint8_t(o)};
    const int tw = texture_->width(), th = texture_->height();
    const float w = contentSize().width, h = contentSize().height;
    // A box of the picture's pixels as a quad of node space. Texel columns run with node x, texel rows
    // against node y (rows are stored top first).
    auto draw = [&](const PixelBox& box) {
        Vertex q[4];
        if (box == PixelBox{0, 0, tw, th}) {
            Renderer::makeQuad(q, toWorld, w, h, c, flipX_, flipY_);
        } else {
            const float u0 = float(box.left) / tw, u1 = float(box.right) / tw;
            const float v0 = float(box.top) / th, v1 = float(box.bottom) / th;
            const float kx = w / tw, ky = h / th;
            const float x0 = flipX_ ? w - box.right * kx : box.left * kx;
            const float x1 = flipX_ ? w - box.left * kx : box.right * kx;
            const float y0 = flipY_ ? box.top * ky : h - box.bottom * ky;
            const float y1 = flipY_ ? box.bottom * ky : h - box.top * ky;
            Renderer::makeQuad(q, toWorld, {x0, y0, x1 - x0, y1 - y0}, {flipX_ ? u1 : u0, flipY_ ? v0 : v1},
                               {flipX_ ? u0 : u1, flipY_ ? v1 : v0}, c);
        }
        renderer.drawQuad(texture_.get(), q, blend_, program_, quadValues());
    };
    if (!renderer.shortcuts()) return draw({0, 0, tw, th});
    // The parts already hold the pixel around what shows; the visible box gets it here.
    if (const auto& parts = texture_->parts(); !parts.empty()) {
        Vertex whole[4];
        Renderer::makeQuad(whole, toWorld, w, h, c, flipX_, flipY_);
        renderer.beginPicture(whole);
        for (const PixelBox& part : parts) draw(part);
        renderer.endPicture();
        return;
    }
    const PixelBox box = texture_->visibleBox();
    if (box.empty()) return;
    draw({std::max(0, box.left - 1), std::max(0, box.top - 1), std::min(tw, box.right + 1),
          std::min(th, box.bottom + 1)});
}

} // namespace eng
