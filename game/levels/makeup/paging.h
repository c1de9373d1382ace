// One tap on a ToolShelf arrow: pages 0..pages-1, a tap past either end holds the page and changes
// nothing else; a step onto the first or last page dims the arrow that leads nowhere now, and a step
// off it brightens that arrow again.
#pragma once

namespace game::makeup {

enum class Arrow { Keep, Bright, Dim };

struct PageStep {
    int page;   // the page after the tap
    bool moved; // false at the ends: no page change, nothing shown, nothing dimmed
    Arrow back; // the arrow to the previous page
    Arrow ahead; // the arrow to the next page
};

constexpr PageStep stepPage(int page, int delta, int pages) {
    const int to = page + delta;
    if (to < 0 || to >= pages) return {page, false, Arrow::Keep, Arrow::Keep};
    PageStep s{to, true, Arrow::Keep, Arrow::Keep};
    if (delta > 0 && to == 1) s.back = Arrow::Bright;
    if (delta > 0 && to == pages - 1) s.ahead = Arrow::Dim;
    if (delta < 0 && to == 0) s.back = Arrow::Dim;
    if (delta < 0 && to == pages - 2) s.ahead = Arrow::Bright;
    return s;
}

} // namespace game::makeup
