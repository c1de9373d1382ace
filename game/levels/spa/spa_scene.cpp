// The spa's set-up, its shelf and paging, the blink, and the touch handlers that pick up, carry and
// put back its tools. The treatments themselves are in spa_treatments.cpp.
#include "levels/spa/spa_scene.h"

#include "action/actions.h"
#include "audio/audio.h"
#include "core/engine.h"
#include "core/log.h"
#include "shell/effects.h"
#include "shell/shared_state.h"
#include "shell/sounds.h"

#include <string>

namespace game {

using namespace eng::act;
using namespace spa;

namespace {
// Pages count from 1 while kWash, the masks and the loops count from 0, so a wash page p uses
// entry p - 1. Callers test this first to keep that subtraction inside the arrays.
bool isWash(int page) { return page >= 1 && page <= kWashPages; }
} // namespace

// Takes a design point held in doubles, multiplies it by DesignScale in double and narrows to
// float once at the end. The sprite is created at the default point and then moved, so addSprite's
// own placing has no effect on the result.
eng::Sprite* SpaScene::addAt(const std::string& file, std::array<double, 2> at, int z) {
    eng::Sprite* s = addSprite(file, {}, z);
    s->setPosition(static_cast<float>(double(DesignScale.x) * at[0]), static_cast<float>(double(DesignScale.y) * at[1]));
    return s;
}

// The build order matters. buildTools copies sprite pointers out of n_ into its rows, so the shelf
// and marker sprites must exist before it runs; a pointer filled in later would not reach a row.
// The blink is scheduled last and needs the eyes, eyebrows and hairs from buildFace.
SpaScene::SpaScene() {
    buildFace();
    buildShelf();
    buildMarkersWatchAndBlemishes();
    buildCompletion();
    buildTools();
    attachChrome(SceneId::SpaScene);
    listenForTouches();
    scheduleOnce("Close_Char", kBlinkFirst, [this] { Close_Char(); });
}

void SpaScene::buildFace() {
    const std::string bride = std::to_string(SELECTED_CHAR);
    spaBackground = addSprite("spasection_bg.png", {384, 512}, kFaceZ);
    addSprite("eye_white.png", kFaceAt, kFaceZ);
    n_.brideFace = addSprite("spa_char_" + bride + ".png", kFaceAt, kFaceZ);
    addSprite("spa_eyes_back.png", kEyesBackAt, kFeatureZ);
    // The closed-eye picture stays in the scene and is only shown or hidden, so a blink creates
    // and removes no nodes.
    n_.closedEyes = addSprite("spa_close_" + bride + ".png", kFaceAt, kFeatureZ);
    n_.closedEyes->setVisible(false);
    addSprite("spa_lips.png", kFaceAt, kFeatureZ);
    addSprite("spasection_head towel.png", kHeadTowelAt, kSkinTopZ);
    n_.openEyes = addSprite("spa_eyes.png", kFaceAt, kEyesZ);
    n_.dirtyFace1 = addSprite("spasection_dirty-face.png", kDirt1At, kSkinTopZ);
    n_.dirtyFace1->setOpacity(kDirtOpacity);
    n_.dirtyFace2 = addSprite("Spa_dirty_face_2.png", kDirt2At, kSkinTopZ);
    n_.dirtyFace2->setOpacity(kDirtOpacity);
    n_.eyebrows = addSprite("spa_eyebrow.png", kFaceAt, kFeatureZ);
    for (int i = 0; i < kHairs; ++i) n_.strayHairs[i] = addAt(kHairsAt[i].picture, {kHairsAt[i].x, kHairsAt[i].y}, kShelfZ);
    // Masks start fully transparent and already in place. changePage returns a mask to opacity 0
    // whenever its page is left or entered.
    for (int w = 0; w < kWashPages; ++w) {
        n_.masks[w] = addSprite(kWash[w].mask, kWash[w].maskAt, kMaskZ);
        n_.masks[w]->setOpacity(0);
    }
}

// Only what goes through item() is entered in shelf_ and slides with its page. The panel, the
// arrows and the in-hand pictures are added directly, so a page change leaves them where they are.
void SpaScene::buildShelf() {
    // spot is where the item rests when its page is shown; start is where it is created. Page 1
    // items use the same point for both. Later pages wait at kWaitingX at a height of their own,
    // and the first slide in takes them to the height of their spot as well.
    auto item = [this](const std::string& file, int page, eng::Vec2 spot, eng::Vec2 start) {
        eng::Sprite* s = addSprite(file, start, kShelfZ);
        shelf_.push_back({s, page, spot});
        return s;
    };
    // kRawPark is passed without DesignPos, unlike the completion particles' parking point. The
    // shower rows in buildTools return the water to the same raw point with PlaceRaw, so the two
    // must stay in step.
    auto water = [this] { return CelebrationBurst(this, "water_Shower.plist", kRawPark, kShelfZ, DesignScale.x); };
    toolPanel = addSprite("spasection_toolpanel.png", kToolPanelAt, kShelfZ);
    item("soap_trey.png", 1, kSoapTrayAt, kSoapTrayAt);
    n_.soapOnShelf = item("soap_down.png", 1, kSoapAt, kSoapAt);
    n_.soapInHand = addSprite("soap_up.png", kInHandPark, kShelfZ);
    n_.showerParticles[0] = water();
    n_.showerOnShelf[0] = item("spasection_shower.png", 1, kShowerAt, kShowerAt);
    n_.showerInHand = addSprite("spasection_shower_back.png", kInHandPark, kShelfZ);
    n_.showerInHand->setVisible(false);
    n_.towelOnShelf[0] = item("spasection_towel.png", 1, kTowelAt, kTowelAt);
    n_.towelInHand[0] = addSprite("spasection_towel-1.png", kRawPark, kShelfZ);
    n_.nextArrow = addSprite("next_btn.png", kNextArrowAt, kArrowZ);
    n_.prevArrow = addSprite("prev_btn.png", kPrevArrowAt, kArrowZ);
    n_.prevArrow->setOpacity(kPrevStartOpacity);
    // Starts at 1 because the first wash page has soap instead of a jar and applier and is built
    // above. Index 1 is page 2. Each page gets its own water particles and towel, but there is one
    // showerInHand for them all.
    for (int w = 1; w < kWashPages; ++w) {
        const int page = w + 1;
        n_.lotionJars[w] = item(kWash[w].jar, page, kJarAt, {kWaitingX, 100});
        n_.lotionAppliers[w] = item(kWash[w].applier, page, kApplierAt, {kWaitingX, 120});
        n_.lotionAppliers[w]->setRotation(kWash[w].applierTurn);
        n_.showerParticles[w] = water();
        n_.showerOnShelf[w] = item("spasection_shower.png", page, kShowerAt, {kWaitingX, 90});
        n_.towelOnShelf[w] = item("spasection_towel.png", page, kTowelAt, {kWaitingX, 80});
        n_.towelInHand[w] = addSprite("spasection_towel-1.png", kRawPark, kShelfZ);
    }
    n_.tweezersSprite = item("spasection_twizzer_open.png", 5, kTweezersAt, {kWaitingX, 100});
    n_.removerSprite = item("pimple_remover_on_desk.png", 5, kRemoverAt, {kWaitingX, 80});
    n_.pimpleHand = addSprite("pimple_hand_02.png", kInHandPark, kShelfZ);
    item("cuke_tray.png", 6, kCukeTrayAt, {kWaitingX, 80});
    n_.cucumbers[0] = item("spa_cuke.png", 6, kCucumberAt[0], {kWaitingX, 90});
    n_.cucumbers[1] = item("spa_cuke2.png", 6, kCucumberAt[1], {kWaitingX, 90});
    n_.steamerSprite = item("steamer.png", 7, kSteamerAt, {kWaitingX, 115});
    n_.steamSmoke = CelebrationBurst(this, "Smoke.plist", {}, kSmokeZ);
    n_.steamSmoke->setPosition(static_cast<float>(double(DesignScale.x) * kSmokeAt[0]),
                               static_cast<float>(double(DesignScale.y) * kSmokeAt[1]));
    n_.steamSmoke->setVisible(false);
    n_.cucumbersOnEyes[0] = addAt("cukeTake.png", kCucumberOnEyeAt[0], kShelfZ);
    n_.cucumbersOnEyes[1] = addAt("cukeTake2.png", kCucumberOnEyeAt[1], kShelfZ);
    n_.darkCircles[0] = addAt("Spa_darkspot_1.png", kDarkCircleAt[0], kFaceZ);
    n_.darkCircles[1] = addAt("Spa_darkspot_2.png", kDarkCircleAt[1], kFaceZ);
    n_.patchesOnEyes[0] = addAt("Spa_eye_pouch_1.png", kPatchOnEyeAt[0], kShelfZ);
    n_.patchesOnEyes[1] = addAt("Spa_eye_pouch_2.png", kPatchOnEyeAt[1], kShelfZ);
    // The pictures on the eyes are separate sprites from the slices and patches on the shelf, and
    // stay hidden until a treatment shows them.
    for (int i = 0; i < 2; ++i) {
        n_.cucumbersOnEyes[i]->setVisible(false);
        n_.patchesOnEyes[i]->setVisible(false);
    }
    item("Spa_darkspot_tray.png", 7, kPatchTrayAt, {kWaitingX, 85});
    n_.patches[0] = item("Spa_darkspot_desk_1.png", 7, kPatchAt[0], {kWaitingX, 95});
    n_.patches[1] = item("Spa_darkspot_desk_2.png", 7, kPatchAt[1], {kWaitingX, 95});
    n_.powderDesk = item("Spa_powder_desk.png", 6, kPowderDeskAt, {kWaitingX, 130});
    n_.brushSprite = item("Spa_powder_brush.png", 6, kBrushAt, {kWaitingX, 100});
    n_.brushSprite->setRotation(350);
}

// The probes are small sprites that travel with a tool at an offset and mark its working point;
// the targets are the fixed spots on the face. Probes for the remover and tweezers are parked by a
// direct setPosition, so that point is not scaled by DesignScale.
void SpaScene::buildMarkersWatchAndBlemishes() {
    n_.powderProbe = addSprite("dott_sprite.png", kPowderProbePark, kMarkerZ);
    n_.removerProbe = addSprite("pimple_dott.png", {}, kMarkerZ);
    n_.removerProbe->setPosition(kProbeRawPark);
    n_.tweezersProbe = addSprite("pimple_dott.png", {}, kMarkerZ);
    n_.tweezersProbe->setPosition(kProbeRawPark);
    // The opacity of these targets, and of the patch targets below, also serves as state:
    // buildTools lets a slice or patch be taken only while its target's opacity is exactly 255.
    // Fading a target for looks would therefore lock its item.
    for (int i = 0; i < 2; ++i) n_.cucumberTargets[i] = addSprite("pimple_dott_2.png", kCucumberTargetAt[i], kMarkerZ);
    for (int i = 0; i < 2; ++i) n_.patchTargets[i] = addSprite("pimple_dott.png", kPatchTargetAt[i], kMarkerZ);

    n_.watchFace = addAt("Spa_watch_main.png", kWatchFaceAt, kWatchZ);
    n_.watchHand = addAt("Spa_watch_second.png", kWatchHubAt, kWatchZ);
    // The anchor is the middle of the bottom edge, so the hand sits with its lower end on the hub
    // and any rotation turns it about that end.
    n_.watchHand->setAnchor({0.5f, 0});
    n_.watchPin = addAt("Spa_watch_center.png", kWatchHubAt, kWatchPinZ);
    for (auto* w : {n_.watchFace, n_.watchHand, n_.watchPin}) w->setVisible(false);

    for (int k = 0; k < kPimples; ++k) n_.pimples[k] = addSprite("pimple_01.png", kPimpleAt[k], kSkinTopZ);
    // Mark k belongs to pimple k: it is at the same height, shifted left by kMarkLeftOfPimple. The
    // two arrays must keep the same order.
    for (int k = 0; k < kPimples; ++k)
        n_.acneMarks[k] = addSprite("acne_shadow.png", {kPimpleAt[k].x - kMarkLeftOfPimple, kPimpleAt[k].y}, kFeatureZ);
    for (int i = 0; i < kDrops; ++i) {
        n_.waterDrops[i] = addSprite("water.png", kDropAt[i], kSkinTopZ);
        n_.waterDrops[i]->setOpacity(0);
    }
}

// The particles and the frame share one parking point, while the button has its own. The burst
// needs DesignPos spelled out because it takes a position that is already scaled.
void SpaScene::buildCompletion() {
    n_.lcBackParticles = CelebrationBurst(this, "lc_back_part.plist", DesignPos(kFrameParked), kCompleteZ, DesignScale.y);
    n_.lcFrame = addSprite("LC_Frame.png", kFrameParked, kCompleteZ);
    n_.LevelCompleteButton = addSprite("LC_lvl_btn.png", kButtonParked, kCompleteZ);
}

// ------------------------------------------------------------------ the tools in the hand

void SpaScene::buildTools() {
    auto voice = [](const char* file) { return [file] { playVoice(file, true); }; };
    // Builds a pick-up callback that restacks the given nodes and then runs an optional extra
    // step. The list is copied into a vector because an initializer_list's storage ends with the
    // calling expression, whereas the callback runs much later.
    auto raise = [this](std::initializer_list<std::pair<eng::Node*, int>> nodes, std::function<void()> then = {}) {
        std::vector<std::pair<eng::Node*, int>> v(nodes);
        return [this, v, then] {
            for (auto [n, z] : v) reorderChild(n, z);
            if (then) then();
        };
    };
    using P = ToolPut;
    // The soap on the shelf and the soap in the hand are two sprites: putting back parks the
    // carried one and shows the other again. The last callback ends the rubbing sound of wash 0
    // when the soap is let go.
    tools_.add({Soap, 1, {n_.soapOnShelf}, {{n_.soapInHand, {0, 40}}}, {n_.soapOnShelf},
                {{n_.soapInHand, P::Place, kSoapPark}, {n_.soapOnShelf, P::Show}},
                raise({{n_.soapInHand, kCarriedZ}}, voice("Spa_soap.mp3")), [this] { stopMaskLoop(0); }});
    for (int w = 0; w < kWashPages; ++w) {
        const int page = w + 1;
        // The first wash page rubs with the soap added above, so only later pages get a lotion
        // row. Touching either the jar or the applier takes the applier, which is itself the
        // carried sprite and glides back to kApplierRest in 0.1 s.
        if (w > 0) {
            eng::Sprite* applier = n_.lotionAppliers[w];
            tools_.add({kWash[w].rub, page, {n_.lotionJars[w], applier}, {{applier, {-10, 70}}}, {},
                        {{applier, P::Glide, kApplierRest, 0.1f}}, [this, applier] {
                            playVoice("Spa_Mask_Sound.mp3", true);
                            reorderChild(applier, kCarriedZ);
                            // touchPoint is read when the tool is picked up, not when the row is
                            // built. touchBegan stores it before calling pickUp, so the applier
                            // jumps to the current finger.
                            applier->setPosition(touchPoint);
                        },
                        [this, w] { stopMaskLoop(w); }});
        }
        // All wash pages carry the same showerInHand but their own particles. The look flagged
        // true is the one hidden at set-up and hidden again by its put-back.
        tools_.add({kWash[w].shower, page, {n_.showerOnShelf[w]},
                    {{n_.showerInHand, {-20, 45}, true}, {n_.showerParticles[w], {-50, 100}}}, {n_.showerOnShelf[w]},
                    {{n_.showerOnShelf[w], P::Show}, {n_.showerInHand, P::Hide}, {n_.showerParticles[w], P::PlaceRaw, kRawPark}},
                    raise({{n_.showerInHand, kCarriedZ}, {n_.showerParticles[w], kWaterZ}}, voice("Spa_Shower.mp3")),
                    [this, w] { stopShowerLoop(w); }});
        eng::Sprite* cloth = n_.towelInHand[w];
        // The shelf towel stays in view, since a second sprite is carried; on release that cloth
        // falls instead of returning to the shelf.
        tools_.add({kWash[w].towel, page, {n_.towelOnShelf[w]}, {{cloth, {0, 0}}}, {},
                    {{cloth, P::Fall, {0, kWash[w].towelFallsTo}, 0.3f}}, [this, cloth] {
                        reorderChild(cloth, kCarriedZ);
                        cloth->setPosition(touchPoint);
                        playSound("towel touch.mp3");
                    }});
    }
    // Offsets are from the finger. With the finger at (400, 500) the tweezers are at (340, 530)
    // and their probe at (260, 540), so the probe is 80 left of and 10 above the tweezers'
    // position. Changing one offset alone moves the working point on the picture.
    tools_.add({Tweezers, 5, {n_.tweezersSprite}, {{n_.tweezersSprite, {-60, 30}}, {n_.tweezersProbe, {-140, 40}}}, {},
                {{n_.tweezersSprite, P::Glide, kTweezersAt, 0.3f}},
                raise({{n_.tweezersSprite, kCarriedZ}}, voice("Spa_twizer_Sound.mp3"))});
    tools_.add({PimpleRemover, 5, {n_.removerSprite}, {{n_.pimpleHand, {60, 10}}, {n_.removerProbe, {120, -10}}},
                {n_.removerSprite}, {{n_.removerSprite, P::Show}, {n_.pimpleHand, P::Place, kInHandPark}},
                raise({{n_.pimpleHand, kCarriedZ}}, voice("Spa_Pimple.mp3"))});
    // A slice or patch is carried itself and put back on its spot; once laid it stays out of reach: it
    // is taken only while its target is uncovered.
    auto pair = [this](std::array<SpaTool, 2> ids, int page, std::array<eng::Sprite*, 2>& items,
                       std::array<eng::Sprite*, 2>& targets, const std::array<eng::Vec2, 2>& spots) {
        for (int i = 0; i < 2; ++i) {
            eng::Sprite* item = items[i];
            eng::Sprite* target = targets[i];
            // item and target are local pointers copied into the row, so nothing refers to the
            // arrays or the loop index once this helper has returned.
            tools_.add({ids[i], page, {item}, {{item, {0, 0}}}, {}, {{item, ToolPut::Place, spots[i]}, {item, ToolPut::Show}},
                        {}, {}, [target] { return target->opacity() == 255; }});
        }
    };
    pair({Cucumber1, Cucumber2}, 6, n_.cucumbers, n_.cucumberTargets, kCucumberAt);
    // The powder desk also picks up the brush. Putting back parks the probe along with it, so it
    // does not stay behind on the face.
    tools_.add({PowderBrush, 6, {n_.brushSprite, n_.powderDesk}, {{n_.brushSprite, {-20, 50}}, {n_.powderProbe, {-40, 100}}},
                {}, {{n_.powderProbe, P::Place, kPowderProbePark}, {n_.brushSprite, P::Place, kBrushAt}},
                raise({{n_.brushSprite, kCarriedZ}})});
    pair({Patch1, Patch2}, 7, n_.patches, n_.patchTargets, kPatchAt);
    tools_.add({Steamer, 7, {n_.steamerSprite}, {{n_.steamerSprite, {0, 0}}, {n_.steamSmoke, {0, 130}, true}}, {},
                {{n_.steamerSprite, P::Place, kSteamerAt}, {n_.steamSmoke, P::Hide}},
                raise({{n_.steamerSprite, kCarriedZ}}, voice("Spa_Stream_Sound.mp3"))});
}

// ------------------------------------------------------------------ touches

void SpaScene::touchBegan(eng::Touch& t) {
    // Order matters here. The point is stored first because the arrow tests and pick-up callbacks
    // read it, and the arrows come before pickUp so that a tap which turns the page makes pickUp
    // look at the new page.
    touchPoint = toLayer(t);
    chrome->foldOnTouch();
    nextArrowTest();
    prevArrowTest();
    tools_.pickUp(s_.shelfPage, touchPoint, t.id);
    levelCompleteButtonTest();
}

void SpaScene::touchMoved(eng::Touch& t) {
    touchPoint = toLayer(t);
    if (!tools_.owns(t.id)) return;
    const int tool = tools_.held();
    const FingerToolRow* row = tools_.row(tool);
    // Moving a tool, the soap excepted, sets shelfPage to the tool's own page, 5 for the tweezers.
    // shelfIndex is left alone, and the next page change derives shelfPage from it again.
    if (tool != Soap) s_.shelfPage = row->page;
    // The carried sprites and probes are moved before the treatment step below, so that step works
    // with this move's positions and not the previous ones.
    tools_.carry(touchPoint, t.id);
    for (int w = 0; w < kWashPages; ++w) {
        if (tool == kWash[w].rub) return rub(w);
        if (tool == kWash[w].shower) return shower(w);
        if (tool == kWash[w].towel) return towel(w);
    }
    switch (tool) {
    case Tweezers: return pluck();
    case PimpleRemover: return remover();
    case PowderBrush: return powder();
    // The first argument tells patches (true) from cucumber slices (false); the second picks which
    // of the two it is.
    case Cucumber1: return layOn(false, 0);
    case Cucumber2: return layOn(false, 1);
    case Patch1: return layOn(true, 0);
    case Patch2: return layOn(true, 1);
    case Steamer: return steam();
    default: return;
    }
}

void SpaScene::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("spa", "X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    // No sound is stopped here directly: the drop callbacks in the soap, lotion and shower rows do
    // that.
    tools_.release(t.id);
}

void SpaScene::onExit() {
    // A loop started by a rub or a shower stops with the scene, whatever the finger was doing.
    for (int w = 0; w < kWashPages; ++w) {
        stopMaskLoop(w);
        stopShowerLoop(w);
    }
    LevelScene::onExit();
}

// maskLoopId has a meaning only while maskLoopOn is set. The check makes a repeated call harmless,
// which is needed because both the drop callback and onExit call this; stopShowerLoop works the
// same way.
void SpaScene::stopMaskLoop(int w) {
    auto& l = s_.loops[w];
    if (!l.maskLoopOn) return;
    l.maskLoopOn = false;
    eng::Engine::get().audio().stopEffect(l.maskLoopId);
}

void SpaScene::stopShowerLoop(int w) {
    auto& l = s_.loops[w];
    if (!l.showerLoopOn) return;
    l.showerLoopOn = false;
    eng::Engine::get().audio().stopEffect(l.showerLoopId);
}

// ------------------------------------------------------------------ the shelf

void SpaScene::ArrowSquash(eng::Node* arrow) {
    // The scales are absolute and the last step is the plain DesignScale, so the arrow ends at its
    // normal size whatever scale it had at the start. Six steps of 0.1 s make 0.6 s.
    const float x = DesignScale.x, y = DesignScale.y;
    arrow->runAction(sequence(scaleTo(0.1f, 0.7f * x, y), scaleTo(0.1f, x, 0.7f * y), scaleTo(0.1f, 0.7f * x, y),
                              scaleTo(0.1f, x, 0.7f * y), scaleTo(0.1f, x, 0.7f * y), scaleTo(0.1f, x, y)));
}

// An arrow hit steps the index, clicks, squashes the arrow and logs the stepped index, even at the ends.
bool SpaScene::arrowTap(eng::Sprite* arrow, int step) {
    if (!arrow->boundingBox().containsPoint(touchPoint)) return false;
    s_.shelfIndex += step;
    playSound("Tap_BTN.mp3");
    ArrowSquash(arrow);
    ENG_LOGD("spa", "Next : %d", s_.shelfIndex);
    return true;
}

void SpaScene::nextArrowTest() {
    if (!arrowTap(n_.nextArrow, +1)) return;
    // arrowTap has already stepped the index, so at the last page it is now one too high and is
    // set back. The tap still clicks and squashes the arrow, but no page changes.
    if (s_.shelfIndex > kPages - 1) {
        s_.shelfIndex = kPages - 1;
        return;
    }
    s_.shelfPage = s_.shelfIndex + 1;
    // The new zero-based index equals the number of the page just left. From page 1 the index goes
    // from 0 to 1, shelfPage becomes 2 and the call is changePage(1, 2).
    changePage(s_.shelfIndex, s_.shelfPage);
    n_.prevArrow->setOpacity(255);
    n_.nextArrow->setOpacity(s_.shelfPage == kPages ? kNextLastOpacity : 255);
    chrome->TapSound2();
}

void SpaScene::prevArrowTest() {
    if (!arrowTap(n_.prevArrow, -1)) return;
    if (s_.shelfIndex < 0) {
        s_.shelfIndex = 0;
        return;
    }
    s_.shelfPage = s_.shelfIndex + 1;
    // Going back, the page left is one above the new one. From page 5 the index goes from 4 to 3,
    // shelfPage becomes 4 and the call is changePage(5, 4).
    changePage(s_.shelfPage + 1, s_.shelfPage);
    // Dimming is only a look: arrowTap tests the box and not the opacity, so a dimmed arrow still
    // answers a tap.
    if (s_.shelfPage == 1) n_.prevArrow->setOpacity(kPrevBackOpacity);
    n_.nextArrow->setOpacity(255);
    chrome->TapSound2();
}

// One page change: the page left slides off (left going forward, right going back), the page shown
// slides onto its spots; masks are placed at once, emptied. Nothing running on the items is stopped.
void SpaScene::changePage(int from, int to) {
    const bool forward = to > from;
    // Shrinks used items to nothing when the change is between pages a and b, in either direction.
    // Used cucumbers vanish between 5 and 6, used patches between 6 and 7. They still slide with
    // their page but cannot be seen, and changePage does not scale them up again.
    auto usedOutOfSight = [&](int a, int b, bool used, std::array<eng::Sprite*, 2>& pair) {
        if (used && std::min(from, to) == a && std::max(from, to) == b)
            for (auto* s : pair) s->setScale(0);
    };
    usedOutOfSight(5, 6, s_.cucumbersUsed, n_.cucumbers);
    usedOutOfSight(6, 7, s_.patchesUsed, n_.patches);
    // Going forward, items leave to kLeftX. Going back, they return to the waiting side, with a
    // separate distance when page 4 or 5 is left. Items coming in start from wherever their last
    // move left them, which is what makes them enter from the matching side.
    const float awayX = forward ? kLeftX : (from == 4 || from == 5 ? kWaitingXPages4And5 : kWaitingX);
    for (const ShelfItem& it : shelf_) {
        if (it.page == from) it.node->runAction(backOut(moveTo(kSlideSeconds, DesignPos(awayX, it.spot.y))));
        if (it.page == to) it.node->runAction(backOut(moveTo(kSlideSeconds, DesignPos(it.spot))));
    }
    // The mask jumps instead of sliding and is cleared in the same step. Leaving a wash page
    // therefore discards what was applied, and coming back starts with an empty mask.
    if (isWash(from)) {
        eng::Sprite* m = n_.masks[from - 1];
        m->setPosition(DesignPos(forward ? kMaskLeftX : kMaskRightX, kWash[from - 1].maskAt.y));
        m->setOpacity(0);
    }
    if (isWash(to)) {
        eng::Sprite* m = n_.masks[to - 1];
        m->setPosition(DesignPos(kWash[to - 1].maskAt));
        m->setOpacity(0);
    }
}

// ------------------------------------------------------------------ the blink

void SpaScene::Close_Char() {
    // The brows and stray hairs drop by one unscaled unit, and Open_Char adds the same unit back.
    // Both steps are relative to the current position, so a hair moved in the meantime is not
    // pulled back to its old place. Calls must alternate strictly: an extra Close_Char would leave
    // everything one unit lower for good.
    n_.eyebrows->setPosition(n_.eyebrows->position().x, n_.eyebrows->position().y - 1.0f);
    for (auto* h : n_.strayHairs) h->setPosition(h->position().x, h->position().y - 1.0f);
    n_.closedEyes->setVisible(true);
    scheduleOnce("Open_Char", kBlinkClosed, [this] { Open_Char(); });
}

void SpaScene::Open_Char() {
    n_.eyebrows->setPosition(n_.eyebrows->position().x, n_.eyebrows->position().y + 1.0f);
    for (auto* h : n_.strayHairs) h->setPosition(h->position().x, h->position().y + 1.0f);
    n_.closedEyes->setVisible(false);
    // Each half schedules the other, so the blink repeats with a period of kBlinkClosed plus
    // kBlinkOpen and needs only the one start from the constructor.
    scheduleOnce("Close_Char", kBlinkOpen, [this] { Close_Char(); });
}

} // namespace game
