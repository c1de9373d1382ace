/*
 * Holds both textures and routes each change of picture or pressed state through show(), which
 * puts the current one on the sprite.
 */
#include "ui/pressable_image.h"

#include "core/engine.h"
#include "render/texture.h"
#include "render/texture_cache.h"

namespace eng::ui {

PressableImage::PressableImage(const std::string& normalFile, const std::string& pressedFile) {
    normal_ = Engine::get().textures().get(normalFile);
    pressedTex_ = pressedFile.empty() ? normal_ : Engine::get().textures().get(pressedFile);
    show();
}

void PressableImage::setNormalImage(const std::string& file) {
    normal_ = Engine::get().textures().get(file);
    show();
}

void PressableImage::setPressedImage(const std::string& file) {
    pressedTex_ = Engine::get().textures().get(file);
    show();
}

const std::string& PressableImage::normalImage() const { return normal_->name(); }

void PressableImage::setPressed(bool pressed) {
    // Menu::moved() calls this for each finger move on a held item, so an unchanged state returns
    // early.
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    show();
}

void PressableImage::show() {
    // setTexture() resizes the node to the picture it is given, so the size has to be set after
    // it.
    setTexture(pressed_ ? pressedTex_ : normal_);
    // The box stays the normal picture's, so a press never moves the item's edges.
    setContentSize({float(normal_->width()), float(normal_->height())});
}

} // namespace eng::ui
