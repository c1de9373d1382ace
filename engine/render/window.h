// The SDL window and its OpenGL ES 2.0 context (8/8/8/8 colour, 24 depth, 8 stencil).
// When asked (screenshots, render tests), SDL's offscreen driver gives the same context with no
// display. A real window never falls back to it: with no display it fails, and error() says why.
#pragma once

#include "core/geometry.h"

#include <SDL.h>

#include <filesystem>
#include <string>

namespace eng {

class Engine;

class Window {
public:
    Window(const std::string& title, int w, int h, bool offscreen, bool resizable);
    ~Window();
    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    // Whether a real window could be opened here, without opening one; if not, why. On success the
    // video system stays up for the window.
    static bool displayAvailable(std::string& why);
    // The window's icon from a PNG (logged and skipped when it cannot be read).
    void setIcon(const std::filesystem::path& png);
    bool isOffscreen() const { return offscreen_; }
    void drawableSize(int& w, int& h) const;
    void swap();
    // Turns SDL events into engine input; returns false when the window was closed.
    bool pollEvents(Engine& engine);
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool offscreen_ = false;
    bool videoStarted_ = false;
    std::string error_;
    bool mouseDown_ = false;
    Vec2 lastMouse_;
};

} // namespace eng
