// The spa's numbers: the tool ids, the seven shelf pages and what stands on them, the four wash pages,
// the face's features and blemishes, and the steps and counts of every treatment. Design points are
// on the 768 x 1024 grid; a point marked raw is in layer units and is not scaled.
#pragma once

#include "core/geometry.h"

#include <array>

namespace game::spa {

// The tool in the hand; the values are fixed (10 is not used).
enum SpaTool : int {
    NoTool = 0,
    Soap = 1,
    ShowerP1 = 2,
    TowelP1 = 3,
    LotionP2 = 4,
    ShowerP2 = 5,
    TowelP2 = 6,
    LotionP3 = 7,
    ShowerP3 = 8,
    TowelP3 = 9,
    LotionP4 = 101,
    ShowerP4 = 102,
    TowelP4 = 103,
    Tweezers = 999,
    PimpleRemover = 100,
    Cucumber1 = 11,
    Cucumber2 = 12,
    PowderBrush = 16,
    Patch1 = 14,
    Patch2 = 15,
    Steamer = 13,
};

// Draw order: the face at 0, the eyes at 5, lids, lips and brows at 8, the dirt, blemishes and drops
// at 9, the shelf at 10; a rubbed mask drops to 3, under the features; markers lie under the backdrop.
inline constexpr int kFaceZ = 0, kEyesZ = 5, kFeatureZ = 8, kSkinTopZ = 9, kShelfZ = 10, kMarkerZ = -1;
inline constexpr int kRubbedMaskZ = 3, kMaskZ = 100, kWatchZ = 20, kWatchPinZ = 22, kSmokeZ = 50;
inline constexpr int kStarsZ = 100, kSteamStarsZ = 600, kMagnifierZ = 600, kCompleteZ = 100, kArrowZ = 1000;
inline constexpr int kCarriedZ = 500, kWaterZ = 450;

inline constexpr int kPages = 7;
inline constexpr int kWashPages = 4;
inline constexpr int kHairs = 8;
inline constexpr int kPimples = 6;
inline constexpr int kDrops = 12;
inline constexpr int kWettedDrops = 10; // the shower wets drops 0..9; 10 and 11 stay dry

// A wash page: its mask on the face, the tool that rubs it on, its shower and its towel.
struct WashPage {
    const char* mask;
    eng::Vec2 maskAt;
    SpaTool rub, shower, towel;
    const char* jar;     // nullptr on the soap's page
    const char* applier;
    float applierTurn;
    float towelFallsTo; // design y
};
inline constexpr std::array<WashPage, kWashPages> kWash{{
    {"spasection_soap_mask.png", {380, 597}, Soap, ShowerP1, TowelP1, nullptr, nullptr, 0, -1000},
    {"spasection_lotion_mask.png", {381, 594}, LotionP2, ShowerP2, TowelP2, "spasection_lotion.png",
     "spasection_lotion_aaply.png", 10, -600},
    {"spasection_lostion-2_mask.png", {381, 594}, LotionP3, ShowerP3, TowelP3, "spasection_lotion-2.png",
     "spasection_lotion-2_applier.png", 10, -600},
    {"spasection_lotion-3_mask.png", {381, 594}, LotionP4, ShowerP4, TowelP4, "spasection_lotion_3.png",
     "spasection_lotion-3_applier.png", 13, -600},
}};

// Shelf spots.
inline constexpr eng::Vec2 kSoapTrayAt{120, 60}, kSoapAt{120, 100}, kShowerAt{384, 80}, kTowelAt{638, 80};
inline constexpr eng::Vec2 kJarAt{130, 90}, kApplierAt{200, 90}, kApplierRest{200, 110};
inline constexpr eng::Vec2 kTweezersAt{220, 80}, kRemoverAt{570, 100};
inline constexpr eng::Vec2 kCukeTrayAt{230, 80}, kPowderDeskAt{560, 130}, kBrushAt{600, 100};
inline constexpr std::array<eng::Vec2, 2> kCucumberAt{{{180, 90}, {280, 90}}};
inline constexpr eng::Vec2 kPatchTrayAt{200, 85}, kSteamerAt{565, 130};
inline constexpr std::array<eng::Vec2, 2> kPatchAt{{{150, 95}, {250, 95}}};
inline constexpr eng::Vec2 kToolPanelAt{384, 95};
// Where the tools of pages 2 to 7 wait at set-up (x), and where a page's items slide when it leaves.
inline constexpr float kWaitingX = 1524, kWaitingXPages4And5 = 1536, kLeftX = -500;
inline constexpr float kMaskLeftX = -1376, kMaskRightX = 2376;
inline constexpr float kSlideSeconds = 1.5f;

inline constexpr eng::Vec2 kNextArrowAt{714, 235}, kPrevArrowAt{55, 235};
inline constexpr unsigned char kPrevStartOpacity = 50, kPrevBackOpacity = 100, kNextLastOpacity = 100;

// The face, all on the close-up canvas placed at (384, 500).
inline constexpr eng::Vec2 kFaceAt{384, 500}, kEyesBackAt{388, 623}, kHeadTowelAt{381, 767};
inline constexpr eng::Vec2 kDirt1At{382, 595}, kDirt2At{383, 594};
inline constexpr unsigned char kDirtOpacity = 200;

struct Hair {
    const char* picture;
    double x, y;
};
inline constexpr std::array<Hair, kHairs> kHairsAt{{
    {"cut_1.png", 258.705383, 687.711426},
    {"cut_2.png", 287.158661, 683.718018},
    {"cut_1.png", 315.112732, 688.709717},
    {"cut_2.png", 331.585693, 673.235168},
    {"cut_3.png", 520.774902, 686.213867},
    {"cut_4.png", 496.814331, 683.718018},
    {"cut_3.png", 467.36264, 690.207275},
    {"cut_4.png", 449.891327, 675.231873},
}};
inline constexpr eng::Vec2 kPluckedTo{200, -500}; // raw
inline constexpr float kPluckFall = 1.5f, kPluckTurnSeconds = 1.0f, kPluckTurnTo = 500;

inline constexpr std::array<eng::Vec2, kPimples> kPimpleAt{{{364, 729}, {384, 630}, {442, 533}, {470, 470}, {324, 452}, {265, 535}}};
inline constexpr float kMarkLeftOfPimple = 10;
// Where the pressing hand stands for pimple k.
inline constexpr std::array<eng::Vec2, kPimples> kHandPointAt{{{296, 745}, {316, 646}, {372, 551}, {399, 489}, {252, 471}, {192, 554}}};
inline constexpr std::array<eng::Vec2, kDrops> kDropAt{{{272, 705}, {328, 739}, {462, 728}, {390, 683}, {378, 579}, {416, 555},
                                                       {511, 543}, {477, 483}, {404, 420}, {284, 474}, {332, 500}, {300, 543}}};

// The eyes: the slices and patches laid on them, the dark circles, and the invisible drop targets.
inline constexpr std::array<std::array<double, 2>, 2> kCucumberOnEyeAt{{{300.1521, 607.84259}, {477.845398, 605.845886}}};
inline constexpr std::array<std::array<double, 2>, 2> kDarkCircleAt{{{292.649628, 591.36969}, {481.838867, 592.367981}}};
inline constexpr std::array<std::array<double, 2>, 2> kPatchOnEyeAt{{{293.148804, 583.881958}, {482.338043, 583.881958}}};
inline constexpr std::array<eng::Vec2, 2> kCucumberTargetAt{{{290, 610}, {479, 610}}};
inline constexpr std::array<eng::Vec2, 2> kPatchTargetAt{{{290, 571}, {482, 571}}};
// Used slices and patches wait here after their watch (x design, y design less a raw 1000).
inline constexpr std::array<eng::Vec2, 2> kUsedAt{{{215, 100}, {245, 80}}};
inline constexpr float kUsedDrop = 1000;
inline constexpr float kFallTo = -600, kFallSeconds = 1.0f;

// The treatment watch: the hub lies 1 right of and 5 below the dial's centre.
inline constexpr std::array<double, 2> kWatchFaceAt{645.569946, 753.603149};
inline constexpr std::array<double, 2> kWatchHubAt{646.568359, 748.611389};
inline constexpr float kWatchSeconds = 5.0f;

inline constexpr std::array<double, 2> kSmokeAt{562.681274, 250};
inline constexpr eng::Vec2 kStarsAt{384, 550};

// Parking spots.
inline constexpr eng::Vec2 kInHandPark{5000, 5000}, kSoapPark{50000, 50000}, kPowderProbePark{50000, 5000};
inline constexpr eng::Vec2 kRawPark{2000, 2000}, kProbeRawPark{10000, 10000}, kLaidRaw{10000, 10000};
inline constexpr eng::Vec2 kPimpleGone{2000, 2000};

// The treatments' steps.
inline constexpr int kRubStep = 3;    // a mask's opacity per rubbing move (85 moves to full)
inline constexpr int kShowerStep = 3; // a mask emptied, a drop wetted, per shower move
inline constexpr int kDropFullFrom = 244; // a wetter drop than this fills at once
inline constexpr int kDirtStep = 4;   // dirt 1 per shower move once every mask is done (50 moves)
inline constexpr int kTowelStep = 3;  // a drop per towel move
inline constexpr int kPowderStep = 3; // a mark per brush move (85 moves)

// The squeeze, from the frame after the hit.
inline constexpr float kSqueezePress = 1.0f, kSqueezeEnd = 3.0f, kPimpleFrame = 0.3f, kSnapFrame = 0.1f;
inline constexpr float kSteamSeconds = 3.0f;
inline constexpr float kBlinkFirst = 0.5f, kBlinkClosed = 0.3f, kBlinkOpen = 3.0f;

// The completion screen flies in from above.
inline constexpr eng::Vec2 kFrameParked{384, 2036}, kButtonParked{384, 1934};
inline constexpr eng::Vec2 kFrameShown{384, 512}, kButtonShown{384, 410};
inline constexpr float kFinalDelay = 1.0f, kFlySeconds = 1.0f, kLeaveFade = 0.5f;
inline constexpr int kUnlocksLevel = 4;

} // namespace game::spa
