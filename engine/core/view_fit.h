// How the design view sits in a window of pixels: one pure rule for drawing and for touches, so
// what the player sees under the finger is what the game hit-tests.
//  - FixedHeight: the view is the whole window, 1024 design units tall and as wide as the window's
//    shape (scenes lay out over the visible width). Screenshots and tests of other shapes use it.
//  - Letterbox: the view is the 768 x 1024 design itself, scaled uniformly (round things stay
//    round) and centred; the rest of the window is margin. The desktop window uses it.
#pragma once

#include "core/geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {

enum class ViewFit { FixedHeight, Letterbox };

// A rectangle of framebuffer pixels, origin at the lower left (as GL counts them).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct ViewLayout {
    Size visible;   // the design units the view shows
    PixelRect view; // where it is drawn
    // Window pixels (y down, as the window reports a pointer) to design space (y up).
    Vec2 toDesign(Vec2 pixel, int windowH) const {
        const float k = visible.height / float(view.h);
        return {(pixel.x - view.x) * k, (float(windowH) - pixel.y - view.y) * k};
    }
};

inline ViewLayout fitView(ViewFit fit, int windowW, int windowH) {
    const int w = std::max(1, windowW), h = std::max(1, windowH);
    if (fit == ViewFit::FixedHeight) return {{1024.f * w / h, 1024.f}, {0, 0, w, h}};
    const double k = std::min(w / 768.0, h / 1024.0);
    const int vw = std::max(1, int(std::lround(768 * k))), vh = std::max(1, int(std::lround(1024 * k)));
    return {{768, 1024}, {(w - vw) / 2, (h - vh) / 2, vw, vh}};
}

} // namespace eng
