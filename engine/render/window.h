// The SDL window and its OpenGL ES 2.0 context (8/8/8/8 colour, 24 depth, 8 stencil).
// With no display, or when asked, SDL's offscreen driver gives the same context with no window.
#pragma once

#include "core/geometry.h"

#include <SDL.h>

#include <string>

namespace eng {

class Engine;

class Window {
public:
    Window(const std::string& title, int w, int h, bool offscreen, bool resizable);
    ~Window();
    bool ok() const { return context_ != nullptr; }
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
    bool mouseDown_ = false;
    Vec2 lastMouse_;
};

} // namespace eng
