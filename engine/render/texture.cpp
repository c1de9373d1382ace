/*
 * Hands decoded pixels from a loader thread to the frame thread and turns them into a GL texture.
 * setPixels() stores them under the mutex and wakes waiters; glId() waits for them, uploads once
 * and frees the copy. uploadIfReady() does the same without ever waiting for a decode.
 */
#include "render/texture.h"

namespace eng {

GLuint makeGLTexture(int w, int h, const void* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

Texture::~Texture() {
    if (glId_) glDeleteTextures(1, &glId_);
}

void Texture::setPixels(std::vector<uint8_t> rgba) {
    {
        std::lock_guard lock(mutex_);
        pixels_ = std::move(rgba);
        hasPixels_ = true;
    }
    ready_.notify_all();
}

void Texture::waitForPixels() {
    std::unique_lock lock(mutex_);
    // hasPixels_ stays true after the upload empties pixels_, so it means the pixels have arrived,
    // not that they are still held.
    ready_.wait(lock, [&] { return hasPixels_; });
}

bool Texture::holdsDecodedCopy() {
    std::lock_guard lock(mutex_);
    return !pixels_.empty();
}

PixelBox Texture::visibleBox() const {
    // The placeholder mark wins over the measured shape, which describes the real picture and may
    // have been set before a worker found the file broken.
    return placeholder_ ? PixelBox{0, 0, width_, height_} : shape_.visible;
}
bool Texture::isOpaque() const { return placeholder_ || shape_.opaque; }
const std::vector<PixelBox>& Texture::hiddenBoxes() const { return placeholder_ ? whole_ : shape_.hides; }

const std::vector<PixelBox>& Texture::parts() const {
    static const std::vector<PixelBox> none;
    return placeholder_ ? none : shape_.parts;
}

void Texture::uploadIfReady() {
    if (glId_) return;
    {
        // The lock must end before glId(), which takes the same non-recursive mutex and would
        // deadlock.
        std::lock_guard lock(mutex_);
        if (!hasPixels_) return;
    }
    glId();
}

GLuint Texture::glId() {
    if (glId_) return glId_;
    waitForPixels();
    std::lock_guard lock(mutex_);
    glId_ = makeGLTexture(width_, height_, pixels_.data());
    // The GL copy is what draws from now on.
    std::vector<uint8_t>().swap(pixels_);
    return glId_;
}

std::vector<uint8_t> Texture::checker(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Squares are 16 pixels wide: (20, 5) gives 1 + 0, odd, so dark; (20, 20) gives 1 + 1,
            // even, so white.
            const bool dark = ((x / 16) + (y / 16)) % 2;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = dark ? 200 : 255, p[1] = dark ? 0 : 255, p[2] = dark ? 200 : 255, p[3] = 255;
        }
    return px;
}

} // namespace eng
