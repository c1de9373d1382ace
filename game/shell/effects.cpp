/*
 * Builds the shared animations from engine actions, timers and particle nodes. The scale effects
 * take the resting scale from the caller and end on it, while IdleBob takes its rest from the
 * node's current position.
 */
#include "shell/effects.h"

#include "action/actions.h"
#if __has_include("fx/particle_system.h")
#include "fx/particle_system.h"
#define MARIGOLD_HAVE_PARTICLES 1
#endif
#include "scene/sprite.h"
#include "shell/screen.h"

namespace game {

using namespace eng::act;

// Ends at s, not at the scale the node had before, so pass the node's resting scale: k 0.9 with s
// (2, 2) goes to 1.8 and back to 2.
void PressPulse(eng::Node* node, float k, Scale2 s, float step) {
    node->runAction(sequence(scaleTo(step, k * s.x, k * s.y), scaleTo(step, s.x, s.y)));
}

void IdleBob(eng::Node* node, float dy, float step) {
    const eng::Vec2 p = node->position();
    node->runAction(repeatForever(sequence(moveTo(step, {p.x, p.y + dy}), moveTo(step, p))));
}

void JellySquish(eng::Node* node, Scale2 s) {
    node->runAction(sequence(scaleTo(0.1f, 0.7f * s.x, s.y), scaleTo(0.1f, s.x, 0.7f * s.y),
                             scaleTo(0.1f, 0.7f * s.x, s.y), scaleTo(0.1f, s.x, 0.7f * s.y), scaleTo(0.1f, s.x, s.y)));
}

void Wobble(eng::Node* node) {
    // Starts from upright, so a wobble begun while another is running does not start from a tilted
    // angle.
    node->setRotation(0);
    node->runAction(sequence(rotateTo(0.1f, 5), rotateTo(0.1f, -5), rotateTo(0.1f, 0)));
}

namespace {
void closeEyes(eng::Node* owner, const std::string& key, const Blink& b, float delay);
void openEyes(eng::Node* owner, const std::string& key, const Blink& b, float delay) {
    // Captures by value, as key and b are references that may be gone when the timer fires. The
    // sprite is still a raw pointer and must live as long as the owner's timers. Each callback
    // sets the other's timer, so a loop has one pending at a time.
    owner->scheduleOnce(key, delay, [=] {
        b.sprite->setTexture(b.open);
        closeEyes(owner, key, b, b.openFor);
    });
}
void closeEyes(eng::Node* owner, const std::string& key, const Blink& b, float delay) {
    owner->scheduleOnce(key, delay, [=] {
        b.sprite->setTexture(b.closed);
        openEyes(owner, key, b, b.closedFor);
    });
}
} // namespace

void BlinkLoop(eng::Node* owner, const std::string& key, Blink blink) { closeEyes(owner, key, blink, blink.firstDelay); }

#ifdef MARIGOLD_HAVE_PARTICLES
static std::unique_ptr<eng::Node> makeEffect(const std::string& file) { return eng::ParticleSystem::create(file); }
#else
// Without the particle header an empty node stands in, so callers still get a child they can place
// and scale.
static std::unique_ptr<eng::Node> makeEffect(const std::string&) { return std::make_unique<eng::Node>(); }
#endif

eng::Node* CelebrationBurst(eng::Node* parent, const std::string& file, eng::Vec2 at, int z, float scale) {
    auto fx = makeEffect(file);
    fx->setPosition(at);
    fx->setScale(scale);
    return parent->addChild(std::move(fx), z);
}

eng::Node* BackgroundEffect(eng::Node* parent, const std::string& file, eng::Vec2 at, int z, Scale2 scale) {
    auto fx = makeEffect(file);
    fx->setPosition(at);
    fx->setScale(scale.x, scale.y);
    return parent->addChild(std::move(fx), z);
}

} // namespace game
