// The makeup studio's facts, one row a face layer and one row a category: which picture a layer
// starts from, where it sits and whether it blinks; which desk, thumbnails, layer, sounds, effects and
// shared-look number belong to a category. The scene is written once over these rows.
#pragma once

#include "core/geometry.h"
#include "levels/common/thumb_desk.h"
#include "shell/shared_state.h"

#include <array>
#include <cstdio>
#include <string>

namespace game::makeup {

// The sixteen face layers, in the order the set-up adds them (equal z draws in this order).
enum class Face {
    eyeShadowLayer,
    eyeWhite,
    openEyes,
    eyebrowLayer,
    eyesLayer,
    closedEyes,
    closedEyelash,
    eyelashLayer,
    blushLayer,
    lipsLayer,
    necklaceLayer,
    bindiLayer,
    noseRingLayer,
    hairLayer,
    earringLayer,
    foreheadJewelLayer,
};
inline constexpr int kFaceLayers = 16;

// The close-up's two canvases: the whole face, and the eye region.
inline constexpr eng::Vec2 kCanvasA{384, 500}, kCanvasB{388, 623};

// What the blink does to a layer: nothing, shown only while open, or shown only while closed.
enum class Blinks { None, Open, Closed };

struct FaceRow {
    Face face;
    const char* first; // the picture it starts from; %d takes the selected bride
    bool hue;          // a hue sprite
    eng::Vec2 at;
    int z;
    bool shown;
    Blinks blink;
};

inline constexpr std::array<FaceRow, kFaceLayers> kFaceRows{{
    {Face::eyeShadowLayer, "makeup_eye_shadow_1.png", true, kCanvasB, 1, false, Blinks::None},
    {Face::eyeWhite, "eye_white.png", false, kCanvasA, 2, true, Blinks::Open},
    {Face::openEyes, "spa_eyes.png", false, kCanvasA, 5, true, Blinks::Open},
    {Face::eyebrowLayer, "makeup_eyebrow_1.png", false, kCanvasA, 9, true, Blinks::None},
    {Face::eyesLayer, "makeup_eyes_1.png", true, kCanvasB, 5, true, Blinks::Open},
    {Face::closedEyes, "spa_close_%d.png", false, kCanvasA, 2, false, Blinks::Closed},
    {Face::closedEyelash, "makeup_close_eyelash_5.png", false, kCanvasB, 5, false, Blinks::Closed},
    {Face::eyelashLayer, "makeup_eyelash_5.png", false, kCanvasB, 5, true, Blinks::Open},
    {Face::blushLayer, "makeup_blush_1.png", true, kCanvasA, 2, false, Blinks::None},
    {Face::lipsLayer, "spa_lips.png", true, kCanvasA, 9, true, Blinks::None},
    {Face::necklaceLayer, "makeup_necklace_1.png", false, kCanvasA, 9, false, Blinks::None},
    {Face::bindiLayer, "makeup_bindi_1.png", false, kCanvasA, 9, false, Blinks::None},
    {Face::noseRingLayer, "makeup_nathdi_1.png", false, kCanvasA, 9, false, Blinks::None},
    {Face::hairLayer, "makeup_hair_1.png", true, kCanvasA, 9, true, Blinks::None},
    {Face::earringLayer, "makeup_erring_1.png", false, kCanvasA, 9, false, Blinks::None},
    {Face::foreheadJewelLayer, "makeup_tikka_1.png", false, kCanvasA, 9, false, Blinks::None},
}};

// The eye shadow's z while the eyes are open and while they are closed (then over the lids).
inline constexpr int kShadowOpenZ = 1, kShadowClosedZ = 2;

// The five layers the hue slider can drive, by slider mode 1..5, and the shared angle each writes.
struct HueMode {
    Face face;
    float* angle;
};
inline constexpr std::array<HueMode, 5> kHueModes{{
    {Face::eyesLayer, &hatFlagColor},
    {Face::eyeShadowLayer, &TiaraFlagColor},
    {Face::blushLayer, &DrawmaskGlagColor},
    {Face::lipsLayer, &bracelateColorFlag},
    {Face::hairLayer, &HairFlagcolor},
}};

// The categories, k = 1..12.
enum class Cat { hair = 1, eyes, eyeShadow, eyelash, eyebrow, blush, lips, earrings, necklace, bindi, noseRing, foreheadJewel };
inline constexpr int kCategories = 12;
inline constexpr int kThumbsPerCategory = 15;

struct Points {
    int count;
    std::array<eng::Vec2, 2> at;
};

struct CategoryRow {
    Cat k;
    // The ToolShelf: the desk's picture, its page (0-based) and place there, where it leaves to on a
    // forward page change (x; the page's y is kept) and where it waits before its page first comes.
    const char* desk;
    int page;
    eng::Vec2 deskAt;
    float leavesToX;
    eng::Vec2 waitsAt;
    // The thumbnails and how many of them the paging reaches (twelveVariants for 12).
    const char* thumbs;
    int reachable;
    // The face: the layer a pick changes, its picture family, the closed-eye twin family (lashes).
    Face layer;
    const char* pictures;
    const char* closedPictures;
    bool shownByPick; // hair and eyes are never hidden, so a pick leaves their visibility alone
    bool ignoredWhileClosed;
    int* look;
    // Hue: slider mode 1..5 (0 none); a second reset to 0.2 after the look is written.
    int hueMode;
    bool secondReset;
    // Sounds and effects.
    const char* toolVoice;
    const char* pickSound;
    Points tapSparkles; // cleanParticles_small.plist at each (hair has its own effect instead)
    Points stars;       // a star flight to each (hair has its own effect instead)
    bool required;
};

inline constexpr const char* kItems = "MakeUp_Items.mp3";
inline constexpr const char* kSelection = "ItemSelection.mp3";
inline constexpr const char* kMagic = "magic_effect.mp3";
inline constexpr Points kEyes{2, {{{293, 612}, {474, 612}}}};
inline constexpr Points kNone{0, {}};

inline constexpr std::array<CategoryRow, kCategories> kCategoryRows{{
    {Cat::hair, "hair_dsk.png", 0, {220, 80}, -780, {220, 80}, "makeup_hair_thumb_%d.png", 12, Face::hairLayer,
     "makeup_hair_%d.png", nullptr, false, false, &BRIDGE_HAIR, 5, false, "Tool_Hair_Sound.mp3", kItems, kNone, kNone,
     false},
    {Cat::eyes, "eye_desk.png", 0, {500, 80}, -500, {500, 80}, "makeup_eye_thumb_%d.png", 15, Face::eyesLayer,
     "makeup_eyes_%d.png", nullptr, false, false, &BRIDGE_EYES, 1, true, "Tool_Eyes_Sound.mp3", kSelection, kEyes,
     kEyes, false},
    {Cat::eyeShadow, "eye_shadow.png", 1, {350, 70}, -650, {1200, 70}, "makeup_eyeshadow_thumb_%d.png", 15,
     Face::eyeShadowLayer, "makeup_eye_shadow_%d.png", nullptr, true, false, &BRIDGE_EYESHADOW, 2, true,
     "Tool_Shadow_Sound.mp3", kItems, kEyes, kEyes, true},
    {Cat::eyelash, "eyelesh_desk.png", 2, {210, 120}, -790, {1200, 120}, "makeup_eyelash_thumb_%d.png", 15,
     Face::eyelashLayer, "makeup_eyelash_%d.png", "makeup_close_eyelash_%d.png", true, true, &BRIDGE_EYELASH, 0, false,
     "Tool_Lash_Sound.mp3", kSelection, kEyes, kEyes, false},
    {Cat::eyebrow, "eyebrow_desk.png", 2, {515, 60}, -455, {1200, 100}, "makeup_eyebrow_thumb_%d.png", 15,
     Face::eyebrowLayer, "makeup_eyebrow_%d.png", nullptr, true, false, &BRIDGE_EYEBROW, 0, false,
     "Tool_eyebrow_Sound.mp3", kSelection, {2, {{{293, 683}, {474, 683}}}}, {2, {{{296, 683}, {473, 683}}}}, false},
    {Cat::blush, "makeup_desk.png", 3, {240, 110}, -760, {1200, 110}, "makeup_blush_thumb_%d.png", 15, Face::blushLayer,
     "makeup_blush_%d.png", nullptr, true, false, &BRIDGE_BLUZER, 3, true, "Tool_Blush_Sound.mp3", kSelection,
     {2, {{{294, 508}, {472, 508}}}}, {2, {{{294, 508}, {472, 508}}}}, true},
    {Cat::lips, "lips_desk.png", 3, {545, 100}, -455, {1200, 100}, "makeup_lips_thumb_%d.png", 15, Face::lipsLayer,
     "makeup_lips_%d.png", nullptr, true, false, &BRIDGE_LIPS, 4, true, "Tool_Lips_Sound.mp3", kItems,
     {1, {{{383, 450}}}}, {1, {{{383, 450}}}}, true},
    {Cat::earrings, "ering_desk.png", 4, {250, 110}, -750, {1200, 110}, "makeup_erring_thumb_%d.png", 15,
     Face::earringLayer, "makeup_erring_%d.png", nullptr, true, false, &BRIDGE_EARINGS, 0, false,
     "Tool_Earring_Sound.mp3", kMagic, {2, {{{223, 527}, {539, 527}}}}, {2, {{{223, 527}, {539, 527}}}}, true},
    {Cat::necklace, "necklace_desk.png", 4, {545, 110}, -455, {1200, 110}, "makeup_necklace_thumb_%d.png", 15,
     Face::necklaceLayer, "makeup_necklace_%d.png", nullptr, true, false, &BRIDGE_NECKLACE, 0, false,
     "Tool_Necklace_Sound.mp3", kMagic, {1, {{{384, 274}}}}, {1, {{{384, 275}}}}, true},
    {Cat::bindi, "bindi_desk.png", 5, {250, 110}, -750, {1200, 110}, "makeup_bindi_thumb_%d.png", 12, Face::bindiLayer,
     "makeup_bindi_%d.png", nullptr, true, false, &BRIDGE_BINDI, 0, false, "Tool_Bindi_Sound.mp3", kMagic,
     {1, {{{391, 669}}}}, {1, {{{391, 669}}}}, true},
    {Cat::noseRing, "nathdi_desk.png", 5, {545, 110}, -455, {1200, 110}, "makeup_nathdi_thumb_%d.png", 15,
     Face::noseRingLayer, "makeup_nathdi_%d.png", nullptr, true, false, &BRIDGE_NATHADI, 0, false,
     "Tool_Nose_Sound.mp3", kMagic, {1, {{{410, 525}}}}, {1, {{{410, 525}}}}, true},
    {Cat::foreheadJewel, "tikka_desk.png", 6, {384, 110}, 0 /* the last page: never leaves */, {1200, 110}, "makeup_tikka_thumb_%d.png", 15,
     Face::foreheadJewelLayer, "makeup_tikka_%d.png", nullptr, true, false, &BRIDGE_TIKO, 0, false,
     "Tool_Tikka_Sound.mp3", kMagic, {1, {{{396, 774}}}}, {1, {{{396, 774}}}}, true},
}};

// A picture family's name for number n ("makeup_lips_%d.png", 7 -> "makeup_lips_7.png").
inline std::string numbered(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// The SideDesk's thumbnail families, by category: all fifteen made, twelve or fifteen reachable.
inline constexpr std::array<DeskCategory, kCategories> deskCategories() {
    std::array<DeskCategory, kCategories> out{};
    for (int k = 0; k < kCategories; ++k) out[k] = {kCategoryRows[k].thumbs, kThumbsPerCategory, kCategoryRows[k].reachable};
    return out;
}
inline constexpr std::array<DeskCategory, kCategories> kDeskCategories = deskCategories();

inline const CategoryRow& row(Cat k) { return kCategoryRows[static_cast<int>(k) - 1]; }

// The ToolShelf: seven pages, the arrows and how they dim, the desks' slide.
inline constexpr int kShelfPages = 7;
inline constexpr eng::Vec2 kShelfNextAt{714, 75}, kShelfPrevAt{55, 75}, kShelfPanelAt{383, 0};
inline constexpr float kRightWait = 1200; // where a desk waits when its page comes later
inline constexpr float kShelfSlide = 1.0f;
inline constexpr unsigned char kDim = 100, kBright = 255, kFirstPrev = 50;

// The SideDesk: its board and arrows in and out, its three thumbnail slots from the top, and where the
// set-up first parks them (off screen, like every place out).
inline constexpr double kDeskArrowX = 709.465027;
inline constexpr float kDeskUpY = 830, kDeskDownY = 210;
inline constexpr DeskFrame kSideFrame{{710, 522}, {1200, 522}, {float(kDeskArrowX), kDeskUpY}, {1200, kDeskUpY},
                                      {float(kDeskArrowX), kDeskDownY}, {1200, kDeskDownY}};
inline constexpr eng::Vec2 kSideDeskBuilt{1200, 531.883484f}, kDeskUpBuilt{1200, 808}, kDeskDownBuilt{1200, 255};
inline constexpr std::array<eng::Vec2, 3> kSlots{{{710, 700}, {710, 520}, {710, 340}}};
inline constexpr eng::Vec2 kThumbPark{500000, 500000};
inline const ThumbDeskSetup kSideDesk{kSlots, DeskWaiting::Parked, kThumbPark, 0, 0, kBright, kDim, 0,
                                      "Click_3.mp3", false, 10, &kSideFrame};

// The hue slider, the level-complete button.
inline constexpr eng::Vec2 kSliderShown{100, 512}, kSliderParked{5000, 5000};
inline constexpr int kSliderZ = 40;
inline constexpr float kHueReset = 0.2f;
inline constexpr eng::Vec2 kDoneShown{600, 850}, kDoneParked{5000000, 5000000};
inline constexpr float kExitFade = 0.5f;

// The face's idle motion, the blink, the effects.
inline constexpr float kBobDrop = 3, kBobStep = 1.5f; // the drop is in raw layer units
inline constexpr float kFirstBlink = 0.5f, kClosedFor = 0.3f, kOpenFor = 3.0f;
inline constexpr float kBrowShift = 1; // raw units down while the eyes are closed
inline constexpr eng::Vec2 kHairEffectAt{384, 512};
inline constexpr float kHairEffectScale = 0.8f;
inline constexpr float kStarFlight = 0.5f, kStarLinger = 0.5f;
inline constexpr int kEffectsZ = 100;

// The praise after a pick: n = 1 + r % 21, and the seven values that say something.
struct Praise {
    int n;
    const char* file;
};
inline constexpr std::array<Praise, 7> kPraise{{{1, "awesome.mp3"},
                                                {5, "fantastic.mp3"},
                                                {7, "excellent.mp3"},
                                                {9, "gorges.mp3"},
                                                {11, "marvelous.mp3"},
                                                {15, "osum.mp3"},
                                                {19, "wonderful.mp3"}}};
inline constexpr int kPraiseDraws = 21;

} // namespace game::makeup
