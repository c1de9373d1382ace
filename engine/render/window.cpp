/*
 * Opens an SDL window with an OpenGL ES 2.0 context and turns SDL's events into touches, keys and
 * life-cycle calls on the engine. The constructor picks a video driver, starts SDL's video and
 * events, then creates the window and the context; a failing step stores its reason in error_ and
 * returns, which leaves ok() false. pollEvents() then drains the event queue and swap() shows the
 * drawn picture. The held mouse button and its last position are kept between polls, so that a
 * drag can span frames and be cancelled.
 */
#include "render/window.h"

#include "core/engine.h"
#include "core/log.h"
#include "input/dispatcher.h"
#include "render/texture_cache.h"

#include <cstdlib>
#include <vector>

namespace eng {

namespace {
// A variable that is set but empty counts as no display.
bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
constexpr const char* kNoDisplay = "no display: DISPLAY is not set";

// A real window asks for the display the session names, so SDL never falls back to a driver that
// shows nothing (and the game would run unseen); SDL_VIDEODRIVER, when set, is the user's choice.
void chooseRealDriver() {
    if (const char* d = std::getenv("SDL_VIDEODRIVER"); d && *d) return;
    const char* x = std::getenv("DISPLAY");
    // X11 wins when both variables are set; Wayland is asked for when DISPLAY is missing or empty.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x && *x ? "x11" : "wayland");
}

// Reads SDL_GetError(), so call it straight after the failing SDL call, before another one can
// replace the message.
std::string cannotOpen() {
    const char* x = std::getenv("DISPLAY");
    return std::string("display ") + (x && *x ? x : "") + " cannot be opened: " + SDL_GetError();
}
} // namespace

bool Window::displayAvailable(std::string& why) {
    if (!haveDisplay()) {
        why = kNoDisplay;
        return false;
    }
    // The driver hint is read when the video subsystem starts, so it has to be set before the init
    // call.
    chooseRealDriver();
    // Left running for the window that follows: closing the display and opening it again at once
    // fails now and then.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    why = cannotOpen();
    return false;
}

// May return early with some members still null; the destructor frees just what was made.
Window::Window(const std::string& title, int w, int h, bool offscreen, bool resizable) {
    offscreen_ = offscreen;
    if (!offscreen_ && !haveDisplay()) {
        error_ = kNoDisplay;
        return;
    }
    if (offscreen_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else chooseRealDriver();
    // One finger: no mouse events made from touches, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button then arrives as the SDLK_AC_BACK key, which pollEvents() maps to Back,
    // instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = offscreen_ ? std::string("no video: ") + SDL_GetError() : cannotOpen();
        return;
    }
    // Set once the init has succeeded, so the destructor's quit matches an init made here; SDL
    // counts the two per subsystem.
    videoStarted_ = true;
    // The attributes must be set before the window is created, because SDL chooses the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!offscreen_) {
        // The largest window of the asked shape that fits the screen.
        SDL_Rect usable;
        // Keeps 40 units of the usable height free. Asking for 1024 x 2048 on a usable 1920 x 1064
        // gives k = min(1024 / 2048, 1920 / 1024) = 0.5, so the window becomes 512 x 1024. If the
        // bounds cannot be read, the asked size stands.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (h > usable.h - 40 || w > usable.w)) {
            const double k = std::min(double(usable.h - 40) / h, double(usable.w) / w);
            w = int(w * k), h = int(h * k);
        }
    }
    Uint32 flags = SDL_WINDOW_OPENGL | (resizable && !offscreen_ ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL ES 2.0 context: ") + SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // A real window waits for the display's refresh on swap; offscreen there is nothing to wait
    // for.
    SDL_GL_SetSwapInterval(offscreen_ ? 0 : 1);
}

// Reverse order of creation: the context needs its window, and the window needs the video
// subsystem.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The size from the header is needed before decoding, so the order of the two calls in the
// condition matters. Colours are divided by alpha with rounding: a stored 64 at alpha 128 becomes
// (64 * 255 + 64) / 128 = 128. Alpha 0 is left out, as it would divide by zero, and alpha 255
// needs no change.
void Window::setIcon(const std::filesystem::path& png) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    if (!window_ || !TextureCache::readPngSize(png, w, h) || !TextureCache::decodePng(png, w, h, px)) {
        ENG_LOGW("window", "no window icon: %s cannot be read", png.c_str());
        return;
    }
    // The decoder premultiplies; the window manager wants straight alpha.
    for (size_t i = 0; i < px.size(); i += 4)
        if (const unsigned a = px[i + 3]; a > 0 && a < 255)
            for (size_t c = 0; c < 3; ++c) px[i + c] = uint8_t(std::min(255u, (px[i + c] * 255 + a / 2) / a));
    // The surface borrows px instead of copying it, so px must outlive the surface; it is freed
    // below while px is still in scope.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Window::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
}

void Window::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

// Call on the thread that made the window, as SDL requires for its event pump. Left-button drags
// and fingers both end up as queued touches in GL coordinates.
bool Window::pollEvents(Engine& engine) {
    SDL_Event ev;
    Dispatcher& in = engine.input();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    auto toView = [&](float x, float y) {
        // Window coordinates to the engine's window size (pixels may differ on high-density screens).
        const Size s = engine.windowSize();
        // With an 800-wide window and an engine width of 1600, x = 400 becomes 800. The max()
        // avoids a division by zero for a window of no size.
        return Vec2{x * s.width / std::max(1, ww), y * s.height / std::max(1, wh)};
    };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        // Returns at once; events behind the quit stay in SDL's queue.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int dw, dh;
                drawableSize(dw, dh);
                // The engine gets the size in pixels, which can exceed the window's size in screen
                // units.
                engine.setWindowSize(dw, dh);
            } else if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED || ev.window.event == SDL_WINDOWEVENT_HIDDEN) {
                engine.enterBackground();
            } else if (ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN) {
                engine.enterForeground();
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                // The button's release will go elsewhere: end the held touch now, so nothing stays held.
                mouseDown_ = false;
                in.queueTouch(TouchPhase::Cancelled, 0, engine.viewToGL(lastMouse_));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            lastMouse_ = toView(float(ev.button.x), float(ev.button.y));
            in.queueTouch(TouchPhase::Began, 0, engine.viewToGL(lastMouse_));
            break;
        case SDL_MOUSEMOTION:
            // Movement with no button held is hovering, which has no touch counterpart.
            if (!mouseDown_) break;
            lastMouse_ = toView(float(ev.motion.x), float(ev.motion.y));
            in.queueTouch(TouchPhase::Moved, 0, engine.viewToGL(lastMouse_));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a press seen here, or after a cancel, must not end a touch that is
            // not running.
            if (ev.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            in.queueTouch(TouchPhase::Ended, 0, engine.viewToGL(toView(float(ev.button.x), float(ev.button.y))));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Size s = engine.windowSize();
            // SDL gives finger positions as fractions of the window, so they are scaled by the
            // engine's size directly and skip toView().
            const Vec2 v{ev.tfinger.x * s.width, ev.tfinger.y * s.height};
            const TouchPhase ph = ev.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                  : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
            // Touch id 0 belongs to the mouse; adding 1 moves SDL's finger 0 to id 1, so the two
            // do not clash.
            in.queueTouch(ph, int64_t(ev.tfinger.fingerId) + 1, engine.viewToGL(v));
            break;
        }
        // Acting on release gives one key per press, since holding a key repeats the key-down
        // event but not this one.
        case SDL_KEYUP: {
            const SDL_Keycode k = ev.key.keysym.sym;
            if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) in.queueKey(KeyCode::Back);
            else in.queueKey(KeyCode::Other);
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND: engine.enterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.enterForeground(); break;
        default: break;
        }
    }
    return true;
}

} // namespace eng
