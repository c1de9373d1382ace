/*
 * Builds all the thumbnails up front and from then on works by moving them. open() sets the
 * category and calls showPage(), which works out the page's variants and sends them to the slots
 * and the rest to their waiting places; pick() tests the open category's row. category_ and page_
 * are the state these methods share: lowerPage(), slideOut() and parkAll() zero the page but keep
 * the category. Places are held in design points and scaled each time they are applied.
 */
#include "levels/common/thumb_desk.h"

#include "action/actions.h"
#include "shell/sounds.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace game {

using namespace eng::act;

namespace {
std::string thumbFile(const char* format, int variant) {
    char name[128];
    std::snprintf(name, sizeof name, format, variant);
    return name;
}
} // namespace

// setup is kept by reference and categories as a span, so both must outlive the desk, and so must
// the slots and frame that setup points to.
ThumbDesk::ThumbDesk(Screen& layer, Scale2 s, const ThumbDeskSetup& setup, std::span<const DeskCategory> categories,
                     DeskParts parts, PickFn onPick)
    : layer_(layer), scale_(s), setup_(setup), categories_(categories), parts_(parts), onPick_(std::move(onPick)) {
    assert(!setup_.slots.empty());
    const int slots = static_cast<int>(setup_.slots.size());
    for (const DeskCategory& c : categories_) {
        // lowerPage() indexes the row up to reachable, so a value above made would run past the
        // row's end.
        assert(c.reachable <= c.made);
        auto& row = thumbs_.emplace_back();
        for (int v = 1; v <= c.made; ++v) {
            auto sprite = std::make_unique<eng::Sprite>(thumbFile(c.thumbFormat, v));
            const eng::Vec2 at = waitingPlace((v - 1) % slots);
            sprite->setPosition(at.x * scale_.x, at.y * scale_.y);
            sprite->setScale(scale_.x, scale_.y);
            row.push_back(layer_.addChild(std::move(sprite), setup_.z));
        }
    }
}

const DeskCategory& ThumbDesk::cat(int category) const {
    assert(category >= 1 && category <= static_cast<int>(categories_.size()));
    return categories_[category - 1];
}

int ThumbDesk::pages(int category) const {
    const int slots = static_cast<int>(setup_.slots.size());
    // Rounds up: 15 reachable variants on 3 slots give 17 / 3 = 5 pages, 16 give 18 / 3 = 6. With
    // none reachable there are 0 pages, and open() would then trip the assert in showPage().
    return (cat(category).reachable + slots - 1) / slots;
}

eng::Sprite* ThumbDesk::thumb(int category, int variant) const {
    assert(variant >= 1 && variant <= cat(category).made);
    return thumbs_[category - 1][variant - 1];
}

eng::Vec2 ThumbDesk::waitingPlace(int slot) const {
    if (setup_.waiting == DeskWaiting::BelowSlot) return {setup_.slots[slot].x, setup_.park.y};
    return setup_.park;
}

void ThumbDesk::setArrow(eng::Node* arrow, bool live) const {
    if (!arrow) return;
    const unsigned char o = live ? setup_.arrowLive : setup_.arrowDead;
    if (setup_.arrowFadeSeconds > 0)
        arrow->runAction(fadeTo(setup_.arrowFadeSeconds, o));
    else
        arrow->setOpacity(o);
}

void ThumbDesk::open(int category) {
    // Called only for its range assert; the row it returns is not needed here.
    cat(category);
    category_ = category;
    placeFrame(true);
    showPage(1);
}

void ThumbDesk::showPage(int page) {
    assert(category_ != 0 && page >= 1 && page <= pages(category_));
    // With soundOnFirstPageOnly set, paging back to page 1 plays the sound as well, not just
    // opening the category.
    if (setup_.pageSound && (page == 1 || !setup_.soundOnFirstPageOnly)) playSound(setup_.pageSound);
    setArrow(parts_.nextArrow, page < pages(category_));
    setArrow(parts_.prevArrow, page > 1);
    page_ = page;
    const int slots = static_cast<int>(setup_.slots.size());
    // With 3 slots, page 2 covers variants 4 to 6. If only 5 are reachable, last is cut to 5 and
    // the third slot stays empty.
    const int first = (page - 1) * slots + 1;
    const int last = std::min(first + slots - 1, cat(category_).reachable);
    for (int k = 1; k <= static_cast<int>(thumbs_.size()); ++k) {
        const int made = static_cast<int>(thumbs_[k - 1].size());
        for (int v = 1; v <= made; ++v) {
            eng::Sprite* t = thumbs_[k - 1][v - 1];
            // The slot follows from the variant alone, on the page or waiting: with 3 slots,
            // variant 5 gets (5 - 1) % 3 = 1, the second slot. A BelowSlot thumbnail therefore
            // rises straight up.
            const int slot = (v - 1) % slots;
            const bool onPage = k == category_ && v >= first && v <= last;
            const eng::Vec2 at = onPage ? setup_.slots[slot] : waitingPlace(slot);
            const eng::Vec2 p{at.x * scale_.x, at.y * scale_.y};
            if (onPage && setup_.riseSeconds > 0)
                t->runAction(moveTo(setup_.riseSeconds, p));
            else
                t->setPosition(p);
        }
    }
}

bool ThumbDesk::next() {
    // page_ is 0 once the page has been lowered, slid out or parked. Without the page_ < 1 test,
    // next() would then bring up page 1.
    if (category_ == 0 || page_ < 1 || page_ >= pages(category_)) return false;
    showPage(page_ + 1);
    return true;
}

bool ThumbDesk::prev() {
    if (category_ == 0 || page_ <= 1) return false;
    showPage(page_ - 1);
    return true;
}

void ThumbDesk::lowerPage() {
    if (category_ != 0 && page_ >= 1) {
        const int slots = static_cast<int>(setup_.slots.size());
        const auto& row = thumbs_[category_ - 1];
        // Only the shown page's variants are moved, since showPage() has already sent the others
        // to their waiting places. The cut at reachable matches the one made there.
        for (int v = (page_ - 1) * slots + 1; v <= std::min(page_ * slots, cat(category_).reachable); ++v) {
            const eng::Vec2 at = waitingPlace((v - 1) % slots);
            const eng::Vec2 p{at.x * scale_.x, at.y * scale_.y};
            if (setup_.lowerSeconds > 0)
                row[v - 1]->runAction(moveTo(setup_.lowerSeconds, p));
            else
                row[v - 1]->setPosition(p);
        }
    }
    page_ = 0;
}

void ThumbDesk::placeFrame(bool in) {
    // Without a frame table, open() and slideOut() leave the board and arrows alone, though
    // slideOut() still zeroes the page.
    if (!setup_.frame) return;
    const DeskFrame& f = *setup_.frame;
    auto put = [this](eng::Node* n, eng::Vec2 p) {
        if (n) n->setPosition(p.x * scale_.x, p.y * scale_.y);
    };
    put(parts_.board, in ? f.boardIn : f.boardOut);
    put(parts_.prevArrow, in ? f.prevIn : f.prevOut);
    put(parts_.nextArrow, in ? f.nextIn : f.nextOut);
}

void ThumbDesk::slideOut() {
    placeFrame(false);
    page_ = 0;
}

void ThumbDesk::parkAll() {
    const int slots = static_cast<int>(setup_.slots.size());
    for (auto& row : thumbs_)
        for (int v = 1; v <= static_cast<int>(row.size()); ++v) {
            const eng::Vec2 at = waitingPlace((v - 1) % slots);
            row[v - 1]->setPosition(at.x * scale_.x, at.y * scale_.y);
        }
    page_ = 0;
}

bool ThumbDesk::pick(eng::Vec2 point) {
    if (category_ == 0) return false;
    const auto& row = thumbs_[category_ - 1];
    // The whole row is tested, not just the page shown, so a waiting thumbnail counts too if the
    // point falls in its box.
    for (int v = 1; v <= static_cast<int>(row.size()); ++v) {
        if (!row[v - 1]->boundingBox().containsPoint(point)) continue;
        // An empty callback is allowed, and the tap still counts as a pick. The loop ends right
        // after the call, so the callback may open another category or page.
        if (onPick_) onPick_(category_, v);
        return true;
    }
    return false;
}

} // namespace game
