// Draws textured quads in batches: one draw call per run of quads that share texture, program and
// blend function. Quads with their own uniform values (a recoloured sprite) always draw alone.
// Without GL (the null renderer) the same batching runs and only the draw calls are counted.
#pragma once

#include "core/geometry.h"
#include "render/gl.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

class Texture;
class ShaderProgram;

struct BlendFunc {
    GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA; // premultiplied alpha
    bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {GL_ONE, GL_ONE}; }
};

struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

// Sets a program's own uniforms just before its quad is drawn.
using UniformSetter = std::function<void(ShaderProgram&)>;

class Renderer {
public:
    explicit Renderer(bool gl);
    ~Renderer();
    // Starts a frame over the visible design space, into a viewport of pixels whose lower left
    // corner sits at (viewportX, viewportY) of the framebuffer (a letterboxed view).
    void begin(Size visible, int viewportW, int viewportH, bool clear = true, int viewportX = 0, int viewportY = 0);
    void end();
    void drawQuad(Texture* tex, const Vertex (&quad)[4], BlendFunc blend = {}, ShaderProgram* program = nullptr,
                  const UniformSetter* uniforms = nullptr);
    // A flat rectangle in world space (fades, debugging), premultiplied colour.
    void fillRect(const Rect& world, Color4B color);
    // Clips everything drawn until the matching pop to a world rectangle (nested clips intersect).
    void pushClip(const Rect& world);
    void popClip();
    void flush();
    bool hasGL() const { return gl_; }
    int drawCalls() const { return drawCalls_; }       // in the frame so far
    int lastFrameDrawCalls() const { return lastFrame_; }
    // Builds a sprite quad: the rectangle (0,0)-(w,h) of node space mapped to the world.
    static void makeQuad(Vertex (&q)[4], const Affine& toWorld, float w, float h, Color4B color, bool flipX,
                         bool flipY = false);

private:
    void submit();
    void applyClip();
    bool gl_;
    Size visible_;
    int viewportX_ = 0, viewportY_ = 0, viewportW_ = 0, viewportH_ = 0;
    std::vector<Vertex> vertices_;
    Texture* batchTex_ = nullptr;
    ShaderProgram* batchProgram_ = nullptr;
    BlendFunc batchBlend_;
    const UniformSetter* batchUniforms_ = nullptr;
    std::vector<Rect> clips_;
    int drawCalls_ = 0, lastFrame_ = 0;
    GLuint vbo_ = 0, ibo_ = 0;
    std::shared_ptr<Texture> white_;
};

} // namespace eng
