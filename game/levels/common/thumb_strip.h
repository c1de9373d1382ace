// The strips of picture buttons along the bottom of the card and ring levels: a horizontally
// scrolling view one seventh of the screen tall, whose buttons keep their pictures' size and are
// placed by design point inside the scrolling content.
#pragma once

#include "shell/screen.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

#include <functional>
#include <string>

namespace game {

class ThumbStrip {
public:
    // A strip whose lower-left corner stands at a design point, with content `contentFactor` times
    // the visible width (1.0: as wide as the view, so it does not scroll).
    static eng::ui::ScrollView* add(Screen& layer, eng::Vec2 corner, double contentFactor, int z = 0);
    // The content size again (the strip keeps its offset).
    static void setContent(eng::ui::ScrollView* strip, double contentFactor);
    // A button centred on the design point (x, y) of the strip's content.
    static eng::ui::Button* addButton(eng::ui::ScrollView* strip, const std::string& file, eng::Vec2 at,
                                      std::function<void()> onClick);
};

} // namespace game
