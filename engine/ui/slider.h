// A slider: a track, a progress picture drawn over it up to the value, and a thumb at the value.
// Values set by code are clamped to [min, max] and reported at once, every time, even unchanged;
// a drag maps the finger's x in the slider's own space to a value kept inside the allowed range.
// Hit tests and drags go through the node's inverse transform, so a turned slider works the same.
#pragma once

#include "input/dispatcher.h"
#include "scene/sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace eng::ui {

class Slider : public Node {
public:
    using Callback = std::function<void(Slider&)>;
    Slider(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile);

    // Changing a bound clamps the value quietly (no report).
    void setMinimumValue(float v);
    void setMaximumValue(float v);
    float minimumValue() const { return min_; }
    float maximumValue() const { return max_; }
    // Where a drag may take the value; [min, max] unless set, and always inside it.
    void setAllowedRange(float lo, float hi);
    float minimumAllowedValue() const;
    float maximumAllowedValue() const;

    void setValue(float v);
    float value() const { return value_; }
    void setValueChangedCallback(Callback fn) { onChanged_ = std::move(fn); }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The finger is on the slider.
    bool isTracking() const { return tracking_; }
    // Where a touch may begin, in the slider's own space: the track, widened by the thumb.
    Rect touchArea() const;
    Sprite* track() const { return track_; }
    Sprite* progressBar() const;
    Sprite* thumb() const { return thumb_; }

    void setOpacity(unsigned char o) override;

private:
    class Progress;
    float fraction() const;
    float valueAt(Vec2 world) const;
    void layout();

    Sprite* track_ = nullptr;
    Progress* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    float min_ = 0, max_ = 1, value_ = 0;
    std::optional<float> allowedLo_, allowedHi_;
    Callback onChanged_;
    bool enabled_ = true, tracking_ = false;
    int64_t touchId_ = 0;
};

} // namespace eng::ui
