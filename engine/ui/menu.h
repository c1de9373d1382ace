// A menu of image items. The menu's origin sits at the window centre, so items are placed at offsets
// from it. Its one swallowing listener claims a touch only on an enabled, visible item; any other
// touch falls through to whatever is behind. An item clicks when released inside itself.
#pragma once

#include "input/dispatcher.h"
#include "ui/pressable_image.h"

#include <functional>
#include <string>

namespace eng::ui {

class MenuItemImage : public PressableImage {
public:
    using Callback = std::function<void(MenuItemImage&)>;
    // An empty selected name shows the normal picture while held.
    MenuItemImage(const std::string& normalFile, const std::string& selectedFile, Callback onClick = {});

    void setCallback(Callback onClick) { onClick_ = std::move(onClick); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return isPressed(); }
    // Fires the click callback (what a release inside the item does).
    void activate();

private:
    Callback onClick_;
    bool enabled_ = true;
};

class Menu : public Node {
public:
    Menu();
    // Whole-menu switch: a disabled menu claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The front-most enabled, visible item under a world point, or null.
    MenuItemImage* itemAt(Vec2 world) const;

private:
    template <class W> friend void listenAsWidget(W*);
    bool began(const Touch& t);
    void moved(const Touch& t);
    void ended(const Touch& t, bool click);
    bool owns(const MenuItemImage* item) const;

    MenuItemImage* held_ = nullptr;
    bool enabled_ = true;
};

} // namespace eng::ui
