// Level 7: the bride dress-up. The bride stands as the makeup level left her (the shared look); the
// player opens a category on the tool column at the left (three icons a page, three pages), picks from
// the thumbnail desk that comes in at the right (three a page), recolours hair, dress, bangles and
// bindi with the upright hue slider, and decides when she is ready with the tick. The tick brings the
// camera (a photo of the scene without its controls), the background button (five rooms) and the
// next button to the groom, and opens level 8 for the chosen bride.
//
// The dress-up scene with the bride's row (dressup_tables.h): each category speaks when it opens, the
// column's arrows count pages, the tick speaks, and she blinks by closing her eyes.
#pragma once

#include "levels/common/dressup_level.h"
#include "levels/dressup/bride_look.h"

#include <memory>

namespace game {

class DressUpScene : public DressUpLevel {
public:
    static constexpr const char* kName = "DressUpScene";
    DressUpScene();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<DressUpScene>(); }

    const BrideStack& bride() const { return *bride_; }

private:
    void wear(const dressup::Category& c, int variant) override;
    SpriteWithHue* hueLayer(const dressup::Category& c) const override;
    void goNext() override;

    void Eye_Close();
    void Eye_Open();

    std::unique_ptr<BrideStack> bride_;
};

} // namespace game
