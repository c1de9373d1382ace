// The monkey: every registered scene gets at least a minute of game time and 10 000 input events of
// random taps, drags, long presses, two-finger rubs, back keys and trips to the background at the
// fixed step, following whatever scene it leads to for a while and then starting its own scene
// again, so that a scene that is easy to leave still gets its share.
// It fails on a crash, a sanitizer report or an exception. The seed is printed; MARIGOLD_MONKEY_SEED
// replays a run, MARIGOLD_MONKEY_SECONDS and MARIGOLD_MONKEY_EVENTS change how long each scene is
// played.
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

    // Plays until the engine has run `frames` frames and `events` input events went to the first
    // scene. Returns the scenes seen, in order of arrival.
    std::vector<std::string> play(const std::string& first, uint64_t frames, uint64_t events) {
        std::vector<std::string> seen{first};
        const uint64_t end = st_.engine().frameCount() + frames;
        uint64_t away = 0;
        while (st_.engine().frameCount() < end || inside_ < events) {
            counting_ = st_.sceneType() == first;
            step();
            if (!st_.scene()) {
                // Nothing runs any more (a scene ended the game): start the first one again.
                std::printf("monkey: no scene after %s, starting %s again\n", seen.back().c_str(),
                            first.c_str());
                st_.runScene(first);
            }
            if (st_.sceneType() != seen.back()) seen.push_back(st_.sceneType());
            // A few moves in the scene it led to, then back to the scene under test.
            away = st_.sceneType() == first ? 0 : away + 1;
            if (away > 20 && !st_.engine().director().isTransitioning()) {
                st_.runScene(first);
                seen.push_back(first);
                away = 0;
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

    // One input event, counted when it goes to the scene under test.
    void sent(int n = 1) { inside_ += counting_ ? n : 0; }

    void step() {
        const int roll = between(0, 99);
        if (roll < 30) {
            st_.tap(point());
            sent(2);
        } else if (roll < 40) {
            // A burst of quick taps on one spot, as a child does.
            const eng::Vec2 p = point();
            for (int i = between(2, 6); i > 0; --i) {
                st_.tap(p);
                sent(2);
            }
        } else if (roll < 60) {
            const int steps = between(2, 40);
            st_.drag(point(), point(), steps);
            sent(steps + 2);
        } else if (roll < 68) {
            const eng::Vec2 p = point();
            st_.touchDown(p);
            st_.frames(between(30, 120));
            st_.touchUp(p);
            st_.frames(1);
            sent(2);
        } else if (roll < 74) {
            twoFingers();
        } else if (roll < 78) {
            const eng::Vec2 p = point();
            st_.touchDown(p);
            st_.frames(between(1, 10));
            st_.touchCancel(point());
            st_.frames(1);
            sent(2);
        } else if (roll < 84) {
            st_.back();
            sent();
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
            sent(2);
        }
        sent(4);
        st_.touchUp(a, 1);
        st_.frames(between(0, 3));
        st_.touchUp(b, 2);
        st_.frames(1);
    }

    stage::Stage& st_;
    std::mt19937 rng_;
    bool counting_ = false;
    uint64_t inside_ = 0;
};

TEST(Monkey, EveryRegisteredSceneSurvivesRandomPlay) {
    game::registerScenes();
    const auto names = eng::registeredScenes();
    ASSERT_FALSE(names.empty());
    const uint32_t seed = envNumber("MARIGOLD_MONKEY_SEED", std::random_device{}());
    const uint32_t seconds = envNumber("MARIGOLD_MONKEY_SECONDS", 60);
    const uint32_t events = envNumber("MARIGOLD_MONKEY_EVENTS", 10000);
    std::printf("monkey: seed %u (MARIGOLD_MONKEY_SEED=%u replays this run), %u s per scene\n", seed, seed,
                seconds);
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
        std::string path;
        for (size_t i = 0; i < seen.size() && i < 12; ++i) path += (path.empty() ? "" : " > ") + seen[i];
        if (seen.size() > 12) path += " > ...";
        std::printf("monkey: %s: %llu frames, %llu events in it, %zu scene changes: %s\n", name.c_str(),
                    static_cast<unsigned long long>(st.engine().frameCount()),
                    static_cast<unsigned long long>(monkey.eventsInside()), seen.size() - 1, path.c_str());
    }
}

} // namespace
