// The desktop host: opens the window and runs the game, or, with --scene, starts one scene by its
// class name, plays a script of moves, runs it on the fixed step for a while and writes a screenshot
// (always headless). The window shows the 768 x 1024 design letterboxed in any shape; a screenshot
// is fitted by height to its --size, so other shapes stay testable. With no display and no --shot
// there is nothing to show: the host says so in one line and exits with 1.
#include "core/engine.h"
#include "core/log.h"
#include "render/render_target.h"
#include "render/texture_cache.h"
#include "render/window.h"
#include "scene/director.h"
#include "scene/registry.h"

#include "desktop_activity.h"
#include "moves.h"
#include "game.h"
#include "shell/java_activity.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Args {
    std::string scene, shot, moves;
    float after = 1.0f;
    int width = 768, height = 1024;
    bool sized = false; // --size given
    bool list = false;
    bool verbose = false;
};

constexpr const char* kUsage =
    "usage: marigold [--verbose] [--scene NAME [--moves FILE] [--after SECONDS] [--shot FILE.png] [--size WxH]] "
    "[--list-scenes]\n";

bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (!std::strcmp(argv[i], "--scene")) {
            if (!(v = next("--scene"))) return false;
            a.scene = v;
        } else if (!std::strcmp(argv[i], "--after")) {
            if (!(v = next("--after"))) return false;
            a.after = std::strtof(v, nullptr);
        } else if (!std::strcmp(argv[i], "--moves")) {
            if (!(v = next("--moves"))) return false;
            a.moves = v;
        } else if (!std::strcmp(argv[i], "--shot")) {
            if (!(v = next("--shot"))) return false;
            a.shot = v;
        } else if (!std::strcmp(argv[i], "--size")) {
            if (!(v = next("--size")) || std::sscanf(v, "%dx%d", &a.width, &a.height) != 2 || a.width <= 0 ||
                a.height <= 0) {
                std::fprintf(stderr, "--size takes WxH\n");
                return false;
            }
            a.sized = true;
        } else if (!std::strcmp(argv[i], "--list-scenes")) {
            a.list = true;
        } else if (!std::strcmp(argv[i], "--verbose")) {
            a.verbose = true;
        } else {
            std::fputs(kUsage, stderr);
            return false;
        }
    }
    return true;
}

// The one line a player sees when there is no window to play in.
void noWindow(const std::string& why) {
    ENG_LOGE("main", "no window could be opened (%s); to run without a display, take a screenshot: "
             "marigold --scene TitleScreen --after 2 --shot title.png", why.c_str());
}

eng::EngineOptions options(const Args& a) {
    eng::EngineOptions o;
    o.windowWidth = a.width, o.windowHeight = a.height;
    o.offscreen = !a.shot.empty();
    if (o.offscreen) return o;
    o.title = "Marigold Wedding";
    o.iconPicture = "window_icon.png";
    o.marginPicture = "window_margin.png";
    // A window of a given --size keeps that shape: its scenes are laid out for it.
    o.fit = a.sized ? eng::ViewFit::FixedHeight : eng::ViewFit::Letterbox;
    o.resizable = !a.sized;
    return o;
}

int screenshot(const Args& a) {
    // A screenshot is silent: no sound card is asked for.
    if (!a.shot.empty()) setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Engine engine(options(a));
    if (!engine.window() && a.shot.empty()) {
        noWindow(engine.windowError());
        return 1;
    }
    DesktopActivity activity(engine.dataDir());
    game::setJavaActivity(&activity);
    game::registerScenes();
    auto scene = eng::makeScene(a.scene);
    if (!scene) {
        ENG_LOGE("main", "no scene called %s", a.scene.c_str());
        return 2;
    }
    engine.director().runWithScene(std::move(scene));
    if (!a.moves.empty() && !playMoves(engine, a.moves)) return 2;
    const int frames = static_cast<int>(a.after * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60);
    if (a.shot.empty()) return engine.runLoop();
    engine.textures().finishLoading();
    eng::RenderTarget target(a.width, a.height);
    target.render([&](eng::Renderer& r) { engine.director().draw(r); });
    return target.saveRGB(a.shot) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parse(argc, argv, a)) return 2;
    if (a.verbose) eng::setLogLevel(eng::LogLevel::Debug);
    if (a.list) {
        game::registerScenes();
        for (auto& n : eng::registeredScenes()) std::printf("%s\n", n.c_str());
        return 0;
    }
    // Asked before anything starts, so a missing display costs no time and says one thing only.
    std::string why;
    if (a.shot.empty() && !eng::Window::displayAvailable(why)) {
        noWindow(why);
        return 1;
    }
    if (!a.scene.empty()) return screenshot(a);
    ENG_LOGD("main", "starting the game");
    eng::Engine engine(options(a));
    if (!engine.window()) {
        noWindow(engine.windowError());
        return 1;
    }
    DesktopActivity activity(engine.dataDir());
    game::setJavaActivity(&activity);
    game::registerScenes();
    const int rc = game::start(engine);
    game::setJavaActivity(nullptr);
    return rc;
}
