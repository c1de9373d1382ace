// A horizontally scrolling view: a clip window (its position is its lower-left corner) over a content
// node that slides sideways. The offset is the content's left edge relative to the view's left edge;
// a drag keeps it within [-(contentWidth - viewWidth), 0] up to a rubber band, code may set any value.
// The view owns every touch that begins inside it: a short tap clicks the button under the finger on
// release, a longer sideways move scrolls instead. Its listener is its own, so pausing the layer's
// listeners leaves the view working.
#pragma once

#include "input/dispatcher.h"
#include "scene/node.h"

#include <deque>

namespace eng::ui {

class Button;

class ScrollView : public Node {
public:
    static constexpr float kTapSlop = 10;          // design units of sideways travel before a drag
    static constexpr float kRubberBand = 0.5f;     // share of the travel past a bound that moves
    static constexpr float kSpringBackTime = 0.3f; // seconds back to the nearest bound
    static constexpr float kDeceleration = 2000;   // units/s^2 of the coast after a fling

    explicit ScrollView(Size viewSize);

    void setViewSize(Size size);
    Size viewSize() const { return contentSize(); }
    // Children go into the content node, at content coordinates.
    Node* content() const { return content_; }
    // The scrolled content's size; the offset stays where it is.
    void setScrollContentSize(Size size);
    Size scrollContentSize() const { return content_->contentSize(); }

    // Sets the offset as given, without clamping, and stops any auto-scroll, spring-back or coast.
    void setContentOffset(float x);
    float contentOffset() const { return content_->position().x; }
    // The bounds a drag respects: minOffset() <= offset <= 0.
    float minOffset() const;
    // Glides to the left end (offset 0) over the given time, fast first and easing into the end:
    // offset(t) = offset0 * (1 - t/T)^3, exactly 0 at the end. A touch on the view stops it.
    void scrollToLeftEnd(float seconds);
    // An auto-scroll, spring-back or coast is running.
    bool isMoving() const { return motion_ != Motion::None; }
    bool isDragging() const { return dragging_; }

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Off: a drag stops at the bounds instead of stretching past them.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    // On: a fling coasts on after release and decelerates. Off by default (deterministic tests).
    void setInertiaEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaEnabled() const { return inertia_; }

protected:
    void beforeChildren(Renderer& renderer, const Affine& toWorld) override;
    void afterChildren(Renderer& renderer, const Affine& toWorld) override;

private:
    template <class W> friend void listenAsWidget(W*);
    enum class Motion { None, Glide, Coast };
    bool began(const Touch& t);
    void moved(const Touch& t);
    void ended(const Touch& t, bool click);
    Button* buttonAt(Vec2 world) const;
    bool holds(const Button* b) const;
    void releasePress();
    bool scrollable() const { return minOffset() < 0; }
    float dragOffset(float dx) const;
    void glideTo(float target, float seconds);
    void startMotion(Motion m);
    void stopMotion();
    void step(float dt);
    void sample();
    float releaseVelocity() const;

    Node* content_ = nullptr;
    bool touchEnabled_ = true, bounce_ = true, inertia_ = false;
    // The touch being followed: the latest that began inside the view.
    bool tracking_ = false, dragging_ = false;
    int64_t touchId_ = 0;
    Vec2 pressWorld_;
    float pressLocalX_ = 0, pressOffset_ = 0;
    Button* pressed_ = nullptr;
    struct Sample {
        double time;
        float offset;
    };
    std::deque<Sample> samples_;
    Motion motion_ = Motion::None;
    bool ticking_ = false;
    float glideFrom_ = 0, glideTo_ = 0, glideTime_ = 0, velocity_ = 0;
    double glideElapsed_ = 0;
};

} // namespace eng::ui
