// The scene-test stage: a real engine on the fixed 1/60 s step, headless, with recorded sound, a store
// in a fresh temporary folder, and a player's moves injected in design coordinates through the same
// dispatch as real input. A scene test reads like the player's moves and asserts what they would see.
#pragma once

#include "audio/audio.h"
#include "core/engine.h"
#include "core/log.h"
#include "scene/scene.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace stage {

struct Options {
    int width = 768, height = 1024;
    bool gl = false; // true: an offscreen GL context (render tests)
    std::filesystem::path assetDir; // empty: the build's asset folder
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
};

class Stage {
public:
    explicit Stage(Options options = {});
    ~Stage();

    eng::Engine& engine() { return *engine_; }
    eng::RecordingAudio& audio();
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void run(std::unique_ptr<eng::Scene> scene);
    bool runScene(const std::string& name);
    eng::Scene* scene() const;
    std::string sceneType() const;
    eng::Node* node(const std::string& name) const;
    // The first sprite of the running scene (depth first, in draw order) showing this picture.
    eng::Sprite* sprite(const std::string& file) const;

    void frames(int n);
    void seconds(float s);
    // Until no fade runs (at most 5 s).
    void settle();

    void touchDown(eng::Vec2 p, int64_t id = 1);
    void touchMove(eng::Vec2 p, int64_t id = 1);
    void touchUp(eng::Vec2 p, int64_t id = 1);
    void touchCancel(eng::Vec2 p, int64_t id = 1);
    // Down and up at one point, with a frame after each.
    void tap(eng::Vec2 p);
    void tap(const eng::Node* n);
    // Down at a, moves in steps (a frame each), up at b.
    void drag(eng::Vec2 a, eng::Vec2 b, int steps = 10);
    void back();

    static eng::Vec2 centreOf(const eng::Node* n); // in world (design) space

    // Effects started since the stage began (or since clearSounds).
    std::vector<std::string> played();
    void clearSounds();
    // Log lines as "LEVEL tag: message", LEVEL one of D, I, W, E.
    const std::vector<std::string>& logLines() const { return logs_; }
    bool logged(const std::string& fragment) const;

private:
    std::unique_ptr<eng::Engine> engine_;
    std::filesystem::path dataDir_;
    bool ownDataDir_ = false;
    std::vector<std::string> logs_;
    eng::LogSink previousSink_;
};

} // namespace stage
