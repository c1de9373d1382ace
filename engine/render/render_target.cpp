/*
 * Owns a texture and the framebuffer that draws into it, and turns the result into a PNG. A
 * nonzero fbo_ marks a usable target: without it, drawing does nothing, reading gives an empty
 * vector and saving fails. Each GL step binds the framebuffer only for its own work and then binds
 * framebuffer 0 again. Saving reads the pixels back, flips them, drops alpha and writes the file.
 */
#include "render/render_target.h"

#include "core/engine.h"
#include "core/log.h"
#include "render/renderer.h"
#include "render/texture.h"
#include "scene/node.h"

#include <png.h>

#include <cstring>

namespace eng {

RenderTarget::RenderTarget(int width, int height) : w_(width), h_(height) {
    if (!Engine::get().renderer().hasGL() || w_ <= 0 || h_ <= 0) return;
    tex_ = makeGLTexture(w_, h_, nullptr);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        ENG_LOGE("render", "render target %dx%d is not complete", w_, h_);
        glDeleteFramebuffers(1, &fbo_);
        fbo_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    // Either id can be zero: with no GL neither was made, and an incomplete framebuffer is already
    // deleted while its texture remains.
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (tex_) glDeleteTextures(1, &tex_);
}

void RenderTarget::render(Node& node) {
    render([&](Renderer& r) { node.visit(r, Affine{}); });
}

void RenderTarget::render(const std::function<void(Renderer&)>& drawFn) {
    if (!fbo_) return;
    Renderer& r = Engine::get().renderer();
    // Quads already queued belong to the framebuffer bound until now, so they are drawn before the
    // binding and the viewport change.
    r.flush();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    r.begin(Engine::get().visibleSize(), w_, h_);
    drawFn(r);
    r.end();
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> RenderTarget::readPixels() const {
    std::vector<uint8_t> px;
    if (!fbo_) return px;
    px.resize(static_cast<size_t>(w_) * h_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom up: flip so the first row is the top of the picture.
    const size_t row = static_cast<size_t>(w_) * 4;
    std::vector<uint8_t> tmp(row);
    // Rows swap in pairs from the outside in. With a height of 5, rows 0 and 4 swap, then 1 and 3,
    // and row 2 stays.
    for (int y = 0; y < h_ / 2; ++y) {
        uint8_t* a = &px[y * row];
        uint8_t* b = &px[(h_ - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return px;
}

bool RenderTarget::writePngRGB(const std::filesystem::path& file, int w, int h, const std::vector<uint8_t>& rgba) {
    // An empty buffer with a zero width matches the expected length, so the sizes are tested too.
    if (rgba.size() != static_cast<size_t>(w) * h * 4 || w <= 0 || h <= 0) {
        ENG_LOGE("render", "no picture to save to %s", file.c_str());
        return false;
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    // Pixel 2, for example, is read from byte 8 and written at byte 6.
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) std::memcpy(&rgb[j], &rgba[i], 3);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    // Written beside the target and renamed, so a full disk never leaves a truncated picture.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    const bool ok = png_image_write_to_file(&image, tmp.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    std::error_code ec;
    // The rename runs only after a successful write, so ec tells of a failed rename and
    // image.message of a failed write. The log comes before the removal, which reuses ec.
    if (!ok || (std::filesystem::rename(tmp, file, ec), ec)) {
        ENG_LOGE("render", "could not save the picture %s: %s", file.c_str(),
                 ok ? ec.message().c_str() : image.message);
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool RenderTarget::saveRGB(const std::filesystem::path& file) const {
    if (!fbo_) {
        ENG_LOGE("render", "no render target to save to %s", file.c_str());
        return false;
    }
    return writePngRGB(file, w_, h_, readPixels());
}

} // namespace eng
