// The monkey: every registered scene gets at least a minute of game time and 10 000 input events of
// random taps, drags, long presses, two-finger rubs, back keys and trips to the background at the
// fixed step. Whenever play leads out of the scene, the scene starts again, so every scene gets its
// share of events.
// It fails on a crash, a sanitizer report or an exception. The seed is printed; MARIGOLD_MONKEY_SEED
// replays a run, MARIGOLD_MONKEY_SECONDS and MARIGOLD_MONKEY_EVENTS change how long each scene is played.
#include "stage.h"

#include "core/random.h"
#include "game.h"
#include "scene/director.h"
#include "scene/registry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

namespace {

uint32_t envNumber(const char* name, uint32_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? static_cast<uint32_t>(std::strtoul(v, nullptr, 10)) : fallback;
}

class Monkey {
public:
    Monkey(stage::Stage& st, uint32_t seed) : st_(st), rng_(seed) {}

    // Plays until the engine has run `frames` frames and the scene has had `events` input events.
    // Returns the scenes seen, in order of arrival.
    std::vector<std::string> play(const std::string& first, uint64_t frames, uint64_t events) {
        std::vector<std::string> seen{first};
        const uint64_t end = st_.engine().frameCount() + frames;
        while (st_.engine().frameCount() < end || inside_ < events) {
            const uint64_t before = events_;
            step();
            if (st_.sceneType() == first) inside_ += events_ - before;
            if (st_.sceneType() != seen.back()) seen.push_back(st_.sceneType());
            if (!st_.scene() || (st_.sceneType() != first && !st_.engine().director().isTransitioning())) {
                // Play left the scene (or ended the game): start it again.
                st_.runScene(first);
                seen.push_back(first);
            }
        }
        return seen;
    }
    uint64_t eventsInside() const { return inside_; }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // Anywhere on the screen, and now and then a little past its edges.
    eng::Vec2 point() {
        const eng::Size vis = st_.engine().visibleSize();
        std::uniform_real_distribution<float> x(-20.f, vis.width + 20.f), y(-20.f, vis.height + 20.f);
        return {x(rng_), y(rng_)};
    }

    void step() {
        const int roll = between(0, 99);
        if (roll < 30) {
            tap(point());
        } else if (roll < 40) {
            // A burst of quick taps on one spot, as a child does.
            const eng::Vec2 p = point();
            for (int i = between(2, 6); i > 0; --i) tap(p);
        } else if (roll < 60) {
            const int steps = between(2, 40);
            st_.drag(point(), point(), steps);
            events_ += steps + 2;
        } else if (roll < 68) {
            const eng::Vec2 p = point();
            st_.touchDown(p);
            st_.frames(between(30, 120));
            st_.touchUp(p);
            st_.frames(1);
            events_ += 2;
        } else if (roll < 74) {
            twoFingers();
        } else if (roll < 78) {
            const eng::Vec2 p = point();
            st_.touchDown(p);
            st_.frames(between(1, 10));
            st_.touchCancel(point());
            st_.frames(1);
            events_ += 2;
        } else if (roll < 84) {
            st_.back();
            ++events_;
        } else if (roll < 86) {
            // The app sent away and brought back (a call, the home button); the loop does not step
            // while it is away, so neither does the monkey.
            st_.engine().enterBackground();
            st_.engine().enterForeground();
            st_.frames(1);
        } else {
            st_.frames(between(1, 90));
        }
    }

    void tap(eng::Vec2 p) {
        st_.tap(p);
        events_ += 2;
    }

    void twoFingers() {
        eng::Vec2 a = point(), b = point();
        st_.touchDown(a, 1);
        st_.touchDown(b, 2);
        st_.frames(1);
        for (int i = between(3, 20); i > 0; --i) {
            a = a + eng::Vec2{float(between(-30, 30)), float(between(-30, 30))};
            b = b + eng::Vec2{float(between(-30, 30)), float(between(-30, 30))};
            st_.touchMove(a, 1);
            st_.touchMove(b, 2);
            st_.frames(1);
            events_ += 2;
        }
        st_.touchUp(a, 1);
        st_.frames(between(0, 3));
        st_.touchUp(b, 2);
        st_.frames(1);
        events_ += 4;
    }

    stage::Stage& st_;
    std::mt19937 rng_;
    uint64_t events_ = 0, inside_ = 0;
};

TEST(Monkey, EveryRegisteredSceneSurvivesRandomPlay) {
    game::registerScenes();
    const auto names = eng::registeredScenes();
    ASSERT_FALSE(names.empty());
    const uint32_t seed = envNumber("MARIGOLD_MONKEY_SEED", std::random_device{}());
    const uint32_t seconds = envNumber("MARIGOLD_MONKEY_SECONDS", 60);
    const uint32_t events = envNumber("MARIGOLD_MONKEY_EVENTS", 10000);
    std::printf("monkey: seed %u (MARIGOLD_MONKEY_SEED=%u replays this run), %u s and %u events per scene\n", seed,
                seed, seconds, events);
    RecordProperty("seed", std::to_string(seed));
    for (const auto& name : names) {
        SCOPED_TRACE("scene " + name + ", seed " + std::to_string(seed));
        // Each scene's own seed depends on its name only, so a run replays one scene alone too.
        const uint32_t sceneSeed = seed ^ static_cast<uint32_t>(std::hash<std::string>{}(name));
        stage::Stage st;
        eng::seedRandom(sceneSeed);
        ASSERT_TRUE(st.runScene(name));
        Monkey monkey(st, sceneSeed);
        const auto seen = monkey.play(name, uint64_t(seconds) * 60, events);
        std::printf("monkey: %s: %llu frames, %llu events inside, %zu scene changes\n", name.c_str(),
                    static_cast<unsigned long long>(st.engine().frameCount()),
                    static_cast<unsigned long long>(monkey.eventsInside()), seen.size() - 1);
    }
}

} // namespace
