/*
 * Builds the bride between the background and the tools, then keeps her blinking with two timers
 * that start each other. The overrides turn a category's layer code into a BrideLayer and pass the
 * work to the BrideStack.
 */
#include "levels/dressup/dressup_scene.h"

#include "core/log.h"
#include "levels/dressup/dressup_tables.h"
#include "shell/ad_call_jni.h"
#include "shell/shared_state.h"

namespace game {

using namespace dressup;

DressUpScene::DressUpScene() : DressUpLevel(kLevel) {
    HairFlagcolor = DressFlagcolor = ShoesColorFlag = MuflurColorFlag = 0;
    buildBack();
    bride_ = std::make_unique<BrideStack>(*this, BrideVisit::DressUp, DesignScale);
    buildTools();
    scheduleOnce("Eye_Close", kFirstBlink, [this] { Eye_Close(); });
}

void DressUpScene::Eye_Close() {
    bride_->closeEyes();
    // Each half of the blink schedules the other, so breaking either link stops the blinking for
    // good.
    scheduleOnce("Eye_Open", kClosedFor, [this] { Eye_Open(); });
}

void DressUpScene::Eye_Open() {
    bride_->openEyes();
    scheduleOnce("Eye_Close", kOpenFor, [this] { Eye_Close(); });
}

void DressUpScene::wear(const Category& c, int variant) {
    const auto layer = static_cast<BrideLayer>(c.layer);
    bride_->wear(layer, variant);
    // The dress is drawn as two layers under one number, but its category names only Dress.
    // Without this line the over layer would keep the previous dress's picture.
    if (layer == BrideLayer::Dress) bride_->wear(BrideLayer::DressOver, variant);
    // Needed for layers that start hidden, such as the bangles and the armlet.
    bride_->layer(layer)->setVisible(true);
}

SpriteWithHue* DressUpScene::hueLayer(const Category& c) const {
    // Valid only for a category whose layer is a hue row; Necklace, for one, would trip the assert
    // in the stack.
    return bride_->hueLayer(static_cast<BrideLayer>(c.layer));
}

void DressUpScene::goNext() {
    if (sceneExists(SceneId::Boy_DressUp)) {
        AdCall_Jni::showChartboostSmallInterstitial();
        changeScene(SceneId::Boy_DressUp, kNextFade);
    } else {
        ENG_LOGI("dressup", "%s is not in the game yet", sceneName(SceneId::Boy_DressUp));
    }
}

} // namespace game
