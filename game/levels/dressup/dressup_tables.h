// The bride dress-up's nine categories, one row each, in the order the icons and the thumbnails are
// tested: where the icon stands on the tool column, its thumbnails, the layer a pick changes, the
// shared number that keeps the pick, the hue the slider drives, and the voice and effect of a pick.
// Category codes are the level's own: 1 to 6 and 8 to 10 (no icon ever opens a code 7). Below the
// table, the level's row: three column pages turned one a tap, five rooms, the tick speaks.
#pragma once

#include "levels/common/dressup_level.h"
#include "levels/dressup/bride_look.h"

#include <array>

namespace game::dressup {

inline constexpr int kCategories = 9;
inline constexpr std::array<Category, kCategories> kCategoryRows{{
    {1, 0, 0, "makeup_hair_thumb_1.png", "makeup_hair_thumb_%d.png", 12, int(BrideLayer::Hair), &BRIDGE_HAIR, 1,
     &HairFlagcolor, "Tool_Hair_Sound.mp3", "MakeUp_Items.mp3", "Hair_partical.plist", 1, {{{384, 940}}}, Kept::Effect},
    {2, 0, 1, "dressup_dress_thumb_1.png", "dressup_dress_thumb_%d.png", 12, int(BrideLayer::Dress), &BRIDGE_ODHANI, 2,
     &DressFlagcolor, "Tool_Dress_Sound.mp3", "ItemSelection.mp3", "dress_change_part.plist", 1, {{{384, 400}}},
     Kept::Effect},
    {3, 0, 2, "makeup_necklace_thumb_8.png", "makeup_necklace_thumb_%d.png", 15, int(BrideLayer::Necklace),
     &BRIDGE_NECKLACE, 0, nullptr, "Tool_Necklace_Sound.mp3", "MakeUp_Items.mp3", "star_blue.plist", 1,
     {{{384, 730}}}, Kept::Effect},
    {4, 1, 0, "makeup_erring_thumb_14.png", "makeup_erring_thumb_%d.png", 15, int(BrideLayer::Earrings), &BRIDGE_EARINGS, 0,
     nullptr, "Tool_Earring_Sound.mp3", "magic_effect.mp3", "star_earring.plist", 2, {{{325, 815}, {442, 815}}},
     Kept::Jewel},
    {5, 1, 2, "makeup_nathdi_thumb_9.png", "makeup_nathdi_thumb_%d.png", 15, int(BrideLayer::NoseRing), &BRIDGE_NATHADI, 0,
     nullptr, "Tool_Nose_Sound.mp3", "ItemSelection.mp3", "Lips_Plist.plist", 1, {{{391, 818}}}, Kept::Jewel},
    {6, 1, 1, "makeup_tikka_thumb_2.png", "makeup_tikka_thumb_%d.png", 15, int(BrideLayer::Tikka), &BRIDGE_TIKO, 0, nullptr,
     "Tool_Tikka_Sound.mp3", "MakeUp_Items.mp3", "Lips_Plist.plist", 1, {{{384, 917}}}, Kept::Effect},
    {8, 2, 1, "makeup_bindi_thumb_2.png", "makeup_bindi_thumb_%d.png", 12, int(BrideLayer::Bindi), &BRIDGE_BINDI, 4,
     &ShoesColorFlag, "Tool_Bindi_Sound.mp3", "magic_effect.mp3", "Lips_Plist.plist", 1, {{{384, 868}}}, Kept::Jewel},
    {9, 2, 0, "dressup_bottom_thumb_2.png", "dressup_bottom_thumb_%d.png", 15, int(BrideLayer::Bangles), &BRIDGE_BANGLE, 3,
     &MuflurColorFlag, "Tool_Bangle_Sound.mp3", "magic_effect.mp3", "Lips_Plist.plist", 2, {{{348, 506}, {426, 506}}},
     Kept::Jewel},
    {10, 2, 2, "dressup_accessories_thumb_8.png", "dressup_accessories_thumb_%d.png", 12, int(BrideLayer::Armlet),
     &BRIDGE_BAJU, 0, nullptr, "Tool_Baju_Sound.mp3", "ItemSelection.mp3", "star_pink.plist", 1, {{{471, 636}}},
     Kept::Jewel},
}};

inline constexpr int kThumbsMade = 15;
inline constexpr int kColumnPages = 3;
inline constexpr int kBackgrounds = 5;

inline constexpr Level kLevel{SceneId::DressUpScene, "dressup",  kCategoryRows, kThumbsMade,
                              kColumnPages,           ColumnArrows::Counted, "dressup_bg_%d.png", kBackgrounds,
                              "Dressup_Last_Sound.mp3", nullptr, 8};

} // namespace game::dressup
