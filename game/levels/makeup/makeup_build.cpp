// The makeup studio's set-up: everything the level ever shows is built here, once, in drawing order;
// and the blink, which shows and hides face layers and never changes their pictures.
#include "levels/makeup/makeup_scene.h"

#include "shell/effects.h"
#include "shell/shared_state.h"

#include <string>

namespace game {

using namespace makeup;

MakeUpScene::MakeUpScene() {
    for (const HueMode& m : kHueModes) *m.angle = 0;

    hueSlider = addHueSlider(*this, kSliderParked, DesignScale, kSliderZ, [this](eng::ui::Slider& s) { valueChanged(s); });

    background = addSprite("makeup_bg.png", {}, 0);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    characterBase = addSprite(numbered("spa_char_%d.png", SELECTED_CHAR), kCanvasA, 0);
    buildFace();

    IdleBob(characterBase, -kBobDrop, kBobStep);
    for (eng::Sprite* layer : faceLayers) IdleBob(layer, -kBobDrop, kBobStep);

    buildShelfAndDesk();
    attachChrome(SceneId::MakeUpScene);
    listenForTouches();
    scheduleOnce("Close_Char", kFirstBlink, [this] { Close_Char(); });
}

void MakeUpScene::buildFace() {
    for (const FaceRow& r : kFaceRows) {
        const std::string file = numbered(r.first, SELECTED_CHAR);
        eng::Sprite* s = r.hue ? static_cast<eng::Sprite*>(place(SpriteWithHue::create(file), r.at, r.z))
                               : addSprite(file, r.at, r.z);
        s->setVisible(r.shown);
        faceLayers[static_cast<int>(r.face)] = s;
    }
    for (size_t m = 0; m < kHueModes.size(); ++m)
        hueLayers[m] = {static_cast<SpriteWithHue*>(face(kHueModes[m].face)), kHueModes[m].angle};
}

void MakeUpScene::buildShelfAndDesk() {
    shelfPanel = addSprite("spasection_toolpanel.png", kShelfPanelAt, 10);
    shelfPanel->setAnchor({0.5f, 0});

    sideDesk = addSprite("dressup_side_pnl.png", {}, 9);
    sideDesk->setPosition(kSideDeskBuilt.x * DesignScale.x,
                          static_cast<float>(double(DesignScale.y) * double(kSideDeskBuilt.y)));
    deskUp = addSprite("dressup_up.png", kDeskUpBuilt, 10);
    deskUp->setOpacity(kDim);
    deskDown = addSprite("dressup_down.png", kDeskDownBuilt, 10);
    doneButton = addSprite("next.png", kDoneParked, 100);

    sideThumbs = std::make_unique<ThumbDesk>(*this, DesignScale, kSideDesk, kDeskCategories,
                                             DeskParts{sideDesk, deskUp, deskDown}, [this](int k, int i) { pick(k, i); });

    shelfNext = addSprite("next_btn.png", kShelfNextAt, 11);
    shelfPrev = addSprite("prev_btn.png", kShelfPrevAt, 11);
    shelfPrev->setOpacity(kFirstPrev);
    for (const CategoryRow& r : kCategoryRows) toolDesks[index(r.k)] = addSprite(r.desk, r.waitsAt, 10);
}

// The blink: closed for 0.3 s out of every 3.3 s. The brows drop a unit with the lids, and the eye
// shadow rises over the lids so the closed eyes keep their colour.
void MakeUpScene::Close_Char() {
    shiftBrows(-kBrowShift);
    reorderChild(face(Face::eyeShadowLayer), kShadowClosedZ);
    eyesClosed = true;
    for (const FaceRow& r : kFaceRows)
        if (r.blink != Blinks::None) face(r.face)->setVisible(r.blink == Blinks::Closed);
    scheduleOnce("Open_Char", kClosedFor, [this] { Open_Char(); });
}

void MakeUpScene::Open_Char() {
    shiftBrows(kBrowShift);
    reorderChild(face(Face::eyeShadowLayer), kShadowOpenZ);
    eyesClosed = false;
    for (const FaceRow& r : kFaceRows)
        if (r.blink != Blinks::None) face(r.face)->setVisible(r.blink == Blinks::Open);
    scheduleOnce("Close_Char", kOpenFor, [this] { Close_Char(); });
}

// The idle bob owns the brows' position and rewrites it every frame, so a shift made there would be
// lost at once; the shift is made on the anchor instead, which the bob leaves alone.
void MakeUpScene::shiftBrows(float dy) {
    eng::Sprite* brows = face(Face::eyebrowLayer);
    const float h = brows->contentSize().height * brows->scaleY();
    if (h > 0) brows->setAnchor({brows->anchor().x, brows->anchor().y - dy / h});
}

} // namespace game
