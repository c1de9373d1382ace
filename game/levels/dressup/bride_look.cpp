/*
 * Builds the layers from kBrideStack once and then changes them in place: wear() swaps a picture,
 * and the blink pair switches visibility and the eye shadow's z. Each later lookup uses the
 * BrideLayer value as an index into both the table and layers_.
 */
#include "levels/dressup/bride_look.h"

#include "levels/common/hue_layer.h"
#include "shell/sprite_with_hue.h"

#include <cassert>
#include <cstdio>

namespace game {

std::string numbered(const char* family, int n) {
    char name[96];
    std::snprintf(name, sizeof name, family, n);
    return name;
}

BrideStack::BrideStack(eng::Node& parent, BrideVisit visit, Scale2 s) {
    for (size_t i = 0; i < kBrideStack.size(); ++i) {
        const BrideLayerRow& row = kBrideStack[i];
        // A row out of the enum's order would make those lookups return another layer's sprite.
        assert(static_cast<size_t>(row.layer) == i);
        const bool first = visit == BrideVisit::DressUp && row.firstInDressUp;
        const LayerStart start = first ? row.dressUpStart : row.start;
        // Bangles in a DressUp visit take n = 1 and are hidden by dressUpStart. In a Couple visit
        // with BRIDGE_BANGLE at 0 they take n = 0, and the zero rule hides them.
        int n = !row.number ? 0 : first ? 1 : *row.number;
        // Must be decided before n is raised to 1 below, or the zero rule would never find a 0.
        const bool hidden = start == LayerStart::Hidden || (start == LayerStart::ZeroRule && n == 0);
        if (row.number && n < 1) n = 1; // a shown layer never asks for picture 0 either
        const std::string file = row.number ? numbered(row.family, n) : row.family;
        std::unique_ptr<eng::Sprite> sprite = makeLayerSprite(file, row.hue, row.angle);
        sprite->setPosition(row.at.x * s.x, row.at.y * s.y);
        sprite->setScale(s.x, s.y);
        sprite->setVisible(!hidden);
        layers_[i] = parent.addChild(std::move(sprite), row.z);
    }
}

SpriteWithHue* BrideStack::hueLayer(BrideLayer l) const {
    assert(kBrideStack[static_cast<size_t>(l)].hue);
    return static_cast<SpriteWithHue*>(layer(l));
}

// Changes the picture only: a hidden layer stays hidden until the caller shows it, and the shared
// number is not written.
void BrideStack::wear(BrideLayer l, int n) {
    const BrideLayerRow& row = kBrideStack[static_cast<size_t>(l)];
    assert(row.number && n >= 1);
    layer(l)->setTexture(numbered(row.family, n));
}

void BrideStack::closeEyes() {
    eng::Sprite* shadow = layer(BrideLayer::EyeShadow);
    shadow->parent()->reorderChild(shadow, kBrideStack[static_cast<size_t>(BrideLayer::Eye)].z);
    layer(BrideLayer::Eyelash)->setVisible(false);
    layer(BrideLayer::ClosedEyelash)->setVisible(true);
    layer(BrideLayer::ClosedEyes)->setVisible(true);
}

void BrideStack::openEyes() {
    eng::Sprite* shadow = layer(BrideLayer::EyeShadow);
    // Back from z 2 to its own z 1, beneath the white of the eyes.
    shadow->parent()->reorderChild(shadow, kBrideStack[static_cast<size_t>(BrideLayer::EyeShadow)].z);
    layer(BrideLayer::Eyelash)->setVisible(true);
    layer(BrideLayer::ClosedEyelash)->setVisible(false);
    layer(BrideLayer::ClosedEyes)->setVisible(false);
}

} // namespace game
