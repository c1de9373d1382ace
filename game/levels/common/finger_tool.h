// A tool the finger carries: a touch on one of its pick-up pictures takes it, every move places its
// looks at fixed design offsets from the finger (a probe, an invisible marker at the tool's tip, is
// one of them), the level tests the probe against its targets, and lifting the finger puts it back.
// One row a tool; a level keeps its rows in a FingerTools and writes what each tool does as its own.
//
// Contract:
// - Boxes are the nodes' bounding boxes whether they are shown or not, with inclusive edges, so a
//   zero-size box (a node at scale 0) still meets a box it touches.
// - The tool belongs to the touch that took it: while a tool is held, other touches pick nothing up,
//   and only the owning touch carries or releases it. Anything may drop the tool without its release
//   (a treatment that ends a carry itself); a later end of the owning touch then puts nothing back.
// - Offsets and design points are scaled by the level's design scale; `raw` points are layer units.
// Refuses: a row with no id (asserted); a second row with the same id (asserted).
#pragma once

#include "shell/screen.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

// Placed on every carrying move at the finger plus a design offset (and shown, with `show`).
struct ToolLook {
    eng::Node* node;
    eng::Vec2 offset;
    bool show = false;
};

// One step of putting a tool back when the finger lifts.
struct ToolPut {
    enum Kind {
        Place,    // to a design point at once
        PlaceRaw, // to a layer point at once
        Glide,    // to a design point: a sine-in move of `seconds`
        Fall,     // straight down from where it is to design height `to.y`: a sine-in move of `seconds`
        Show,
        Hide,
    };
    eng::Node* node;
    Kind kind;
    eng::Vec2 to{};
    float seconds = 0;
};

struct FingerToolRow {
    int id = 0;
    int page = 0;                          // 0: on every page
    std::vector<eng::Node*> pickBy;        // a touch in any of these boxes takes the tool
    std::vector<ToolLook> looks;           // placed on every move
    std::vector<eng::Node*> hideWhileHeld; // hidden on every move (the shelf picture of a tool in the hand)
    std::vector<ToolPut> putBack;          // on release
    std::function<void()> onPickUp;        // sounds, raised z and the like
    std::function<void()> onDrop;          // after putBack (loops stopped and the like)
    std::function<bool()> available;       // empty: always; false: a touch does not take it
};

// True when the two nodes' boxes meet (edges included).
bool tipMeets(const eng::Node* probe, const eng::Node* target);

class FingerTools {
public:
    explicit FingerTools(Scale2 designScale) : scale_(designScale) {}

    void add(FingerToolRow row);
    const FingerToolRow* row(int id) const;

    // Touch began at p: each tool of `page` whose pick-up box holds p is taken, in table order, a later
    // one overwriting an earlier (each runs its onPickUp). Nothing is taken while another touch holds
    // a tool. Returns the id held afterwards (0: none).
    int pickUp(int page, eng::Vec2 p, int64_t touch);
    // The looks of the held tool placed for the finger at p, if `touch` owns it. False otherwise.
    bool carry(eng::Vec2 p, int64_t touch);
    // The owning touch lifted: the held tool is put back and dropped.
    void release(int64_t touch);
    // Drops the tool without putting it back (a treatment ended the carry itself).
    void drop() { held_ = 0; }

    int held() const { return held_; }
    bool owns(int64_t touch) const { return held_ != 0 && owner_ == touch; }

private:
    eng::Vec2 design(eng::Vec2 p) const { return {p.x * scale_.x, p.y * scale_.y}; }
    void put(const ToolPut& step) const;

    Scale2 scale_;
    std::vector<FingerToolRow> rows_;
    int held_ = 0;
    int64_t owner_ = 0;
};

} // namespace game
