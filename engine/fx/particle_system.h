// A particle emitter on the scene graph: it emits while active, steps its particles every frame and
// draws them all as one batch (one texture, one blend).
// A finite effect stops emitting after its duration and, once its last particle dies, removes itself
// from its parent; an endless one runs for as long as its node lives. An effect that cannot be read
// is logged once by name and becomes an empty, finished system that stays put (callers may hold it).
#pragma once

#include "fx/effect_file.h"
#include "render/renderer.h"
#include "scene/node.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture;

class ParticleSystem : public Node {
public:
    // An effect file by its exact name in the asset folder ("Hair_Plist.plist").
    explicit ParticleSystem(const std::string& file);
    explicit ParticleSystem(fx::EffectDef effect);
    ~ParticleSystem() override;
    static std::unique_ptr<ParticleSystem> create(const std::string& file) {
        return std::make_unique<ParticleSystem>(file);
    }

    // False when the effect could not be read: the system never emits.
    bool isLoaded() const { return loaded_; }
    const fx::EffectDef& effect() const { return effect_; }

    // Emitting now (a finite system stops after its duration, or on stopSystem).
    bool isActive() const { return active_; }
    // Not emitting and no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    void stopSystem() { active_ = false; }
    // Starts over: the particles alive are dropped and emission restarts from time 0.
    void resetSystem();
    size_t particleCount() const { return particles_.size(); }

    // On by default for finite effects, off for endless ones and for effects that failed to load.
    bool autoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    fx::PositionType positionType() const { return effect_.positionType; }
    void setPositionType(fx::PositionType t) { effect_.positionType = t; }

    // Where each live particle is drawn, in world space (tests and debugging).
    std::vector<Vec2> particleWorldPositions() const;

    // One step of emission and motion; the scheduler calls it every frame while the node runs.
    void update(float dt);
    void draw(Renderer& renderer, const Affine& toWorld) override;
    void onEnter() override;
    void onExit() override;

private:
    struct Particle {
        Vec2 pos;   // offset from the point of birth, in the emitter's units
        Vec2 birth; // free mode: the world point the emitter stood at when the particle was born
        Vec2 velocity;
        float radialAccel, tangentialAccel;
        float color[4], deltaColor[4]; // straight rgba 0..1 and its change per second
        float size, deltaSize;
        float spin, deltaSpin; // degrees clockwise
        float life, timeToLive;
    };
    void init();
    void emit(Vec2 worldOrigin);
    Vec2 origin(const Particle& p, const Affine& toWorld) const;

    fx::EffectDef effect_;
    bool loaded_ = false;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0, emitCounter_ = 0;
    bool active_ = false;
    bool autoRemove_ = false;
};

} // namespace eng
