// An image button: a normal and a pressed picture and a click callback fired on release.
// A button takes no touches by itself: the container holding it (the scroll view) owns the touch,
// presses the button, and clicks it when the touch is released on it without a drag.
#pragma once

#include "ui/pressable_image.h"

#include <functional>
#include <string>

namespace eng::ui {

class Button : public PressableImage {
public:
    using Callback = std::function<void(Button&)>;
    // An empty pressed name shows the normal picture while held.
    explicit Button(const std::string& normalFile, const std::string& pressedFile = "",
                    Callback onClick = {});

    void setCallback(Callback onClick) { onClick_ = std::move(onClick); }
    // A button that is not touch-enabled is never pressed nor clicked by its container.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Fires the click callback (what a release on the button does).
    void click();

private:
    Callback onClick_;
    bool touchEnabled_ = true;
};

} // namespace eng::ui
