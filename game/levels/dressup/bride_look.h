// The full-body bride as the shared look draws her: a stack of 21 picture layers, each a numbered
// picture of its family with the number taken from the shared bride look, and for the recolourable
// ones a shared hue angle. The table below is the stack in the order it is made, which is also the
// drawing order inside each z. Numbers and angles are read once, when the stack is built.
//
// Zero rule: a layer whose number is 0 is made from its family's picture 1 and kept hidden, so no
// picture numbered 0 is ever asked for; a later pick only swaps the picture and shows it.
// The dress-up starts the dress, bangles and armlet from their first pictures whatever the shared
// numbers hold (bangles and armlet hidden); the couple of the ring exchange wears those numbers.
#pragma once

#include "shell/screen.h"
#include "shell/shared_state.h"

#include <array>
#include <string>

namespace game {

class SpriteWithHue;

enum class BrideLayer {
    Body, Blush, EyeShadow, EyeWhite, Eye, Liner, Eyelash, ClosedEyelash, Eyebrow, ClosedEyes, Lips,
    Bindi, Dress, DressOver, Bangles, Necklace, NoseRing, Armlet, Hair, Earrings, Tikka,
};
inline constexpr int kBrideLayers = 21;

enum class LayerStart { Shown, Hidden, ZeroRule };
enum class BrideVisit { DressUp, Couple };

struct BrideLayerRow {
    BrideLayer layer;
    const char* family;  // one %d for the number; a plain name when number is null
    int* number;         // the shared number that picks the picture
    eng::Vec2 at;        // design point of the canvas centre
    int z;
    bool hue;            // a hue sprite
    float* angle;        // the shared angle it is turned by (null: drawn as it is)
    LayerStart start;
    bool firstInDressUp; // the dress-up shows picture 1 and starts it as dressUpStart says
    LayerStart dressUpStart;
};

// Whole-canvas layers are centred on the figure; the five eye-region layers on their own canvas,
// one unit left of the centre line. The bindi's, hair's, dress's and bangles' angles are set to 0
// by the dress-up before it builds the stack, so applying them there leaves the pictures as drawn.
inline constexpr eng::Vec2 kFigureAt{384, 512}, kEyesAt{383, 854};
inline constexpr std::array<BrideLayerRow, kBrideLayers> kBrideStack{{
    {BrideLayer::Body, "dressup_character_%d.png", &SELECTED_CHAR, kFigureAt, 1, false, nullptr, LayerStart::Shown},
    {BrideLayer::Blush, "dressup_blush_%d.png", &BRIDGE_BLUZER, kFigureAt, 1, true, &DrawmaskGlagColor,
     LayerStart::ZeroRule},
    {BrideLayer::EyeShadow, "dressup_eye_shadow_%d.png", &BRIDGE_EYESHADOW, kEyesAt, 1, true, &TiaraFlagColor,
     LayerStart::ZeroRule},
    {BrideLayer::EyeWhite, "DU_white_eyes.png", nullptr, kFigureAt, 2, false, nullptr, LayerStart::Shown},
    {BrideLayer::Eye, "dressup_eye_%d.png", &BRIDGE_EYES, kEyesAt, 2, true, &hatFlagColor, LayerStart::Shown},
    {BrideLayer::Liner, "DU_liner.png", nullptr, kEyesAt, 2, false, nullptr, LayerStart::Shown},
    {BrideLayer::Eyelash, "dressup_eyelash_%d.png", &BRIDGE_EYELASH, kEyesAt, 2, false, nullptr, LayerStart::Shown},
    {BrideLayer::ClosedEyelash, "dressup_close_eyelash_%d.png", &BRIDGE_EYELASH, kEyesAt, 2, false, nullptr,
     LayerStart::Hidden},
    {BrideLayer::Eyebrow, "dressup_eyebrow_%d.png", &BRIDGE_EYEBROW, kFigureAt, 2, false, nullptr, LayerStart::Shown},
    {BrideLayer::ClosedEyes, "dressup_close_%d.png", &SELECTED_CHAR, kFigureAt, 2, false, nullptr, LayerStart::Hidden},
    {BrideLayer::Lips, "dressup_lips_%d.png", &BRIDGE_LIPS, kFigureAt, 2, true, &bracelateColorFlag, LayerStart::Shown},
    {BrideLayer::Bindi, "dressup_bindi_%d.png", &BRIDGE_BINDI, kFigureAt, 4, true, &ShoesColorFlag,
     LayerStart::ZeroRule},
    {BrideLayer::Dress, "dressup_dress_%d.png", &BRIDGE_ODHANI, kFigureAt, 4, true, &DressFlagcolor,
     LayerStart::Shown, true, LayerStart::Shown},
    {BrideLayer::DressOver, "dressup_dressup_%d.png", &BRIDGE_ODHANI, kFigureAt, 4, false, nullptr,
     LayerStart::Shown, true, LayerStart::Shown},
    {BrideLayer::Bangles, "dressup_bottom_%d.png", &BRIDGE_BANGLE, kFigureAt, 4, true, &MuflurColorFlag,
     LayerStart::ZeroRule, true, LayerStart::Hidden},
    {BrideLayer::Necklace, "dressup_necklace_%d.png", &BRIDGE_NECKLACE, kFigureAt, 4, false, nullptr,
     LayerStart::Shown},
    {BrideLayer::NoseRing, "dressup_nathdi_%d.png", &BRIDGE_NATHADI, kFigureAt, 4, true, nullptr,
     LayerStart::ZeroRule},
    {BrideLayer::Armlet, "dressup_accessories_%d.png", &BRIDGE_BAJU, kFigureAt, 4, false, nullptr,
     LayerStart::ZeroRule, true, LayerStart::Hidden},
    {BrideLayer::Hair, "dressup_hair_%d.png", &BRIDGE_HAIR, kFigureAt, 4, true, &HairFlagcolor, LayerStart::Shown},
    {BrideLayer::Earrings, "dressup_erring_%d.png", &BRIDGE_EARINGS, kFigureAt, 6, false, nullptr, LayerStart::Shown},
    {BrideLayer::Tikka, "dressup_tikka_%d.png", &BRIDGE_TIKO, kFigureAt, 7, true, nullptr, LayerStart::ZeroRule},
}};

// The picture of a family with a number ("dressup_lips_%d.png", 3: "dressup_lips_3.png").
std::string numbered(const char* family, int n);

class BrideStack {
public:
    // Builds the 21 layers on parent: each at its design point placed by scale, scaled by it.
    BrideStack(eng::Node& parent, BrideVisit visit, Scale2 scale);

    eng::Sprite* layer(BrideLayer l) const { return layers_[static_cast<size_t>(l)]; }
    // The layer of a hue row (asserted).
    SpriteWithHue* hueLayer(BrideLayer l) const;
    // The layer takes its family's picture n.
    void wear(BrideLayer l, int n);
    // The blink: closed lids and lashes over the open eyes, the eye shadow drawn over the lids
    // (it moves to the eyes' z and draws after them); open puts everything back. The eye shadow's
    // visibility is never touched, so a look without one stays without.
    void closeEyes();
    void openEyes();

private:
    std::array<eng::Sprite*, kBrideLayers> layers_{};
};

} // namespace game
