// Draws textured quads in batches: one draw call per run of quads that share texture, program and
// blend function. What would break a run travels with the quads instead: a program's own per-sprite
// values (a recoloured sprite's matrix) go into the vertex stream, and a clip cuts the quads on the
// CPU. A quad wholly outside the visible area or the clip is not drawn at all, one of an opaque
// picture at full opacity is drawn without blending (the same pixels, less work per pixel), and
// what a later quad surely paints over is left out; a quad may join an earlier run of its texture
// when nothing between comes near it. Quads wait in a queue until flush() (the end of the
// frame, or a caller that must see them drawn), so the order on screen is the order of drawQuad.
// Without GL (the null renderer) the same batching runs and only the draw calls are counted.
#pragma once

#include "core/geometry.h"
#include "render/gl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace eng {

class Texture;
struct PixelBox;
class ShaderProgram;

struct BlendFunc {
    GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA; // premultiplied alpha
    bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {GL_ONE, GL_ONE}; }
    // Source replaces destination: drawn with blending off.
    static constexpr BlendFunc replace() { return {GL_ONE, GL_ZERO}; }
};

struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

// What one frame cost, for the benchmark and the tests.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    double filledPixels = 0; // the area of the quads drawn, in viewport pixels
    // With setFillBreakdown(true): filled pixels and draw calls by picture, in the order first drawn
    // (a debugging aid).
    struct ByTexture {
        const Texture* tex;
        double filledPixels = 0;
        int drawCalls = 0;
    };
    std::vector<ByTexture> byTexture;
};

class Renderer {
public:
    explicit Renderer(bool gl);
    ~Renderer();
    // Starts a frame over the visible design space, into a viewport of pixels whose lower left
    // corner sits at (viewportX, viewportY) of the framebuffer (a letterboxed view).
    void begin(Size visible, int viewportW, int viewportH, bool clear = true, int viewportX = 0, int viewportY = 0);
    void end();
    // quadValues: the program's per-quad attributes (ShaderProgram::quadValueCount floats), the same
    // at all four corners; empty for programs that have none.
    void drawQuad(Texture* tex, const Vertex (&quad)[4], BlendFunc blend = {},
                  ShaderProgram* program = nullptr, std::span<const float> quadValues = {});
    // The quads drawn until endPicture() are parts of one picture that, drawn whole, would be the quad
    // `whole`: what the picture surely paints over is measured over all of it and goes with the first
    // part queued, so that it hides only what was drawn before the picture, never the picture's own
    // parts.
    void beginPicture(const Vertex (&whole)[4]);
    void endPicture() { picture_.reset(); }
    // A flat rectangle in world space (fades, debugging), premultiplied colour.
    void fillRect(const Rect& world, Color4B color);
    // Clips everything drawn until the matching pop to a world rectangle (nested clips intersect).
    void pushClip(const Rect& world);
    void popClip();
    void flush();
    bool hasGL() const { return gl_; }
    int drawCalls() const { return frame_.drawCalls; } // in the frame so far
    int lastFrameDrawCalls() const { return last_.drawCalls; }
    const FrameStats& lastFrame() const { return last_; }
    // Off: every quad is drawn whole and blended, and clips are scissor boxes that end a run; what
    // the screens looked like before the shortcuts, for comparing pixels and costs. On by default.
    void setShortcuts(bool on) { shortcuts_ = on; }
    bool shortcuts() const { return shortcuts_; }
    void setFillBreakdown(bool on) { fillBreakdown_ = on; }

    // Builds a sprite quad: the rectangle (0,0)-(w,h) of node space mapped to the world.
    static void makeQuad(Vertex (&q)[4], const Affine& toWorld, float w, float h, Color4B color, bool flipX,
                         bool flipY = false);
    // The rectangle `part` of node space, with texture coordinates uvMin at its lower-left corner and
    // uvMax at its upper-right one (a flip swaps them).
    static void makeQuad(Vertex (&q)[4], const Affine& toWorld, const Rect& part, Vec2 uvMin, Vec2 uvMax,
                         Color4B color);

private:
    struct Queued {
        Vertex quad[4];
        Texture* tex;
        ShaderProgram* program;
        BlendFunc blend;
        std::optional<Rect> scissor;
        Rect area; // the visible area within the clip, when it was queued
        size_t valuesAt;
        uint32_t coversAt = 0, coverCount = 0; // what it surely paints over, in covers_
    };
    void addCovers(Queued& e, const Vertex (&measured)[4]);
    std::optional<Rect> coverOf(const Queued& e, const PixelBox* hidden) const;
    void hideCovered();
    void joinRuns();
    void submitBatch();
    void submit();
    void applyScissor();
    Rect drawableArea() const;
    bool clipToRect(Vertex (&q)[4], const Rect& area) const;
    void countFill(const Texture* tex, const Vertex (&q)[4], const Rect& drawable);
    FrameStats::ByTexture& byTexture(const Texture* tex);
    bool gl_;
    bool shortcuts_ = true;
    bool fillBreakdown_ = false;
    Size visible_;
    int viewportX_ = 0, viewportY_ = 0, viewportW_ = 0, viewportH_ = 0;
    std::vector<Queued> queue_;
    std::vector<float> queuedValues_;
    std::vector<Rect> covers_; // of the queued quads
    struct Picture {
        Vertex whole[4];
        bool covered; // its covers are queued
    };
    std::optional<Picture> picture_; // between beginPicture and endPicture
    std::vector<Vertex> vertices_;
    std::vector<float> quadValues_; // per vertex, batchValueCount_ each
    Texture* batchTex_ = nullptr;
    ShaderProgram* batchProgram_ = nullptr;
    BlendFunc batchBlend_;
    std::optional<Rect> batchClip_; // the scissor box a run needs, if any
    std::vector<Rect> clips_;
    FrameStats frame_, last_;
    GLuint vbo_ = 0, valuesVbo_ = 0, ibo_ = 0;
    std::shared_ptr<Texture> white_;
};

} // namespace eng
