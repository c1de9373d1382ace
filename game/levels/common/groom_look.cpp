/*
 * Builds the groom as five stacked sprites from kGroomRows, ordered by the visit, and later swaps
 * their pictures for picks and blinks.
 */
#include "levels/common/groom_look.h"

#include "levels/dressup/bride_look.h"
#include "levels/common/hue_layer.h"
#include "shell/sprite_with_hue.h"

#include <cassert>

namespace game {

GroomStack::GroomStack(eng::Node& parent, GroomVisit visit, Scale2 place, Scale2 scale) {
    const GroomStacking& how = visit == GroomVisit::DressUp ? kGroomDressUp : kGroomCouple;
    for (GroomLayer l : how.order) {
        const GroomLayerRow& row = kGroomRows[static_cast<size_t>(l)];
        assert(row.layer == l);
        const int n = row.number && visit == GroomVisit::Couple ? *row.number : 1;
        // The body and the dress are shown in either visit. For the couple, a stored 0 gives
        // picture 1 hidden for the shoes, but picture 1 visible for the dress.
        const bool shown = !row.number || l == GroomLayer::Dress ? true : visit == GroomVisit::Couple && n != 0;
        const std::string file = numbered(row.family, n < 1 ? 1 : n);
        std::unique_ptr<eng::Sprite> sprite = makeLayerSprite(file, row.hue, row.angle);
        sprite->setPosition(how.at.x * place.x, how.at.y * place.y);
        sprite->setScale(scale.x, scale.y);
        sprite->setVisible(shown);
        // Stored by layer, not by making order, so layer() works for both visits. The costume
        // layers share one z, which leaves their stacking to the order of adding.
        layers_[static_cast<size_t>(l)] = parent.addChild(std::move(sprite), row.number ? how.costumeZ : how.bodyZ);
    }
}

// The cast holds because makeLayerSprite() creates a SpriteWithHue for each row whose hue flag is
// set.
SpriteWithHue* GroomStack::hueLayer(GroomLayer l) const {
    assert(kGroomRows[static_cast<size_t>(l)].hue);
    return static_cast<SpriteWithHue*>(layer(l));
}

void GroomStack::wear(GroomLayer l, int n) {
    const GroomLayerRow& row = kGroomRows[static_cast<size_t>(l)];
    assert(row.number && n >= 1);
    layer(l)->setTexture(numbered(row.family, n));
    layer(l)->setVisible(true);
}

void GroomStack::closeEyes() { layer(GroomLayer::Body)->setTexture(kGroomClosedEyes); }

void GroomStack::openEyes() { layer(GroomLayer::Body)->setTexture(kGroomOpenEyes); }

} // namespace game
