// The groom dress-up's four categories, one row each, in the order the icons and the thumbnail rows
// are tested: where the icon stands on the two-page tool column, its thumbnails, the layer a pick
// changes and the shared number that keeps it, the hue the slider drives, and the pick's sound and
// effect. Category codes are the level's own: 1 turban, 2 dress, 8 shoes, 9 necklace. No category
// speaks when it opens, and the column's arrows keep no page count (each shows its own page).
#pragma once

#include "levels/common/dressup_level.h"
#include "levels/common/groom_look.h"

#include <array>

namespace game::groom {

using dressup::Kept;

inline constexpr int kCategories = 4;
inline constexpr int kVariants = 12;
inline constexpr std::array<dressup::Category, kCategories> kCategoryRows{{
    {1, 0, 1, "boy_safa_thumb_2.png", "boy_safa_thumb_%d.png", kVariants, int(GroomLayer::Safa), &BOY_BRIDGE_SAFO, 1,
     &B_Safa_Flag, nullptr, "MakeUp_Items.mp3", "puzzleExplosion.plist", 1, {{{384, 940}}}, Kept::Effect},
    {2, 0, 0, "boy_dress_thumb_6.png", "boy_dress_thumb_%d.png", kVariants, int(GroomLayer::Dress), &BOY_BRIDGE_DRESS,
     2, &B_Dress_Flag, nullptr, "ItemSelection.mp3", "Hair_Plist.plist", 1, {{{384, 512}}}, Kept::Effect},
    {8, 1, 0, "boy_shoes_thumb_4.png", "boy_shoes_thumb_%d.png", kVariants, int(GroomLayer::Shoes), &BOY_BRIDGE_SHOES,
     4, &B_Shoes_Flag, nullptr, "magic_effect.mp3", "puzzleExplosion.plist", 1, {{{384, 60}}}, Kept::Jewel},
    {9, 0, 2, "boy_necklace_thumb_7.png", "boy_necklace_thumb_%d.png", kVariants, int(GroomLayer::Necklace),
     &BOY_BRIDGE_NECKLACE, 0, nullptr, nullptr, "magic_effect.mp3", "puzzleExplosion.plist", 1, {{{384, 700}}},
     Kept::Jewel},
}};

inline constexpr int kBackgrounds = 4;

inline constexpr dressup::Level kLevel{SceneId::Boy_DressUp, "groom",   kCategoryRows, kVariants, 2,
                                       dressup::ColumnArrows::Fixed, "Boy_Dressup_bg_%d.png", kBackgrounds,
                                       nullptr,                      "Click_2.mp3",           9};

} // namespace game::groom
