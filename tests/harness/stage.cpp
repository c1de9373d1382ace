/*
 * Drives a real engine from test code and lets the test read back what happened. The constructor
 * picks a data folder, hooks the log and then builds the engine; the destructor undoes this in
 * reverse. Touch and key helpers only hand input to the engine, and time moves only when frames()
 * steps it, so a test must run frames to see timed effects. Scene lookups return null, or an empty
 * type name, while no scene runs.
 */
#include "stage.h"

#include "input/dispatcher.h"
#include "scene/director.h"
#include "scene/node.h"
#include "scene/registry.h"
#include "scene/sprite.h"

#include <random>

namespace stage {

namespace fs = std::filesystem;

Stage::Stage(Options o) {
    if (o.dataDir.empty()) {
        std::random_device rd;
        dataDir_ = fs::temp_directory_path() / ("marigold-stage-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dataDir_);
        // Marks the folder for deletion in the destructor; a folder passed in by the caller is
        // left alone.
        ownDataDir_ = true;
    } else {
        dataDir_ = o.dataDir;
    }
    // Hooked before the engine exists, so that its start-up messages are kept too.
    previousSink_ = eng::setLogSink([this](eng::LogLevel level, const std::string& tag, const std::string& msg) {
        static const char* letter[] = {"D", "I", "W", "E"};
        logs_.push_back(std::string(letter[static_cast<int>(level)]) + " " + tag + ": " + msg);
    });
    eng::EngineOptions e;
    e.windowWidth = o.width, e.windowHeight = o.height;
    e.nullRenderer = !o.gl;
    e.offscreen = true;
    e.audio = "record";
    e.assetDir = o.assetDir;
    e.dataDir = dataDir_;
    engine_ = std::make_unique<eng::Engine>(e);
}

Stage::~Stage() {
    // The engine goes first: its last messages still reach the sink, which writes to logs_ through
    // this, and the folder is deleted only after it.
    engine_.reset();
    eng::setLogSink(previousSink_);
    std::error_code ec;
    if (ownDataDir_) fs::remove_all(dataDir_, ec);
}

// The cast holds because the constructor asks for "record" audio.
eng::RecordingAudio& Stage::audio() { return static_cast<eng::RecordingAudio&>(engine_->audio()); }

void Stage::run(std::unique_ptr<eng::Scene> scene) { engine_->director().runWithScene(std::move(scene)); }

bool Stage::runScene(const std::string& name) {
    auto s = eng::makeScene(name);
    if (!s) return false;
    run(std::move(s));
    return true;
}

eng::Scene* Stage::scene() const { return engine_->director().runningScene(); }
std::string Stage::sceneType() const { return scene() ? scene()->typeName() : ""; }
eng::Node* Stage::node(const std::string& name) const { return scene() ? scene()->childByName(name) : nullptr; }

static eng::Sprite* findSprite(const eng::Node* n, const std::string& file) {
    for (auto* c : n->children()) {
        if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->file() == file) return s;
        if (auto* s = findSprite(c, file)) return s;
    }
    return nullptr;
}

eng::Sprite* Stage::sprite(const std::string& file) const { return scene() ? findSprite(scene(), file) : nullptr; }

void Stage::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(1.0f / 60);
}
// Rounds to the nearest frame: 0.25 s gives 15.5, cut to 15 frames; under half a frame runs none.
void Stage::seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
void Stage::settle() {
    // Gives up silently after 300 frames, even if a transition is still running.
    for (int i = 0; i < 300 && engine_->director().isTransitioning(); ++i) frames(1);
}

void Stage::touchDown(eng::Vec2 p, int64_t id) { engine_->input().touch(eng::TouchPhase::Began, id, p); }
void Stage::touchMove(eng::Vec2 p, int64_t id) { engine_->input().touch(eng::TouchPhase::Moved, id, p); }
void Stage::touchUp(eng::Vec2 p, int64_t id) { engine_->input().touch(eng::TouchPhase::Ended, id, p); }
void Stage::touchCancel(eng::Vec2 p, int64_t id) { engine_->input().touch(eng::TouchPhase::Cancelled, id, p); }

void Stage::tap(eng::Vec2 p) {
    touchDown(p);
    frames(1);
    touchUp(p);
    frames(1);
}

eng::Vec2 Stage::centreOf(const eng::Node* n) {
    const eng::Size s = n->contentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

void Stage::tap(const eng::Node* n) { tap(centreOf(n)); }

void Stage::drag(eng::Vec2 a, eng::Vec2 b, int steps) {
    touchDown(a);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        // From x 0 to 100 in 10 steps this moves to 10, 20 and so on up to 100, so the last move
        // already lies on b.
        touchMove(a + (b - a) * (float(i) / float(steps)));
        frames(1);
    }
    touchUp(b);
    frames(1);
}

void Stage::back() {
    engine_->input().keyReleased(eng::KeyCode::Back);
    frames(1);
}

std::vector<std::string> Stage::played() { return audio().played(); }
void Stage::clearSounds() { audio().clear(); }

bool Stage::logged(const std::string& fragment) const {
    for (auto& l : logs_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace stage
