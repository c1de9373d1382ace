// A picture with a normal and a pressed look, the common face of menu items and buttons.
// The item's size is always its normal picture's size; the pressed picture is drawn in that box.
#pragma once

#include "scene/sprite.h"

#include <memory>
#include <string>

namespace eng::ui {

class PressableImage : public Sprite {
public:
    // An empty pressed name means the normal picture serves for both.
    PressableImage(const std::string& normalFile, const std::string& pressedFile);

    // Swaps the normal picture; the size follows the new picture (even while pressed).
    void setNormalImage(const std::string& file);
    void setPressedImage(const std::string& file);
    const std::string& normalImage() const;
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

private:
    void show();
    std::shared_ptr<Texture> normal_, pressedTex_;
    bool pressed_ = false;
};

} // namespace eng::ui
