// A picture from the asset folder. Its size is known from the PNG header at once; the pixels are
// decoded by the loader's worker threads and uploaded on the frame thread before the first draw.
// A missing or broken picture becomes a visible checkered placeholder, never a null texture.
#pragma once

#include "render/gl.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// A new GL texture of w x h RGBA with linear filtering and clamped edges (pixels may be null).
GLuint makeGLTexture(int w, int h, const void* rgba);

class Texture {
public:
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    ~Texture();
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isPlaceholder() const { return placeholder_; }
    // The GL texture, decoded and uploaded first if needed (frame thread only).
    GLuint glId();
    bool isUploaded() const { return glId_ != 0; }
    // Premultiplied RGBA pixels, top row first, once decoded (waits for the worker).
    const std::vector<uint8_t>& pixels();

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
    bool placeholder_ = false;
    GLuint glId_ = 0;
    std::mutex mutex_;
    std::condition_variable ready_;
    bool hasPixels_ = false;
    std::vector<uint8_t> pixels_;
};

} // namespace eng
