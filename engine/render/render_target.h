// Draws a scene into an offscreen texture and reads it back upright, for the photo and screenshots.
#pragma once

#include "render/gl.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace eng {

class Node;
class Renderer;

class RenderTarget {
public:
    // Size in pixels; the visible design space is fitted into it.
    RenderTarget(int width, int height);
    ~RenderTarget();
    bool ok() const { return fbo_ != 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    // Draws the node (a whole scene, normally) and flushes the renderer.
    void render(Node& node);
    // Draws whatever the function draws (the director's whole picture, fades included).
    void render(const std::function<void(Renderer&)>& drawFn);
    // RGBA rows, top first.
    std::vector<uint8_t> readPixels() const;
    // Writes RGB, no alpha. Returns false (and logs) if the file could not be written.
    bool saveRGB(const std::filesystem::path& file) const;

    static bool writePngRGB(const std::filesystem::path& file, int w, int h, const std::vector<uint8_t>& rgba);

private:
    int w_, h_;
    GLuint fbo_ = 0, tex_ = 0, depth_ = 0;
};

} // namespace eng
