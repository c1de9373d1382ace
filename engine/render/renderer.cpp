#include "render/renderer.h"

#include "core/engine.h"
#include "render/shader.h"
#include "render/texture.h"

#include <algorithm>

namespace eng {

namespace {
constexpr size_t kMaxQuads = 4096;
}

Renderer::Renderer(bool gl) : gl_(gl) {
    white_ = std::make_shared<Texture>("(white)", 1, 1);
    white_->setPixels({255, 255, 255, 255});
    if (!gl_) return;
    std::vector<GLushort> idx;
    idx.reserve(kMaxQuads * 6);
    for (GLushort q = 0; q < kMaxQuads; ++q) {
        const GLushort b = static_cast<GLushort>(q * 4);
        idx.insert(idx.end(), {b, GLushort(b + 1), GLushort(b + 2), GLushort(b + 2), GLushort(b + 1), GLushort(b + 3)});
    }
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLushort)), idx.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

void Renderer::begin(Size visible, int viewportW, int viewportH, bool clear, int viewportX, int viewportY) {
    visible_ = visible;
    viewportX_ = viewportX, viewportY_ = viewportY, viewportW_ = viewportW, viewportH_ = viewportH;
    drawCalls_ = 0;
    clips_.clear();
    if (!gl_) return;
    glViewport(viewportX, viewportY, viewportW, viewportH);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    if (clear) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Renderer::end() {
    flush();
    lastFrame_ = drawCalls_;
}

void Renderer::makeQuad(Vertex (&q)[4], const Affine& m, float w, float h, Color4B c, bool flipX, bool flipY) {
    const float u0 = flipX ? 1.f : 0.f, u1 = flipX ? 0.f : 1.f;
    // Pixel rows are stored top first, node space has y up.
    const float v0 = flipY ? 0.f : 1.f, v1 = flipY ? 1.f : 0.f;
    const Vec2 p[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({0, h}), m.apply({w, h})};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    for (int i = 0; i < 4; ++i) q[i] = {p[i].x, p[i].y, uv[i][0], uv[i][1], c.r, c.g, c.b, c.a};
}

void Renderer::drawQuad(Texture* tex, const Vertex (&quad)[4], BlendFunc blend, ShaderProgram* program,
                        const UniformSetter* uniforms) {
    if (!program) program = Engine::exists() ? Engine::get().shaders().sprite() : nullptr;
    const bool sameBatch = !vertices_.empty() && tex == batchTex_ && program == batchProgram_ &&
                           blend == batchBlend_ && !uniforms && !batchUniforms_ &&
                           vertices_.size() < kMaxQuads * 4;
    if (!sameBatch) flush();
    batchTex_ = tex, batchProgram_ = program, batchBlend_ = blend, batchUniforms_ = uniforms;
    vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
}

void Renderer::fillRect(const Rect& r, Color4B c) {
    Vertex q[4];
    Affine m;
    m.tx = r.minX(), m.ty = r.minY();
    makeQuad(q, m, r.size.width, r.size.height, c, false);
    drawQuad(white_.get(), q);
}

void Renderer::pushClip(const Rect& world) {
    flush();
    Rect r = world;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        const float x0 = std::max(r.minX(), o.minX()), y0 = std::max(r.minY(), o.minY());
        const float x1 = std::min(r.maxX(), o.maxX()), y1 = std::min(r.maxY(), o.maxY());
        r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(r);
    applyClip();
}

void Renderer::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (!gl_) return;
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = clips_.back();
    const float kx = viewportW_ / visible_.width, ky = viewportH_ / visible_.height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewportX_ + static_cast<GLint>(r.minX() * kx), viewportY_ + static_cast<GLint>(r.minY() * ky),
              static_cast<GLsizei>(r.size.width * kx + 0.5f), static_cast<GLsizei>(r.size.height * ky + 0.5f));
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    submit();
    vertices_.clear();
    batchUniforms_ = nullptr;
}

void Renderer::submit() {
    ++drawCalls_;
    if (!gl_ || !batchProgram_ || !batchProgram_->ok() || !batchTex_) return;
    ShaderProgram& prog = *batchProgram_;
    glUseProgram(prog.id());
    const float sx = 2.f / visible_.width, sy = 2.f / visible_.height;
    const GLfloat mvp[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(prog.uniform("u_mvp"), 1, GL_FALSE, mvp);
    glUniform1i(prog.uniform(ShaderProgram::kSampler), 0);
    if (batchUniforms_ && *batchUniforms_) (*batchUniforms_)(prog);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTex_->glId());
    glBlendFunc(batchBlend_.src, batchBlend_.dst);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

} // namespace eng
