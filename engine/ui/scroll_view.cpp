/*
 * Turns touches and frame ticks into the x position of the content node. began() records the
 * press, moved() makes it a drag once the finger passes the slop, and ended() clicks, springs
 * back, coasts or leaves the view at rest. Glide and coast share motion_ and one scheduled step(),
 * and a new touch or setContentOffset() stops either. Drags are computed from values saved at the
 * press, while samples_ keeps recent offsets for the fling speed.
 */
#include "ui/scroll_view.h"

#include "core/engine.h"
#include "render/renderer.h"
#include "ui/button.h"
#include "ui/widget_geometry.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {

constexpr double kVelocityWindow = 0.1; // seconds of finger motion that set a fling's speed

// Counted in frames rather than read from a clock, so samples taken within one frame carry the
// same time.
double now() { return double(Engine::get().frameCount()) * Engine::get().frameInterval(); }

} // namespace

ScrollView::ScrollView(Size viewSize) {
    setAnchor({0, 0});
    setContentSize(viewSize);
    content_ = addChild(make<Node>());
    content_->setAnchor({0, 0});
    content_->setContentSize(viewSize);
    listenAsWidget(this);
}

void ScrollView::setViewSize(Size size) { setContentSize(size); }

void ScrollView::setScrollContentSize(Size size) { content_->setContentSize(size); }

// Content 1000 wide in a view of 400 gives -600; content narrower than the view gives 0, which
// makes scrollable() false.
float ScrollView::minOffset() const { return std::min(0.f, viewSize().width - scrollContentSize().width); }

void ScrollView::setContentOffset(float x) {
    stopMotion();
    content_->setPosition(x, content_->position().y);
}

void ScrollView::scrollToLeftEnd(float seconds) {
    // step() divides by the glide time, so zero or less must jump instead.
    if (seconds <= 0) return setContentOffset(0);
    glideTo(0, seconds);
}

// ---- touch ----

bool ScrollView::began(const Touch& t) {
    if (!touchEnabled_ || !shownInTree(*this) || !worldBox(*this).containsPoint(t.location)) return false;
    // The latest finger is the one followed: an earlier one whose end never came (dropped during a
    // fade) must not leave the view deaf.
    stopMotion();
    // Must come before pressed_ is overwritten below, or the earlier button would stay drawn
    // pressed.
    releasePress();
    tracking_ = true, dragging_ = false;
    touchId_ = t.id;
    pressWorld_ = t.location;
    pressLocalX_ = convertToNodeSpace(t.location).x;
    pressOffset_ = contentOffset();
    pressed_ = buttonAt(t.location);
    if (pressed_) pressed_->setPressed(true);
    samples_.clear();
    sample();
    return true;
}

void ScrollView::moved(const Touch& t) {
    if (!tracking_ || t.id != touchId_) return;
    if (!dragging_ && std::fabs(t.location.x - pressWorld_.x) > kTapSlop) {
        dragging_ = true;
        // Clearing pressed_ here also means the release finds no button to click.
        releasePress();
    }
    // With content that fits the view, a long slide still counts as a drag and cancels the tap,
    // but moves nothing.
    if (dragging_ && scrollable()) {
        content_->setPosition(dragOffset(convertToNodeSpace(t.location).x - pressLocalX_),
                              content_->position().y);
    }
    sample();
}

void ScrollView::ended(const Touch& t, bool click) {
    if (!tracking_ || t.id != touchId_) return;
    tracking_ = false;
    Button* hit = holds(pressed_) ? pressed_ : nullptr;
    releasePress();
    const bool wasDrag = dragging_;
    dragging_ = false;
    // Both boxes are tested, so a part of a button that lies outside the clip window cannot be
    // clicked.
    if (click && !wasDrag && hit && hit->isTouchEnabled() && worldBox(*this).containsPoint(t.location) &&
        boxContainsWorldPoint(*hit, t.location)) {
        const float before = contentOffset();
        hit->click();
        // The callback may have placed the content on purpose; only an untouched view settles.
        if (isMoving() || contentOffset() != before) return;
    }
    const float ox = contentOffset(), lo = minOffset();
    // A plain tap has to settle too, since began() may have stopped a spring-back halfway.
    if (ox > 0 || ox < lo) {
        glideTo(ox > 0 ? 0 : lo, kSpringBackTime);
    } else if (wasDrag && inertia_ && scrollable()) {
        // A last sample at release time lets a finger that rested before lifting bring the speed
        // down.
        sample();
        velocity_ = releaseVelocity();
        if (velocity_ != 0) startMotion(Motion::Coast);
    }
}

Button* ScrollView::buttonAt(Vec2 world) const {
    const auto& kids = content_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* b = dynamic_cast<Button*>(*it);
        if (b && b->isVisible() && b->isTouchEnabled() && boxContainsWorldPoint(*b, world)) return b;
    }
    return nullptr;
}

// A button may be removed while pressed; a stale pointer is never touched.
bool ScrollView::holds(const Button* b) const {
    const auto& kids = content_->children();
    return b && std::find(kids.begin(), kids.end(), b) != kids.end();
}

void ScrollView::releasePress() {
    if (holds(pressed_)) pressed_->setPressed(false);
    pressed_ = nullptr;
}

// 1:1 with the finger inside the bounds, kRubberBand of it beyond them. Measured from the offset at
// the press mapped back to finger travel, so a press on an already stretched view does not jump.
float ScrollView::dragOffset(float dx) const {
    const float lo = minOffset(), hi = 0;
    if (!bounce_) return std::clamp(pressOffset_ + dx, lo, hi);
    auto toFinger = [&](float ox) {
        if (ox > hi) return hi + (ox - hi) / kRubberBand;
        if (ox < lo) return lo + (ox - lo) / kRubberBand;
        return ox;
    };
    // With the left end at 0, a press at offset 20 maps back to 40; 10 more of travel makes 50,
    // shown as 25.
    const float x = toFinger(pressOffset_) + dx;
    if (x > hi) return hi + (x - hi) * kRubberBand;
    if (x < lo) return lo + (x - lo) * kRubberBand;
    return x;
}

void ScrollView::sample() {
    const double t = now();
    // The two newest samples stay however old they are, so a finger held still before release
    // yields equal offsets and no speed.
    samples_.push_back({t, contentOffset()});
    while (samples_.size() > 2 && samples_.front().time < t - kVelocityWindow) samples_.pop_front();
}

float ScrollView::releaseVelocity() const {
    if (samples_.size() < 2) return 0;
    const double span = samples_.back().time - samples_.front().time;
    if (span <= 0) return 0;
    return float((samples_.back().offset - samples_.front().offset) / span);
}

// ---- motion ----

void ScrollView::glideTo(float target, float seconds) {
    glideFrom_ = contentOffset(), glideTo_ = target, glideTime_ = seconds, glideElapsed_ = 0;
    startMotion(Motion::Glide);
}

void ScrollView::startMotion(Motion m) {
    motion_ = m;
    // Switching from coast to glide keeps the update that is already running.
    if (ticking_) return;
    ticking_ = true;
    scheduleUpdate([this](float dt) { step(dt); });
}

void ScrollView::stopMotion() {
    motion_ = Motion::None;
    if (ticking_) unscheduleUpdate();
    ticking_ = false;
}

void ScrollView::step(float dt) {
    const float y = content_->position().y;
    if (motion_ == Motion::Glide) {
        glideElapsed_ += dt;
        const double u = std::min(1.0, glideElapsed_ / glideTime_);
        const double k = (1 - u) * (1 - u) * (1 - u); // cubic ease-out: fast first, still at the end
        // Halfway through a spring-back from 20 to 0, k is 0.125 and the offset 2.5; the last step
        // assigns the target itself, free of rounding.
        content_->setPosition(u >= 1 ? glideTo_ : float(glideTo_ + (glideFrom_ - glideTo_) * k), y);
        if (u >= 1) stopMotion();
    } else if (motion_ == Motion::Coast) {
        // A coast that starts at 600 units/s ends after about 0.3 s and 90 units, if no bound
        // comes first.
        const float ox = contentOffset() + velocity_ * dt, lo = minOffset();
        const float slowed = std::max(0.f, std::fabs(velocity_) - kDeceleration * dt);
        velocity_ = std::copysign(slowed, velocity_);
        content_->setPosition(bounce_ ? ox : std::clamp(ox, lo, 0.f), y);
        // With bounce, the first step past a bound turns the coast into a spring-back. Without it
        // the offset is clamped and never out, so the unclamped ox shows that a bound was reached.
        const bool out = contentOffset() > 0 || contentOffset() < lo;
        if (out) glideTo(contentOffset() > 0 ? 0 : lo, kSpringBackTime);
        else if (slowed == 0 || (!bounce_ && (ox >= 0 || ox <= lo))) stopMotion();
    }
}

// ---- drawing ----

void ScrollView::beforeChildren(Renderer& renderer, const Affine& toWorld) {
    // Recomputed every frame: the view itself may be moving.
    renderer.pushClip(toWorld.applyRect({0, 0, viewSize().width, viewSize().height}));
}

void ScrollView::afterChildren(Renderer& renderer, const Affine&) { renderer.popClip(); }

} // namespace eng::ui
