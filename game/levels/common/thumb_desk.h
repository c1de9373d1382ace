// A paged desk of thumbnails: the picker of the mehndi, makeup and dress-up levels. Every thumbnail of
// every category is built with the desk and lives as long as the scene; a page of the open category
// stands at the desk's slots and every other thumbnail waits where the desk's table says (parked far
// off, or just below its own slot). Paging arrows and an optional board belong to the scene; the desk
// sets their opacity by the page shown and slides them in and out. A tap on a thumbnail of the open
// category is a pick, handed to the scene's callback.
//
// The desk makes no choice of its own: what a pick changes, which sound an arrow tap plays and when
// input pauses are the level's. It refuses nothing at run time either; a category or page out of
// range is a programmer error and asserted.
#pragma once

#include "shell/screen.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace game {

struct DeskCategory {
    const char* thumbFormat; // printf format with one %d, the variant number from 1
    int made;                // thumbnails built: variants 1..made
    int reachable;           // the last variant the paging shows (pages = ceil(reachable / slots))
};

// Where a thumbnail that is not on the page shown waits.
enum class DeskWaiting {
    Parked,    // at the table's park point
    BelowSlot, // at its own slot's x and the park point's y (a page sinks and rises in place)
};

// The board and the arrows' places when the desk is in and out; applied at once.
struct DeskFrame {
    eng::Vec2 boardIn, boardOut, prevIn, prevOut, nextIn, nextOut;
};

struct ThumbDeskSetup {
    std::span<const eng::Vec2> slots; // one page, first variant first (design points)
    DeskWaiting waiting;
    eng::Vec2 park;           // design point (see DeskWaiting)
    float riseSeconds;        // 0: a page shows at once; else its thumbnails move to the slots, linear
    float lowerSeconds;       // lowerPage(): 0 at once; else the page moves away, linear
    unsigned char arrowLive;  // opacity of an arrow that can page
    unsigned char arrowDead;  // opacity of an arrow at its end
    float arrowFadeSeconds;   // 0: opacity set at once; else faded from the current value
    const char* pageSound;    // played by each page shown (nullptr: none)
    bool soundOnFirstPageOnly;
    int z; // of the thumbnails
    const DeskFrame* frame;   // nullptr: the board and arrows stay where the scene put them
};

// The scene's own nodes the desk drives; any may be null.
struct DeskParts {
    eng::Node* board = nullptr;
    eng::Node* prevArrow = nullptr;
    eng::Node* nextArrow = nullptr;
};

class ThumbDesk {
public:
    // category and variant from 1.
    using PickFn = std::function<void(int category, int variant)>;

    // Builds every thumbnail, category by category, design-scaled, at its waiting place for page 1.
    ThumbDesk(Screen& layer, Scale2 designScale, const ThumbDeskSetup& setup, std::span<const DeskCategory> categories,
              DeskParts parts, PickFn onPick);

    // Opens a category: the frame comes in and page 1 of it shows.
    void open(int category);
    // Shows page p (1-based) of the open category: its sound, every other thumbnail to its waiting
    // place at once, the page's thumbnails to the slots, the arrows lit or dimmed.
    void showPage(int page);
    // One page on or back; false (and nothing happens) at the end.
    bool next();
    bool prev();
    // The page shown goes to its waiting places (over lowerSeconds); no page is up after it.
    void lowerPage();
    // The frame leaves; no page is up after it. Thumbnails stay where they are.
    void slideOut();
    // Every thumbnail to its waiting place at once; no page is up after it.
    void parkAll();
    // No category open (the thumbnails are not moved).
    void clearCategory() { category_ = 0; }

    // The first thumbnail of the open category whose box holds the point (layer space), in variant
    // order, is picked: the callback runs and true is returned. Visibility and opacity play no part.
    bool pick(eng::Vec2 point);

    int category() const { return category_; }
    int page() const { return page_; } // 0: none up
    int pages(int category) const;
    eng::Sprite* thumb(int category, int variant) const;

private:
    eng::Vec2 waitingPlace(int slot) const;
    void setArrow(eng::Node* arrow, bool live) const;
    void placeFrame(bool in);
    const DeskCategory& cat(int category) const;

    Screen& layer_;
    Scale2 scale_;
    const ThumbDeskSetup& setup_;
    std::span<const DeskCategory> categories_;
    DeskParts parts_;
    PickFn onPick_;
    std::vector<std::vector<eng::Sprite*>> thumbs_; // [category - 1][variant - 1]
    int category_ = 0;
    int page_ = 0;
};

} // namespace game
