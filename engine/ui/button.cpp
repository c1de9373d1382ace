/*
 * Adds a click callback and a touch switch to the pressable picture; disabling also ends a press
 * in progress.
 */
#include "ui/button.h"

namespace eng::ui {

Button::Button(const std::string& normalFile, const std::string& pressedFile, Callback onClick)
    : PressableImage(normalFile, pressedFile), onClick_(std::move(onClick)) {}

void Button::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) setPressed(false);
}

void Button::click() {
    if (touchEnabled_ && onClick_) onClick_(*this);
}

} // namespace eng::ui
