/*
 * Keeps a value between two bounds and shows it as a cut progress picture and a thumb position.
 * Touches go through valueAt() to setValue(), which clamps, calls layout() and then the callback;
 * the bound setters skip the callback. The allowed range limits touches only, not setValue() from
 * code.
 */
#include "ui/slider.h"

#include "core/engine.h"
#include "render/renderer.h"
#include "ui/widget_geometry.h"

#include <algorithm>

namespace eng::ui {

// The progress picture, shown from its left edge up to a share of its width (the texture is cut,
// not squeezed), in the slider's own space so it follows any turn of the slider.
class Slider::Progress : public Sprite {
public:
    explicit Progress(const std::string& file) : Sprite(file) {}
    void setShare(float share) { share_ = std::clamp(share, 0.f, 1.f); }
    void draw(Renderer& renderer, const Affine& toWorld) override {
        if (!texture() || opacity() == 0 || share_ <= 0) return;
        const uint8_t k = opacity(); // premultiplied white scaled by opacity
        Vertex q[4];
        Renderer::makeQuad(q, toWorld, contentSize().width * share_, contentSize().height, {k, k, k, k},
                           false);
        // A share of 0.25 on a picture 200 wide gives a quad 50 wide that shows its left quarter.
        for (auto& v : q) v.u *= share_;
        renderer.drawQuad(texture(), q, blendFunc());
    }

private:
    float share_ = 0;
};

Slider::Slider(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile) {
    track_ = addChild(make<Sprite>(trackFile), 0);
    progress_ = addChild(make<Progress>(progressFile), 1);
    thumb_ = addChild(make<Sprite>(thumbFile), 2);
    track_->setAnchor({0, 0});
    progress_->setAnchor({0, 0});
    setContentSize(track_->contentSize());
    layout();

    TouchListener l;
    l.swallow = true;
    l.onBegan = [this](Touch& t) {
        if (!enabled_ || !shownInTree(*this)) return false;
        if (!touchArea().containsPoint(convertToNodeSpace(t.location))) return false;
        tracking_ = true, touchId_ = t.id; // the latest finger on the slider leads
        setValue(valueAt(t.location));
        return true;
    };
    l.onMoved = [this](Touch& t) {
        if (tracking_ && t.id == touchId_) setValue(valueAt(t.location));
    };
    l.onEnded = [this](Touch& t) {
        if (!tracking_ || t.id != touchId_) return;
        // Cleared first, so a callback run by the final setValue() sees isTracking() false.
        tracking_ = false;
        // setValue() reports even an unchanged value, so a release without movement does not call
        // it again.
        if (t.location != t.previousLocation) setValue(valueAt(t.location));
    };
    l.onCancelled = [this](Touch& t) {
        if (t.id == touchId_) tracking_ = false;
    };
    Engine::get().input().addTouchListener(this, std::move(l));
}

void Slider::setMinimumValue(float v) {
    min_ = v;
    // A minimum of 5 on a range of 0 to 1 lifts the maximum to 5 as well, which keeps the clamp
    // below valid.
    max_ = std::max(max_, min_);
    value_ = std::clamp(value_, min_, max_);
    layout();
}

void Slider::setMaximumValue(float v) {
    max_ = v;
    min_ = std::min(min_, max_);
    value_ = std::clamp(value_, min_, max_);
    layout();
}

void Slider::setAllowedRange(float lo, float hi) {
    allowedLo_ = std::min(lo, hi);
    allowedHi_ = std::max(lo, hi);
}

// Clamped on reading, so later bound changes count: allowed 8 to 20 in a range of 0 to 10 reads as
// 8 to 10.
float Slider::minimumAllowedValue() const { return std::clamp(allowedLo_.value_or(min_), min_, max_); }
float Slider::maximumAllowedValue() const { return std::clamp(allowedHi_.value_or(max_), min_, max_); }

void Slider::setValue(float v) {
    value_ = std::clamp(v, min_, max_);
    layout();
    // Reported on every call, changed or not: screens rely on the echo.
    if (onChanged_) onChanged_(*this);
}

Sprite* Slider::progressBar() const { return progress_; }

// An empty range counts as 0 instead of dividing by zero.
float Slider::fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

float Slider::valueAt(Vec2 world) const {
    const float w = contentSize().width;
    // At x 50 of a width of 200 the share is 0.25, or 2.5 in a range of 0 to 10. A finger past
    // either end gives a share outside 0 to 1, which the clamp below catches.
    const float share = w > 0 ? convertToNodeSpace(world).x / w : 0.f;
    return std::clamp(min_ + share * (max_ - min_), minimumAllowedValue(), maximumAllowedValue());
}

Rect Slider::touchArea() const {
    const Size s = contentSize(), t = thumb_->contentSize();
    const float h = std::max(s.height, t.height);
    // A track of 200 by 20 with a thumb of 40 by 50 gives x -20, y -15, width 240 and height 50.
    return {-t.width / 2, (s.height - h) / 2, s.width + t.width, h};
}

void Slider::layout() {
    const Size s = contentSize();
    progress_->setShare(fraction());
    thumb_->setPosition(s.width * fraction(), s.height / 2);
}

void Slider::setOpacity(unsigned char o) {
    Node::setOpacity(o);
    // Sprites draw with their own opacity, so the value is handed on to the children.
    for (Node* c : children()) c->setOpacity(o);
}

} // namespace eng::ui
