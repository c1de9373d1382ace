// Level 8: the groom dress-up. The groom stands in dress 1 with the colours the player left him
// last; the player opens a category on the tool column at the left (turban, dress and necklace on
// its first page, shoes on its second), picks from the thumbnail desk that comes in at the right,
// recolours turban, dress and shoes with the upright hue slider, and decides when he is ready with
// the tick. The tick brings the camera, the background button (four rooms) and the next button to the
// ring exchange, and opens level 9 for the chosen bride.
//
// The bride dress-up's scene with the groom's row (groom_tables.h); the blink swaps his body's picture.
#pragma once

#include "levels/common/dressup_level.h"
#include "levels/common/groom_look.h"

#include <memory>

namespace game {

class Boy_DressUp : public DressUpLevel {
public:
    static constexpr const char* kName = "Boy_DressUp";
    Boy_DressUp();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<Boy_DressUp>(); }

    const GroomStack& groom() const { return *groom_; }

private:
    void wear(const dressup::Category& c, int variant) override;
    SpriteWithHue* hueLayer(const dressup::Category& c) const override;
    void goNext() override;

    std::unique_ptr<GroomStack> groom_;
};

} // namespace game
