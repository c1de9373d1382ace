/*
 * Remembers in held_ the item a touch began on and follows it until release. began() picks it
 * through itemAt(), moved() keeps its look in step with the finger, and ended() activates it if it
 * is still the front-most item there.
 */
#include "ui/menu.h"

#include "core/engine.h"
#include "input/dispatcher.h"
#include "ui/widget_geometry.h"

#include <algorithm>

namespace eng::ui {

MenuItemImage::MenuItemImage(const std::string& normalFile, const std::string& selectedFile, Callback onClick)
    : PressableImage(normalFile, selectedFile), onClick_(std::move(onClick)) {}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setPressed(false);
}

void MenuItemImage::activate() {
    if (enabled_ && onClick_) onClick_(*this);
}

Menu::Menu() {
    const Size vis = Engine::get().visibleSize();
    setPosition(vis.width / 2, vis.height / 2);
    listenAsWidget(this);
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
    const Vec2 p = convertToNodeSpace(world);
    const auto& kids = children();
    // Children are searched from the last back to the first, so of two overlapping items the later
    // one wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->boundingBox().containsPoint(p))
            return item;
    }
    return nullptr;
}

// An item may be removed while held; a stale pointer is never touched.
bool Menu::owns(const MenuItemImage* item) const {
    const auto& kids = children();
    return item && std::find(kids.begin(), kids.end(), item) != kids.end();
}

bool Menu::began(const Touch& t) {
    if (!enabled_ || !shownInTree(*this)) return false;
    held_ = itemAt(t.location);
    if (!held_) return false;
    held_->setPressed(true);
    return true;
}

void Menu::moved(const Touch& t) {
    if (!owns(held_)) return;
    // The held item looks pressed only while the finger is on it.
    held_->setPressed(itemAt(t.location) == held_);
}

void Menu::ended(const Touch& t, bool click) {
    MenuItemImage* item = owns(held_) ? held_ : nullptr;
    // Cleared before the callback runs, so an item the callback removes is no longer held here.
    held_ = nullptr;
    if (!item) return;
    item->setPressed(false);
    // itemAt() skips hidden and disabled items, so one switched off while held does not fire.
    if (click && enabled_ && itemAt(t.location) == item) item->activate();
}

} // namespace eng::ui
