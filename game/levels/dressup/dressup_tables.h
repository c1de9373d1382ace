// The bride dress-up's nine categories, one row each, in the order the icons and the thumbnails are
// tested: where the icon stands on the tool column, its thumbnails, the layer a pick changes, the
// shared number that keeps the pick, the hue the slider drives, and the voice and effect of a pick.
// Category codes are the level's own: 1 to 6 and 8 to 10 (no icon ever opens a code 7).
#pragma once

#include "core/geometry.h"
#include "levels/dressup/bride_look.h"

#include <array>

namespace game::dressup {

enum class Kept { Effect, Jewel }; // which member keeps the pick's newest effect (the first one)

struct Category {
    int code;
    int columnPage, slot; // page 0..2; slot 0 top, 1 middle, 2 bottom
    const char* icon;
    const char* thumbs;   // one %d
    int variants;         // 12 (four desk pages) or 15 (five)
    BrideLayer layer;
    int* keeps;
    int hueTarget;        // 0: no hue; the icon tap parks the slider
    float* angle;
    const char* toolVoice;
    const char* pickSound;
    const char* effect;
    int points;
    std::array<eng::Vec2, 2> at;
    Kept kept;
};

inline constexpr int kCategories = 9;
inline constexpr std::array<Category, kCategories> kCategoryRows{{
    {1, 0, 0, "makeup_hair_thumb_1.png", "makeup_hair_thumb_%d.png", 12, BrideLayer::Hair, &BRIDGE_HAIR, 1,
     &HairFlagcolor, "Tool_Hair_Sound.mp3", "MakeUp_Items.mp3", "Hair_partical.plist", 1, {{{384, 940}}}, Kept::Effect},
    {2, 0, 1, "dressup_dress_thumb_1.png", "dressup_dress_thumb_%d.png", 12, BrideLayer::Dress, &BRIDGE_ODHANI, 2,
     &DressFlagcolor, "Tool_Dress_Sound.mp3", "ItemSelection.mp3", "dress_change_part.plist", 1, {{{384, 400}}},
     Kept::Effect},
    {3, 0, 2, "makeup_necklace_thumb_8.png", "makeup_necklace_thumb_%d.png", 15, BrideLayer::Necklace,
     &BRIDGE_NECKLACE, 0, nullptr, "Tool_Necklace_Sound.mp3", "MakeUp_Items.mp3", "star_blue.plist", 1,
     {{{384, 730}}}, Kept::Effect},
    {4, 1, 0, "makeup_erring_thumb_14.png", "makeup_erring_thumb_%d.png", 15, BrideLayer::Earrings, &BRIDGE_EARINGS, 0,
     nullptr, "Tool_Earring_Sound.mp3", "magic_effect.mp3", "star_earring.plist", 2, {{{325, 815}, {442, 815}}},
     Kept::Jewel},
    {5, 1, 2, "makeup_nathdi_thumb_9.png", "makeup_nathdi_thumb_%d.png", 15, BrideLayer::NoseRing, &BRIDGE_NATHADI, 0,
     nullptr, "Tool_Nose_Sound.mp3", "ItemSelection.mp3", "Lips_Plist.plist", 1, {{{391, 818}}}, Kept::Jewel},
    {6, 1, 1, "makeup_tikka_thumb_2.png", "makeup_tikka_thumb_%d.png", 15, BrideLayer::Tikka, &BRIDGE_TIKO, 0, nullptr,
     "Tool_Tikka_Sound.mp3", "MakeUp_Items.mp3", "Lips_Plist.plist", 1, {{{384, 917}}}, Kept::Effect},
    {8, 2, 1, "makeup_bindi_thumb_2.png", "makeup_bindi_thumb_%d.png", 12, BrideLayer::Bindi, &BRIDGE_BINDI, 4,
     &ShoesColorFlag, "Tool_Bindi_Sound.mp3", "magic_effect.mp3", "Lips_Plist.plist", 1, {{{384, 868}}}, Kept::Jewel},
    {9, 2, 0, "dressup_bottom_thumb_2.png", "dressup_bottom_thumb_%d.png", 15, BrideLayer::Bangles, &BRIDGE_BANGLE, 3,
     &MuflurColorFlag, "Tool_Bangle_Sound.mp3", "magic_effect.mp3", "Lips_Plist.plist", 2, {{{348, 506}, {426, 506}}},
     Kept::Jewel},
    {10, 2, 2, "dressup_accessories_thumb_8.png", "dressup_accessories_thumb_%d.png", 12, BrideLayer::Armlet,
     &BRIDGE_BAJU, 0, nullptr, "Tool_Baju_Sound.mp3", "ItemSelection.mp3", "star_pink.plist", 1, {{{471, 636}}},
     Kept::Jewel},
}};

// The row of a category code (asserted to be one of the nine).
const Category& categoryRow(int code);
// Its index in the table (the desk's category number is this + 1).
int categoryIndex(int code);

inline constexpr int kThumbsMade = 15;

// Tool column (left) and thumbnail desk (right), design points.
inline constexpr std::array<eng::Vec2, 3> kColumnSlots{{{65, 700}, {65, 520}, {65, 340}}};
inline constexpr std::array<eng::Vec2, 3> kDeskSlots{{{710, 700}, {710, 520}, {710, 340}}};
inline constexpr eng::Vec2 kColumnPanelAt{60, 522}, kColumnUpAt{60, 820}, kColumnDownAt{60, 223};
inline constexpr eng::Vec2 kDeskIn{710, 522}, kDeskOut{1200, 522};
inline constexpr eng::Vec2 kDeskUpIn{709.465027f, 820}, kDeskUpOut{1200, 820};
inline constexpr eng::Vec2 kDeskDownIn{709.465027f, 223}, kDeskDownOut{1200, 223};
inline constexpr eng::Vec2 kThumbPark{500000, 500000};
inline constexpr unsigned char kArrowLive = 255, kArrowDim = 100;
inline constexpr int kColumnPages = 3;

// Buttons.
inline constexpr eng::Vec2 kTickAt{700, 60}, kCameraAt{590, 60}, kBackgroundButtonAt{700, 180}, kNextAt{700, 60};
inline constexpr int kBackgrounds = 5;

// The hue slider: stands upright at the right while a hue category is open.
inline constexpr eng::Vec2 kSliderAt{620, 512};
inline constexpr float kHueMin = 0.2f, kHueMax = 6.8f, kHueDragMax = 6.5f, kHueAfterPick = 0.2f;

inline constexpr float kFirstBlink = 1.0f, kClosedFor = 0.2f, kOpenFor = 3.0f;
inline constexpr float kNextFade = 0.5f;

} // namespace game::dressup
