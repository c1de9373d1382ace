// The emitter's life: emission by rate and duration, Euler steps of each particle, one batch of quads.
// A particle keeps its offset from its point of birth; "free" remembers that point in the world, so a
// moving emitter leaves its particles behind, while "relative" reads it from the node every frame.
#include "fx/particle_system.h"

#include "core/engine.h"
#include "core/log.h"
#include "core/random.h"
#include "render/texture.h"
#include "render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Uniform in [-1, 1], from the game's seedable source so tests can replay a run.
float randomMinus1To1() { return float(random32() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
float pick(const fx::Spread& s) { return s.base + s.var * randomMinus1To1(); }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

fx::EffectDef loadOrLog(const std::string& file, bool& loaded) {
    auto result = fx::loadEffectFile(Engine::get().assetDir() / file);
    loaded = result.ok();
    if (!loaded) {
        // Once per name: a broken effect is added again on every pick, and one line says it all.
        static std::set<std::string> reported;
        if (reported.insert(file).second) ENG_LOGE("particles", "%s; drawn as nothing", result.error.c_str());
    }
    return std::move(result.effect);
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& file) {
    effect_ = loadOrLog(file, loaded_);
    init();
}

ParticleSystem::ParticleSystem(fx::EffectDef effect) : effect_(std::move(effect)) {
    loaded_ = effect_.maxParticles > 0 && (!effect_.textureFile.empty() || !effect_.embedded.rgba.empty());
    init();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::init() {
    if (!loaded_) return;
    auto& cache = Engine::get().textures();
    if (!effect_.textureFile.empty()) {
        texture_ = cache.get(effect_.textureFile);
    } else {
        char key[48];
        std::snprintf(key, sizeof key, "embedded-particle-%016llx", (unsigned long long)effect_.embeddedHash);
        texture_ = cache.has(key) ? cache.get(key)
                                  : cache.makeTexture(key, effect_.embedded.width, effect_.embedded.height,
                                                      effect_.embedded.rgba);
        effect_.embedded.rgba = {}; // the texture has the pixels now
    }
    particles_.reserve(size_t(effect_.maxParticles));
    active_ = true;
    autoRemove_ = !effect_.endless();
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = emitCounter_ = 0;
    active_ = loaded_;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate([this](float dt) { update(dt); });
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::emit(Vec2 worldOrigin) {
    const fx::EffectDef& e = effect_;
    Particle p;
    p.life = p.timeToLive = std::max(0.0f, pick(e.lifespan));
    const float perSecond = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    p.pos = {e.sourceVarX * randomMinus1To1(), e.sourceVarY * randomMinus1To1()};
    p.birth = worldOrigin;
    p.size = std::max(0.0f, pick(e.startSize));
    const float endSize = e.endSizeSame ? p.size : std::max(0.0f, pick(e.endSize));
    p.deltaSize = (endSize - p.size) * perSecond;
    const fx::Spread* start[4] = {&e.startColor.r, &e.startColor.g, &e.startColor.b, &e.startColor.a};
    const fx::Spread* end[4] = {&e.endColor.r, &e.endColor.g, &e.endColor.b, &e.endColor.a};
    for (int c = 0; c < 4; ++c) {
        p.color[c] = clamp01(pick(*start[c]));
        const float to = e.endColorSame[c] ? p.color[c] : clamp01(pick(*end[c]));
        p.deltaColor[c] = (to - p.color[c]) * perSecond;
    }
    p.spin = pick(e.startSpin);
    p.deltaSpin = e.endSpinSame ? 0.0f : (pick(e.endSpin) - p.spin) * perSecond;
    const float angle = pick(e.angle) * kDegToRad, speed = pick(e.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = pick(e.radialAccel);
    p.tangentialAccel = pick(e.tangentialAccel);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (!loaded_ || dt <= 0) return;
    const fx::EffectDef& e = effect_;
    if (active_) {
        // Only the part of this frame inside the duration emits, so a burst gives rate x duration.
        const float emitTime = e.endless() ? dt : std::clamp(e.duration - elapsed_, 0.0f, dt);
        elapsed_ += dt;
        emitCounter_ += e.emissionRate * emitTime;
        const int due = int(emitCounter_ + 1e-4f); // summed frame shares must not lose the last one
        emitCounter_ -= float(due); // what the cap turns away is dropped, not saved up for a later flood
        const int room = e.maxParticles - int(particles_.size());
        if (const int n = std::min(due, room); n > 0) {
            const Vec2 here = nodeToWorldTransform().apply({0, 0});
            for (int i = 0; i < n; ++i) emit(here);
        }
        if (!e.endless() && elapsed_ >= e.duration) active_ = false;
    }

    const Vec2 gravity{e.gravityX, e.gravityY};
    // Compacting in place keeps the drawing order stable, so overlapping particles never flicker.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        Vec2 radial;
        if (const float len = p.pos.length(); len > 1e-4f) radial = p.pos * (1.0f / len);
        const Vec2 tangential{-radial.y, radial.x};
        p.velocity = p.velocity + (gravity + radial * p.radialAccel + tangential * p.tangentialAccel) * dt;
        p.pos = p.pos + p.velocity * dt;
        for (int c = 0; c < 4; ++c) p.color[c] += p.deltaColor[c] * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.spin += p.deltaSpin * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (autoRemove_ && isFinished() && parent()) removeFromParent();
}

Vec2 ParticleSystem::origin(const Particle& p, const Affine& toWorld) const {
    return effect_.positionType == fx::PositionType::Free ? p.birth : Vec2{toWorld.tx, toWorld.ty};
}

std::vector<Vec2> ParticleSystem::particleWorldPositions() const {
    const Affine m = nodeToWorldTransform();
    std::vector<Vec2> out;
    out.reserve(particles_.size());
    for (const Particle& p : particles_) {
        const Vec2 o = origin(p, m);
        out.push_back({o.x + m.a * p.pos.x + m.c * p.pos.y, o.y + m.b * p.pos.x + m.d * p.pos.y});
    }
    return out;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& m) {
    if (!texture_ || particles_.empty() || opacity() == 0) return;
    const BlendFunc blend = effect_.additive ? BlendFunc::additive() : BlendFunc::premultiplied();
    const float opacity = float(this->opacity()) / 255.0f;
    // Offsets follow the node's whole transform (an x/y scale spreads them), but each particle's
    // shape only takes its uniform part, so a round dot never turns into an ellipse.
    const float shapeScale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    const float worldTurn = std::atan2(m.b, m.a);
    const float longer = float(std::max(texture_->width(), texture_->height()));
    const float wFrac = float(texture_->width()) / longer, hFrac = float(texture_->height()) / longer;
    const float fadeIn = effect_.fadeIn, fadeOut = effect_.fadeOut;
    for (const Particle& p : particles_) {
        float fade = 1;
        if (fadeIn > 0) fade = std::min(fade, (p.life - p.timeToLive) / (fadeIn * p.life));
        if (fadeOut > 0) fade = std::min(fade, p.timeToLive / (fadeOut * p.life));
        const float a = clamp01(p.color[3]) * clamp01(fade) * opacity;
        if (a * 255.0f < 0.5f || p.size <= 0) continue;
        const Vec2 o = origin(p, m);
        const Vec2 c{o.x + m.a * p.pos.x + m.c * p.pos.y, o.y + m.b * p.pos.x + m.d * p.pos.y};
        const float turn = worldTurn - p.spin * kDegToRad; // spin is clockwise
        const float half = 0.5f * p.size * shapeScale;
        const Vec2 dir{std::cos(turn), std::sin(turn)};
        const Vec2 ux = dir * (half * wFrac), uy = Vec2{-dir.y, dir.x} * (half * hFrac);
        // Premultiplied colour: the blend functions both expect it.
        const auto u8 = [](float v) { return uint8_t(std::lround(v * 255.0f)); };
        const uint8_t r = u8(clamp01(p.color[0]) * a), g = u8(clamp01(p.color[1]) * a),
                      b = u8(clamp01(p.color[2]) * a), al = u8(a);
        const Vec2 bl = c - ux - uy, br = c + ux - uy, tl = c - ux + uy, tr = c + ux + uy;
        // Same corner order and texture rows as a sprite's quad (rows top first, node y up).
        const Vertex q[4] = {{bl.x, bl.y, 0, 1, r, g, b, al},
                             {br.x, br.y, 1, 1, r, g, b, al},
                             {tl.x, tl.y, 0, 0, r, g, b, al},
                             {tr.x, tr.y, 1, 0, r, g, b, al}};
        renderer.drawQuad(texture_.get(), q, blend);
    }
}

} // namespace eng
