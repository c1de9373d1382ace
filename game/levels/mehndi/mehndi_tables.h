// What the hand and the leg mehndi scenes of levels 4 and 5 do differently, one row each, and the
// places and families they share. Everything else is one scene.
#pragma once

#include "core/geometry.h"
#include "levels/common/thumb_desk.h"
#include "shell/scene_table.h"

#include <array>

namespace game::mehndi {

// The four parts of the picture, in the order their panels are tested; also the desk's categories.
enum class Family { Mehndi = 1, Nail, Ring, Bangle };
inline constexpr int kFamilies = 4;
inline constexpr int kVariants = 10;

struct MehndiVariant {
    SceneId self;
    float pictureY; // body, design, guide and the three overlays stand at (384, pictureY)
    const char* background;
    const char* body;
    // Variant N of a family: the format with N ("_0" then N: ..._09.png, ..._010.png).
    std::array<const char*, kFamilies> layerFormat;
    std::array<DeskCategory, kFamilies> thumbs;
    const char* ringDesk;
    const char* bangleDesk;
    const char* bangleDeskVoice;
    // The celebration of a fully drawn design; its scale is this many times the height factor.
    const char* revealBurst;
    eng::Vec2 revealAt;
    float revealScale;
    int unlocksLevel;
    SceneId next;
};

inline constexpr MehndiVariant kHand{
    SceneId::HandScene,
    500,
    "hand_mehandi_bg.png",
    "hand_body.png",
    {"hand_mehandi_0%d.png", "hand_big_nail_0%d.png", "hand_ring_0%d.png", "hand_bangles_0%d.png"},
    {{{"hand_mehandi_thumb_0%d.png", kVariants, kVariants},
      {"hand_nail_thumb_0%d.png", kVariants, kVariants},
      {"hand_ring_thumb_0%d.png", kVariants, kVariants},
      {"hand_bangles_thumb_0%d.png", kVariants, kVariants}}},
    "hand_ring_desk.png",
    "bangle_stand_Desk.png",
    "Mehndi_Tool_S4.mp3",
    "Hair_Plist.plist",
    {384, 512},
    0.8f,
    5,
    SceneId::LagScene,
};

inline constexpr MehndiVariant kLeg{
    SceneId::LagScene,
    605,
    "lag_mehandi_bg.png",
    "lag_body.png",
    {"lag_mehandi_0%d.png", "lag_nail_0%d.png", "lag_ring_0%d.png", "lag_payal_0%d.png"},
    {{{"lag_mehandi_thumb_0%d.png", kVariants, kVariants},
      {"lag_nail_thumb_0%d.png", kVariants, kVariants},
      {"lag_ring_thumb_0%d.png", kVariants, kVariants},
      {"lag_payal_thumb_0%d.png", kVariants, kVariants}}},
    "lag_erring_desk.png",
    "lag_payal_dask.png",
    "Mehndi_Tool_S5.mp3",
    "Clean Stars.plist",
    {384, 550},
    1.0f,
    6,
    SceneId::MakeUpScene,
};

// What bottom of the screen shows: a shelf page of two desks, or one family's panel.
enum class Mode { Shelf1 = 1, Shelf2 = 2, MehndiPanel = 10, NailPanel = 20, RingPanel = 30, BanglePanel = 40 };

// One family's panel: the mode it runs in, the shelf page its close returns to, its desk's voice.
struct Panel {
    Family family;
    Mode mode;
    Mode closesTo;
    const char* deskVoice; // nullptr: the row's fourth-desk voice
};
inline constexpr std::array<Panel, kFamilies> kPanels{{
    {Family::Mehndi, Mode::MehndiPanel, Mode::Shelf1, "Mehndi_Tool_S1.mp3"},
    {Family::Nail, Mode::NailPanel, Mode::Shelf1, "Mehndi_Tool_S2.mp3"},
    {Family::Ring, Mode::RingPanel, Mode::Shelf2, "Mehndi_Tool_S3.mp3"},
    {Family::Bangle, Mode::BanglePanel, Mode::Shelf2, nullptr},
}};

// The shelf: desks of page 1 at x 184 and 584, page 2 one shelf width (768) to the right.
inline constexpr float kDeskY = 95, kShelfWidth = 768;
inline constexpr std::array<float, kFamilies> kDeskX{184, 584, 952, 1352};
inline constexpr eng::Vec2 kShelfAt{384, 90};
inline constexpr eng::Vec2 kShelfNextAt{714, 235}, kShelfPrevAt{55, 235}, kThumbCloseAt{384, 235};
inline constexpr float kShelfSlide = 1.0f, kFade = 0.5f, kPause = 0.5f;

// The panel's row of five thumbnails; a page that is down waits just below the screen.
inline constexpr std::array<eng::Vec2, 5> kThumbSlots{{{80, 80}, {232, 80}, {384, 80}, {536, 80}, {688, 80}}};
inline constexpr ThumbDeskSetup kPanelDesk{kThumbSlots, DeskWaiting::BelowSlot, {0, -120}, 0.5f, 0.5f, 255, 0, 0.5f,
                                           "Tap_Sound.mp3", false, 10, nullptr};

// The cone's home after a pick, and where it and the probe wait otherwise.
inline constexpr eng::Vec2 kConeHome{400, 400}, kConeAtStart{5000, 5000}, kAway{50000, 50000};
inline constexpr eng::Vec2 kProbeAtStart{100000, 100000}; // raw, not design-scaled
inline constexpr eng::Vec2 kDoneAt{700, 850}, kDoneParked{5000000, 5000000};
inline constexpr const char* kPickBurst = "Hair_Plist.plist";
inline constexpr eng::Vec2 kPickBurstAt{384, 512};
inline constexpr float kPickBurstScale = 0.8f;
inline constexpr float kConeReturn = 0.1f;
// Opacity of the faint guide; each qualifying stroke step adds kRevealStep to the design's opacity.
inline constexpr unsigned char kGuideOpacity = 30, kRevealStep = 3, kRevealed = 255;
static_assert(kRevealed % kRevealStep == 0, "a reveal must land on exactly 255");

} // namespace game::mehndi
