// A picture from the asset folder. Its size is known from the PNG header at once; the pixels are
// decoded by the loader's worker threads and uploaded on the frame thread before the first draw,
// after which the decoded copy is let go: the GL texture is what draws, and nothing reads it back.
// A missing or broken picture becomes a visible checkered placeholder, never a null texture.
#pragma once

#include "render/gl.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// A new GL texture of w x h RGBA with linear filtering and clamped edges (pixels may be null).
GLuint makeGLTexture(int w, int h, const void* rgba);

// The part of a picture that is not wholly transparent, in pixels, rows top first; right and bottom
// are one past the last. Empty when nothing of the picture shows.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelBox&) const = default;
};

// What shows of a picture, as the asset build measured it.
struct PictureShape {
    PixelBox visible;            // holds every pixel that is not wholly transparent
    bool opaque = false;         // no pixel is transparent
    std::vector<PixelBox> hides; // boxes of wholly opaque pixels: what the picture surely covers
    std::vector<PixelBox> parts; // together hold all that can show, filtering included; or none
};

class Texture {
public:
    Texture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height), shape_{{0, 0, width, height}},
          whole_{{0, 0, width, height}} {}
    ~Texture();
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isPlaceholder() const { return placeholder_; }
    // The GL texture, decoded and uploaded first if needed (frame thread only).
    GLuint glId();
    bool isUploaded() const { return glId_ != 0; }
    // Bytes of the decoded picture (what the GL texture holds, once uploaded).
    size_t decodedBytes() const { return size_t(width_) * size_t(height_) * 4; }
    bool holdsDecodedCopy();

    // What shows of the picture, as the asset build measured it. A placeholder shows whole and is
    // opaque; a picture nobody measured shows whole, is blended and hides nothing.
    PixelBox visibleBox() const;
    bool isOpaque() const;
    // What it surely covers, wherever it is drawn unblended or at full opacity: boxes, largest first.
    const std::vector<PixelBox>& hiddenBoxes() const;
    const std::vector<PixelBox>& parts() const;
    void setShape(PictureShape shape) { shape_ = std::move(shape); }

    // Loader side.
    void setPixels(std::vector<uint8_t> rgbaPremultiplied);
    void markPlaceholder() { placeholder_ = true; }
    void uploadIfReady();
    // A texture made in memory (placeholder, white pixel, render targets).
    static std::vector<uint8_t> checker(int w, int h);

private:
    void waitForPixels();
    std::string name_;
    int width_, height_;
    std::atomic<bool> placeholder_ = false; // a worker may find the file broken
    PictureShape shape_;
    std::vector<PixelBox> whole_; // a placeholder hides all of itself
    GLuint glId_ = 0;
    std::mutex mutex_;
    std::condition_variable ready_;
    bool hasPixels_ = false;
    std::vector<uint8_t> pixels_;
};

} // namespace eng
