#include "render/renderer.h"

#include "core/engine.h"
#include "render/shader.h"
#include "render/texture.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

namespace {

constexpr size_t kMaxQuads = 4096;
// The least overlap (design units) worth cutting a quad round a cover for, and the least cover kept.
constexpr float kWorthCutting = 24 * 24;

float area(const Rect& r) { return r.size.width * r.size.height; }

Rect boundsOf(const Vertex (&q)[4]) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vertex& v : q) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Covers no pixel centre of the area: a box that only touches it is left out too.
bool outside(const Rect& box, const Rect& area) {
    return box.maxX() <= area.minX() || box.minX() >= area.maxX() || box.maxY() <= area.minY() ||
           box.minY() >= area.maxY();
}

} // namespace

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
    glGenBuffers(1, &valuesVbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLushort)), idx.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (valuesVbo_) glDeleteBuffers(1, &valuesVbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

void Renderer::begin(Size visible, int viewportW, int viewportH, bool clear, int viewportX, int viewportY) {
    visible_ = visible;
    viewportX_ = viewportX, viewportY_ = viewportY, viewportW_ = viewportW, viewportH_ = viewportH;
    frame_ = {};
    clips_.clear();
    batchClip_.reset();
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
    last_ = frame_;
}

void Renderer::makeQuad(Vertex (&q)[4], const Affine& m, float w, float h, Color4B c, bool flipX,
                        bool flipY) {
    // Pixel rows are stored top first, node space has y up.
    makeQuad(q, m, {0, 0, w, h}, {flipX ? 1.f : 0.f, flipY ? 0.f : 1.f},
             {flipX ? 0.f : 1.f, flipY ? 1.f : 0.f}, c);
}

void Renderer::makeQuad(Vertex (&q)[4], const Affine& m, const Rect& part, Vec2 uvMin, Vec2 uvMax,
                        Color4B c) {
    const float x0 = part.minX(), y0 = part.minY(), x1 = part.maxX(), y1 = part.maxY();
    const Vec2 p[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x0, y1}), m.apply({x1, y1})};
    const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, {uvMin.x, uvMax.y}, uvMax};
    for (int i = 0; i < 4; ++i) q[i] = {p[i].x, p[i].y, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a};
}

Rect Renderer::drawableArea() const {
    const Rect screen{0, 0, visible_.width, visible_.height};
    return clips_.empty() ? screen : intersection(screen, clips_.back());
}

// Cuts an axis-aligned quad (unturned, or turned by a quarter) to the area, moving its corners onto
// the area's edges and their texture coordinates with them. A turned quad cannot be cut so.
bool Renderer::clipToRect(Vertex (&q)[4], const Rect& area) const {
    const Vec2 o{q[0].x, q[0].y}, e1{q[1].x - o.x, q[1].y - o.y}, e2{q[2].x - o.x, q[2].y - o.y};
    const bool alongX = e1.y == 0 && e2.x == 0, alongY = e1.x == 0 && e2.y == 0;
    if (!alongX && !alongY) return false;
    const Vertex base = q[0], s1 = q[1], s2 = q[2];
    for (Vertex& v : q) {
        const float x = std::clamp(v.x, area.minX(), area.maxX()),
                    y = std::clamp(v.y, area.minY(), area.maxY());
        if (x == v.x && y == v.y) continue;
        const float s = alongX ? (x - o.x) / e1.x : (y - o.y) / e1.y;
        const float t = alongX ? (y - o.y) / e2.y : (x - o.x) / e2.x;
        v.x = x, v.y = y;
        v.u = base.u + (s1.u - base.u) * s + (s2.u - base.u) * t;
        v.v = base.v + (s1.v - base.v) * s + (s2.v - base.v) * t;
    }
    return true;
}

void Renderer::countFill(const Texture* tex, const Vertex (&q)[4], const Rect& drawable) {
    const Rect box = boundsOf(q);
    const float boxArea = box.size.width * box.size.height;
    if (boxArea <= 0) return;
    const Rect shown = intersection(box, drawable);
    const float shownShare = shown.size.width * shown.size.height / boxArea;
    const float area =
        std::fabs((q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[1].y - q[0].y) * (q[2].x - q[0].x));
    const double perUnit = double(viewportW_) / visible_.width * (double(viewportH_) / visible_.height);
    const double filled = double(area) * shownShare * perUnit;
    frame_.filledPixels += filled;
    if (fillBreakdown_) byTexture(tex).filledPixels += filled;
}

FrameStats::ByTexture& Renderer::byTexture(const Texture* tex) {
    auto& by = frame_.byTexture;
    auto it = std::find_if(by.begin(), by.end(), [&](const auto& e) { return e.tex == tex; });
    return it != by.end() ? *it : by.emplace_back(FrameStats::ByTexture{tex});
}

void Renderer::drawQuad(Texture* tex, const Vertex (&quad)[4], BlendFunc blend, ShaderProgram* program,
                        std::span<const float> values) {
    if (!program) program = Engine::exists() ? Engine::get().shaders().sprite() : nullptr;
    assert(values.size() == (program ? program->quadValueCount() : 0u) && "a program's per-quad values");
    Vertex q[4];
    std::copy(std::begin(quad), std::end(quad), q);
    std::optional<Rect> scissor;
    if (shortcuts_) {
        if (outside(boundsOf(q), drawableArea())) return;
        // An unturned quad is cut to the clip; a turned one that crosses it falls back to a scissor box.
        if (!clips_.empty() && !clipToRect(q, clips_.back())) scissor = clips_.back();
        if (blend == BlendFunc::premultiplied() && tex && tex->isOpaque() &&
            std::all_of(std::begin(q), std::end(q), [](const Vertex& v) { return v.a == 255; }))
            blend = BlendFunc::replace();
    } else if (!clips_.empty()) {
        scissor = clips_.back();
    }
    Queued entry{{q[0], q[1], q[2], q[3]}, tex, program, blend, scissor, drawableArea(),
                 queuedValues_.size()};
    if (!picture_ && shortcuts_ && area(boundsOf(q)) >= kWorthCutting) addCovers(entry, entry.quad);
    if (picture_ && shortcuts_ && !picture_->covered && area(boundsOf(picture_->whole)) >= kWorthCutting) {
        addCovers(entry, picture_->whole);
        picture_->covered = true;
    }
    queue_.push_back(entry);
    queuedValues_.insert(queuedValues_.end(), values.begin(), values.end());
}

// The large screen areas a quad surely paints over: all of it when drawn unblended, else the parts
// showing its picture's wholly opaque boxes.
void Renderer::beginPicture(const Vertex (&whole)[4]) {
    picture_ = Picture{};
    std::copy(std::begin(whole), std::end(whole), picture_->whole);
    picture_->covered = false;
}

// `measured`: the quad the covers are measured over, the queued one's own or its whole picture's.
void Renderer::addCovers(Queued& e, const Vertex (&measured)[4]) {
    e.coversAt = uint32_t(covers_.size());
    Queued whole = e;
    std::copy(std::begin(measured), std::end(measured), whole.quad);
    const auto add = [&](const PixelBox* hides) {
        if (const auto c = coverOf(whole, hides); c && area(*c) >= kWorthCutting) covers_.push_back(*c);
    };
    if (e.blend == BlendFunc::replace()) add(nullptr);
    else if (e.tex)
        for (const PixelBox& hides : e.tex->hiddenBoxes()) add(&hides);
    e.coverCount = uint32_t(covers_.size()) - e.coversAt;
}

// The screen area a quad surely paints over, as an upright box of whole pixels: within all of it when
// drawn unblended (no box of hides given), else within the part showing the picture's wholly opaque
// box `hidden` at full opacity (one texel in from that box's edge, where filtering starts to read the
// texels outside). A turned quad gives the upright box between its middle corners. Programs keep the
// texel's alpha times the vertex alpha, as the engine's and the hue sprites' do.
std::optional<Rect> Renderer::coverOf(const Queued& e, const PixelBox* hidden) const {
    const Vertex* q = e.quad;
    if (e.scissor || !e.tex) return std::nullopt;
    const Vec2 o{q[0].x, q[0].y}, e1{q[1].x - o.x, q[1].y - o.y}, e2{q[2].x - o.x, q[2].y - o.y};
    Vec2 corner[4] = {o, o + e1, o + e2, o + e1 + e2};
    if (hidden) {
        const PixelBox& hides = *hidden;
        // Texture coordinates must run along the quad's sides, u along q0-q1 and v along q0-q2.
        if (hides.empty() || !(e.blend == BlendFunc::premultiplied()) || q[1].u == q[0].u ||
            q[2].v == q[0].v || q[1].v != q[0].v || q[2].u != q[0].u ||
            !std::all_of(q, q + 4, [](const Vertex& v) { return v.a == 255; }))
            return std::nullopt;
        const float tw = float(e.tex->width()), th = float(e.tex->height());
        const float u0 = (hides.left + 1) / tw, u1 = (hides.right - 1) / tw;
        const float v0 = (hides.top + 1) / th, v1 = (hides.bottom - 1) / th;
        if (u1 <= u0 || v1 <= v0) return std::nullopt;
        const auto at = [&](float u, float v) {
            return o + e1 * std::clamp((u - q[0].u) / (q[1].u - q[0].u), 0.f, 1.f) +
                   e2 * std::clamp((v - q[0].v) / (q[2].v - q[0].v), 0.f, 1.f);
        };
        const Vec2 inner[4] = {at(u0, v0), at(u1, v0), at(u0, v1), at(u1, v1)};
        std::copy(std::begin(inner), std::end(inner), corner);
    }
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) xs[i] = corner[i].x, ys[i] = corner[i].y;
    std::sort(xs, xs + 4), std::sort(ys, ys + 4);
    const Rect box = intersection({xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]}, e.area);
    const float kx = viewportW_ / visible_.width, ky = viewportH_ / visible_.height;
    const float x0 = std::ceil(box.minX() * kx) / kx, y0 = std::ceil(box.minY() * ky) / ky;
    const float x1 = std::floor(box.maxX() * kx) / kx, y1 = std::floor(box.maxY() * ky) / ky;
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    // Every corner of the box inside the (convex) quad, or no cover: sides in order q0, q1, q3, q2.
    const Vec2 ring[4] = {corner[0], corner[1], corner[3], corner[2]};
    const float turn =
        (ring[1].x - ring[0].x) * (ring[3].y - ring[0].y) - (ring[1].y - ring[0].y) * (ring[3].x - ring[0].x);
    for (const Vec2 p : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}})
        for (int i = 0; i < 4; ++i) {
            const Vec2 a = ring[i], b = ring[(i + 1) % 4];
            if (((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) * turn < 0) return std::nullopt;
        }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The parts of `box` that no cover hides, as upright boxes: the box is cut into columns at the
// covers' sides, each column keeps the spans of it that no cover across the whole column hides, and a
// column whose spans are those of the column before only widens that column's boxes.
void uncovered(const Rect& box, std::span<const Rect> covers, std::vector<Rect>& out) {
    out.clear();
    std::vector<float> xs{box.minX(), box.maxX()};
    for (const Rect& c : covers)
        for (const float x : {c.minX(), c.maxX()})
            if (box.minX() < x && x < box.maxX()) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<std::pair<float, float>> hidden, spans, before;
    size_t open = 0; // the boxes of the column before start here
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const float x0 = xs[i], x1 = xs[i + 1];
        hidden.clear();
        for (const Rect& c : covers)
            if (c.minX() <= x0 && x1 <= c.maxX() && c.minY() < box.maxY() && box.minY() < c.maxY())
                hidden.push_back({std::max(c.minY(), box.minY()), std::min(c.maxY(), box.maxY())});
        std::sort(hidden.begin(), hidden.end());
        spans.clear();
        float y = box.minY();
        for (const auto& [h0, h1] : hidden) {
            if (h0 > y) spans.push_back({y, h0});
            y = std::max(y, h1);
        }
        if (y < box.maxY()) spans.push_back({y, box.maxY()});
        if (i > 0 && spans == before) {
            for (size_t k = open; k < out.size(); ++k) out[k].size.width = x1 - out[k].minX();
            continue;
        }
        open = out.size();
        for (const auto& [y0, y1] : spans) out.push_back({x0, y0, x1 - x0, y1 - y0});
        std::swap(before, spans);
    }
}

} // namespace

// Whatever a later quad surely paints over is left out: a quad wholly under one is dropped, and an
// unturned quad partly under large ones is cut into the pieces around them. Pixels whose centres lie
// under a cover are the only ones counted as covered, so the screen stays as it was.
void Renderer::hideCovered() {
    constexpr size_t kMaxCovers = 64, kMaxPieces = 96;
    std::vector<Rect> covers; // largest first
    std::vector<Queued> kept; // back to front
    kept.reserve(queue_.size());
    std::vector<Rect> across, pieces;
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
        const Rect box = intersection(boundsOf(it->quad), it->area);
        const bool under = std::any_of(covers.begin(), covers.end(), [&](const Rect& c) {
            return c.minX() <= box.minX() && box.maxX() <= c.maxX() && c.minY() <= box.minY() &&
                   box.maxY() <= c.maxY();
        });
        Vertex probe[4];
        std::copy(std::begin(it->quad), std::end(it->quad), probe);
        const bool cuttable = !under && area(box) >= kWorthCutting && !it->scissor && clipToRect(probe, box);
        across.clear();
        if (cuttable)
            for (const Rect& c : covers)
                if (area(intersection(box, c)) >= kWorthCutting) across.push_back(c);
        if (!under && across.empty()) kept.push_back(*it);
        if (!across.empty()) {
            // Too many pieces: the smaller half of the covers goes, until the cut is worth its quads.
            for (uncovered(box, across, pieces); pieces.size() > kMaxPieces; uncovered(box, across, pieces))
                across.resize(across.size() / 2);
            for (auto p = pieces.rbegin(); p != pieces.rend(); ++p) {
                Queued piece = *it;
                clipToRect(piece.quad, *p);
                piece.coverCount = 0;
                kept.push_back(piece);
            }
        }
        // Large covers only, largest first, so the covers that matter are the ones kept.
        for (uint32_t k = 0; k < it->coverCount; ++k) {
            const Rect& c = covers_[it->coversAt + k];
            covers.insert(std::upper_bound(covers.begin(), covers.end(), c,
                                           [](const Rect& a, const Rect& b) { return area(a) > area(b); }),
                          c);
            if (covers.size() > kMaxCovers) covers.pop_back();
        }
    }
    queue_.assign(kept.rbegin(), kept.rend());
}

void Renderer::fillRect(const Rect& r, Color4B c) {
    Vertex q[4];
    Affine m;
    m.tx = r.minX(), m.ty = r.minY();
    makeQuad(q, m, r.size.width, r.size.height, c, false);
    drawQuad(white_.get(), q);
}

void Renderer::pushClip(const Rect& world) {
    // Whole pixels, as a scissor box has them: a cut quad then covers the pixels a scissor would keep.
    const Rect r = clips_.empty() ? world : intersection(world, clips_.back());
    const float kx = viewportW_ / visible_.width, ky = viewportH_ / visible_.height;
    const float x0 = std::floor(r.minX() * kx), y0 = std::floor(r.minY() * ky);
    const float x1 = x0 + std::floor(r.size.width * kx + 0.5f),
                y1 = y0 + std::floor(r.size.height * ky + 0.5f);
    clips_.push_back({x0 / kx, y0 / ky, (x1 - x0) / kx, (y1 - y0) / ky});
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Renderer::applyScissor() {
    if (!batchClip_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = *batchClip_;
    const float kx = viewportW_ / visible_.width, ky = viewportH_ / visible_.height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewportX_ + GLint(std::lround(r.minX() * kx)), viewportY_ + GLint(std::lround(r.minY() * ky)),
              GLsizei(std::lround(r.size.width * kx)), GLsizei(std::lround(r.size.height * ky)));
}

// A quad joins an earlier run of its own texture, program, blend and scissor when nothing drawn since
// that run comes near it: quads that share no pixel may be drawn in either order, the same screen.
void Renderer::joinRuns() {
    constexpr size_t kLookBack = 16;
    struct Run {
        const Queued* key;
        std::vector<size_t> members;
        Rect bounds;
    };
    const auto sameKey = [](const Queued& a, const Queued& b) {
        return a.tex == b.tex && a.program == b.program && a.blend == b.blend && a.scissor == b.scissor;
    };
    const auto apart = [](const Rect& a, const Rect& b) { // a pixel's width between them at least
        return a.maxX() + 1 < b.minX() || b.maxX() + 1 < a.minX() || a.maxY() + 1 < b.minY() ||
               b.maxY() + 1 < a.minY();
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Queued& e = queue_[i];
        const Rect box = boundsOf(e.quad);
        Run* join = nullptr;
        for (size_t k = runs.size(); k-- > 0 && runs.size() - k <= kLookBack;) {
            if (sameKey(*runs[k].key, e) && runs[k].members.size() < kMaxQuads) join = &runs[k];
            if (join || !apart(runs[k].bounds, box)) break;
        }
        if (!join) {
            runs.push_back({&e, {}, box});
            join = &runs.back();
        }
        join->members.push_back(i);
        const Rect& b = join->bounds;
        const float x0 = std::min(b.minX(), box.minX()), y0 = std::min(b.minY(), box.minY());
        join->bounds = {x0, y0, std::max(b.maxX(), box.maxX()) - x0, std::max(b.maxY(), box.maxY()) - y0};
    }
    std::vector<Queued> ordered;
    ordered.reserve(queue_.size());
    for (const Run& r : runs)
        for (size_t i : r.members) ordered.push_back(queue_[i]);
    queue_ = std::move(ordered);
}

void Renderer::flush() {
    if (queue_.empty()) return;
    if (shortcuts_) hideCovered(), joinRuns();
    for (const Queued& e : queue_) {
        const bool sameBatch = !vertices_.empty() && e.tex == batchTex_ && e.program == batchProgram_ &&
                               e.blend == batchBlend_ && e.scissor == batchClip_ &&
                               vertices_.size() < kMaxQuads * 4;
        if (!sameBatch) submitBatch();
        batchTex_ = e.tex, batchProgram_ = e.program, batchBlend_ = e.blend, batchClip_ = e.scissor;
        vertices_.insert(vertices_.end(), std::begin(e.quad), std::end(e.quad));
        const size_t n = e.program ? e.program->quadValueCount() : 0;
        for (int corner = 0; corner < 4; ++corner)
            quadValues_.insert(quadValues_.end(), queuedValues_.begin() + long(e.valuesAt),
                               queuedValues_.begin() + long(e.valuesAt + n));
        ++frame_.quads;
        countFill(e.tex, e.quad, e.area);
    }
    submitBatch();
    queue_.clear();
    queuedValues_.clear();
    covers_.clear();
}

void Renderer::submitBatch() {
    if (vertices_.empty()) return;
    submit();
    vertices_.clear();
    quadValues_.clear();
}

void Renderer::submit() {
    ++frame_.drawCalls;
    if (fillBreakdown_) ++byTexture(batchTex_).drawCalls;
    if (!gl_ || !batchProgram_ || !batchProgram_->ok() || !batchTex_) return;
    ShaderProgram& prog = *batchProgram_;
    glUseProgram(prog.id());
    const float sx = 2.f / visible_.width, sy = 2.f / visible_.height;
    const GLfloat mvp[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(prog.uniform("u_mvp"), 1, GL_FALSE, mvp);
    glUniform1i(prog.uniform(ShaderProgram::kSampler), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTex_->glId());
    if (batchBlend_ == BlendFunc::replace()) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(batchBlend_.src, batchBlend_.dst);
    }
    applyScissor();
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
    const auto& attributes = prog.quadAttributes();
    if (!attributes.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, valuesVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadValues_.size() * sizeof(float)),
                     quadValues_.data(), GL_STREAM_DRAW);
        const GLsizei stride = static_cast<GLsizei>(prog.quadValueCount() * sizeof(float));
        size_t offset = 0;
        for (size_t i = 0; i < attributes.size(); ++i) {
            const GLuint location = ShaderProgram::kFirstQuadAttribute + GLuint(i);
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, attributes[i].components, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offset * sizeof(float)));
            offset += size_t(attributes[i].components);
        }
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    for (size_t i = 0; i < attributes.size(); ++i)
        glDisableVertexAttribArray(ShaderProgram::kFirstQuadAttribute + GLuint(i));
}

} // namespace eng
