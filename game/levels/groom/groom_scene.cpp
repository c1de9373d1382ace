/*
 * Fits the groom into the shared dress-up level: the constructor builds the scene around one
 * GroomStack, and the overrides route picks and hue lookups to its layers.
 */
#include "levels/groom/groom_scene.h"

#include "levels/groom/groom_tables.h"
#include "shell/ad_call_jni.h"
#include "shell/effects.h"

namespace game {

using namespace dressup;

Boy_DressUp::Boy_DressUp() : DressUpLevel(groom::kLevel) {
    buildBack();
    groom_ = std::make_unique<GroomStack>(*this, GroomVisit::DressUp, DesignScale, DesignScale);
    buildTools();
    // Must follow the creation of groom_, which is dereferenced here for the body layer.
    BlinkLoop(this, "Close_Char",
              {groom_->layer(GroomLayer::Body), kGroomOpenEyes, kGroomClosedEyes, kFirstBlink, kClosedFor, kOpenFor});
}

// The cast reverses the table's int(GroomLayer), so category 1 reaches Safa.
void Boy_DressUp::wear(const Category& c, int variant) { groom_->wear(static_cast<GroomLayer>(c.layer), variant); }

SpriteWithHue* Boy_DressUp::hueLayer(const Category& c) const {
    return groom_->hueLayer(static_cast<GroomLayer>(c.layer));
}

void Boy_DressUp::goNext() {
    AdCall_Jni::showFullScreenAd();
    changeScene(SceneId::Ring_Wear, kNextFade);
}

} // namespace game
