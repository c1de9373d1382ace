/*
 * Keeps a table of tools and which touch holds which one. pickUp() records the tool and its owner,
 * carry() moves the looks with the finger, and release() plays the put-back steps; the last two do
 * nothing for a touch that is not the owner.
 */
#include "levels/common/finger_tool.h"

#include "action/actions.h"

#include <cassert>

namespace game {

using namespace eng::act;

bool tipMeets(const eng::Node* probe, const eng::Node* target) {
    return probe->boundingBox().intersectsRect(target->boundingBox());
}

void FingerTools::add(FingerToolRow row) {
    assert(row.id != 0 && "a tool needs an id");
    assert(this->row(row.id) == nullptr && "tool ids are unique");
    rows_.push_back(std::move(row));
}

const FingerToolRow* FingerTools::row(int id) const {
    for (const auto& r : rows_)
        if (r.id == id) return &r;
    return nullptr;
}

int FingerTools::pickUp(int page, eng::Vec2 p, int64_t touch) {
    // The owning touch may pass and take another tool, but a different touch just learns what is
    // held.
    if (held_ != 0 && owner_ != touch) return held_;
    for (const auto& r : rows_) {
        if (r.page != 0 && r.page != page) continue;
        bool hit = false;
        for (const eng::Node* n : r.pickBy) hit = hit || n->boundingBox().containsPoint(p);
        if (!hit || (r.available && !r.available())) continue;
        held_ = r.id;
        owner_ = touch;
        if (r.onPickUp) r.onPickUp();
    }
    return held_;
}

bool FingerTools::carry(eng::Vec2 p, int64_t touch) {
    if (!owns(touch)) return false;
    // Never null here: a held id came from a row, and rows are not removed.
    const FingerToolRow* r = row(held_);
    for (eng::Node* n : r->hideWhileHeld) n->setVisible(false);
    for (const ToolLook& look : r->looks) {
        const eng::Vec2 o = design(look.offset);
        look.node->setPosition(p.x + o.x, p.y + o.y);
        if (look.show) look.node->setVisible(true);
    }
    return true;
}

void FingerTools::release(int64_t touch) {
    if (!owns(touch)) return;
    const FingerToolRow* r = row(held_);
    // Cleared before the steps run, so onDrop already sees held() as 0 and a nested release()
    // returns at once.
    held_ = 0;
    for (const ToolPut& step : r->putBack) put(step);
    if (r->onDrop) r->onDrop();
}

void FingerTools::put(const ToolPut& s) const {
    switch (s.kind) {
    case ToolPut::Place: s.node->setPosition(design(s.to)); break;
    case ToolPut::PlaceRaw: s.node->setPosition(s.to); break;
    case ToolPut::Glide: s.node->runAction(sineIn(moveTo(s.seconds, design(s.to)))); break;
    case ToolPut::Fall:
        // Only to.y counts: 400 at a vertical scale of 2 lands at 800, with x unchanged.
        s.node->runAction(sineIn(moveTo(s.seconds, {s.node->position().x, s.to.y * scale_.y})));
        break;
    case ToolPut::Show: s.node->setVisible(true); break;
    case ToolPut::Hide: s.node->setVisible(false); break;
    }
}

} // namespace game
