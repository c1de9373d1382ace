// The groom dress-up's four categories, one row each, in the order the icons and the thumbnail rows
// are tested: where the icon stands on the two-page tool column, its thumbnails, the layer a pick
// changes and the shared number that keeps it, the hue the slider drives, and the pick's sound and
// effect. Category codes are the level's own: 1 turban, 2 dress, 8 shoes, 9 necklace.
// The column, desk, buttons and slider stand where the bride's do (dressup_tables.h).
#pragma once

#include "levels/common/groom_look.h"

#include <array>

namespace game::groom {

enum class Kept { Effect, Jewel }; // which member keeps the pick's newest effect

struct Category {
    int code;
    int columnPage, slot; // page 0..1; slot 0 top, 1 middle, 2 bottom
    const char* icon;
    const char* thumbs; // one %d
    GroomLayer layer;
    int* keeps;
    int hueTarget; // 0: no hue; the icon tap parks the slider
    float* angle;
    const char* pickSound;
    const char* effect;
    eng::Vec2 at;
    Kept kept;
};

inline constexpr int kCategories = 4;
inline constexpr int kVariants = 12;
inline constexpr std::array<Category, kCategories> kCategoryRows{{
    {1, 0, 1, "boy_safa_thumb_2.png", "boy_safa_thumb_%d.png", GroomLayer::Safa, &BOY_BRIDGE_SAFO, 1, &B_Safa_Flag,
     "MakeUp_Items.mp3", "puzzleExplosion.plist", {384, 940}, Kept::Effect},
    {2, 0, 0, "boy_dress_thumb_6.png", "boy_dress_thumb_%d.png", GroomLayer::Dress, &BOY_BRIDGE_DRESS, 2,
     &B_Dress_Flag, "ItemSelection.mp3", "Hair_Plist.plist", {384, 512}, Kept::Effect},
    {8, 1, 0, "boy_shoes_thumb_4.png", "boy_shoes_thumb_%d.png", GroomLayer::Shoes, &BOY_BRIDGE_SHOES, 4,
     &B_Shoes_Flag, "magic_effect.mp3", "puzzleExplosion.plist", {384, 60}, Kept::Jewel},
    {9, 0, 2, "boy_necklace_thumb_7.png", "boy_necklace_thumb_%d.png", GroomLayer::Necklace, &BOY_BRIDGE_NECKLACE, 0,
     nullptr, "magic_effect.mp3", "puzzleExplosion.plist", {384, 700}, Kept::Jewel},
}};

// The row of a category code and its index (the desk's category number is the index + 1); asserted.
int categoryIndex(int code);
const Category& categoryRow(int code);

inline constexpr int kBackgrounds = 4;

} // namespace game::groom
