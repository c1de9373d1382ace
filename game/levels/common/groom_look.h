// The full-body groom as the shared groom look draws him: his body and four costume layers, each a
// numbered picture of its family (variants 1..12), three of them tinted by a shared hue angle. All
// five share one canvas, so they register wherever the stack stands.
//
// The groom dress-up always starts from the look at launch (dress 1 shown; turban, necklace and shoes
// made from their first pictures and hidden) but with the stored angles; the couple of the ring
// exchange wears the stored numbers, a 0 keeping its layer hidden, so no picture numbered 0 is ever
// asked for. The two visits stack the layers differently (the couple's shoes are drawn last).
#pragma once

#include "shell/screen.h"
#include "shell/shared_state.h"

#include <array>

namespace game {

class SpriteWithHue;

enum class GroomLayer { Body, Shoes, Dress, Necklace, Safa };
inline constexpr int kGroomLayers = 5;
enum class GroomVisit { DressUp, Couple };

struct GroomLayerRow {
    GroomLayer layer;
    const char* family; // one %d
    int* number;        // the shared pick (null: the body, always picture 1)
    float* angle;       // the shared hue angle (null: drawn as it is)
    bool hue;           // a hue sprite
};

inline constexpr std::array<GroomLayerRow, kGroomLayers> kGroomRows{{
    {GroomLayer::Body, "man_character_%d.png", nullptr, nullptr, false},
    {GroomLayer::Shoes, "boy_shoes_%d.png", &BOY_BRIDGE_SHOES, &B_Shoes_Flag, true},
    {GroomLayer::Dress, "boy_dress_%d.png", &BOY_BRIDGE_DRESS, &B_Dress_Flag, true},
    {GroomLayer::Necklace, "boy_necklace_%d.png", &BOY_BRIDGE_NECKLACE, nullptr, true},
    {GroomLayer::Safa, "boy_safa_%d.png", &BOY_BRIDGE_SAFO, &B_Safa_Flag, true},
}};

// How a visit stacks him: the order of making, the z of the body and of the costume.
struct GroomStacking {
    std::array<GroomLayer, kGroomLayers> order;
    int bodyZ, costumeZ;
    eng::Vec2 at; // design point of the canvas centre
};
inline constexpr GroomStacking kGroomDressUp{
    {GroomLayer::Body, GroomLayer::Shoes, GroomLayer::Dress, GroomLayer::Necklace, GroomLayer::Safa}, 1, 4, {384, 512}};
inline constexpr GroomStacking kGroomCouple{
    {GroomLayer::Body, GroomLayer::Dress, GroomLayer::Necklace, GroomLayer::Safa, GroomLayer::Shoes}, 0, 9, {384, 470}};

inline constexpr const char* kGroomOpenEyes = "man_character_1.png";
inline constexpr const char* kGroomClosedEyes = "man_character_2.png";

class GroomStack {
public:
    // Builds the five layers on parent, each at the visit's design point placed by `place` and
    // scaled by `scale` (the couple's layers carry no scale of their own: {1, 1}).
    GroomStack(eng::Node& parent, GroomVisit visit, Scale2 place, Scale2 scale);

    eng::Sprite* layer(GroomLayer l) const { return layers_[static_cast<size_t>(l)]; }
    SpriteWithHue* hueLayer(GroomLayer l) const; // asserted to be a hue row
    // The costume layer takes its family's picture n and is shown.
    void wear(GroomLayer l, int n);
    // The blink swaps the body's picture; the costume stays as it is.
    void closeEyes();
    void openEyes();

private:
    std::array<eng::Sprite*, kGroomLayers> layers_{};
};

} // namespace game
