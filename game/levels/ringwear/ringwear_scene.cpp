#include "levels/ringwear/ringwear_scene.h"

#include "action/actions.h"
#include "core/log.h"
#include "levels/common/photo.h"
#include "shell/effects.h"
#include "shell/sounds.h"
#include "shell/sprite_with_hue.h"
#include "ui/menu.h"

#include <cassert>

namespace game {

using namespace ringwear;
using namespace eng::act;

namespace {

bool hit(const eng::Node* n, eng::Vec2 p) { return n->boundingBox().containsPoint(p); }

constexpr const char* kBurst = "Hair_Plist.plist";
constexpr eng::Vec2 kBurstAt{384, 512};

} // namespace

Ring_Wear::Ring_Wear() {
    background = addSprite("RingWear_BG.png", {}, 0);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    backgroundEffect = BackgroundEffect(this, "Last_Screen_Part.plist", DesignPos(384, 1100), 0, {1, 1});

    for (int i = 0; i < 2; ++i) turns[i].hand = addSprite(kTurns[i].hand, kTurns[i].handStart, 0);
    for (int i = 0; i < 2; ++i) {
        auto plate = std::make_unique<eng::Sprite>("RW_Plate.png");
        plate->setAnchor(kTurns[i].plateAnchor);
        plate->setFlipX(kTurns[i].plateFlipped);
        turns[i].plate = place(std::move(plate), kTurns[i].plateStart, 0);
    }
    for (int i = 0; i < 2; ++i) turns[i].ring = addSprite(kTurns[i].ringResting, kTurns[i].ringStart, 0);

    dropTarget = addSprite("dott_sprite.png", OffScreenPark, -1);
    if (const eng::Size dot = dropTarget->contentSize(); dot.width > 0 && dot.height > 0)
        dropTarget->setScale(DesignScale.x * kDropReach.width / dot.width, DesignScale.y * kDropReach.height / dot.height);
    dragProbe = addSprite("dott_sprite.png", OffScreenPark, -1);
    // A ring is held 50 above the finger with the probe at it; let go short of its spot, it goes back
    // to its plate at once with its plate picture.
    rings_ = std::make_unique<FingerTools>(DesignScale);
    for (int i = 0; i < 2; ++i) {
        const Turn& k = kTurns[i];
        eng::Sprite* ring = turns[i].ring;
        rings_->add({.id = i + 1,
                     .pickBy = {ring},
                     .looks = {{ring, {0, kHoldAbove}}, {dragProbe, {0, kHoldAbove}}},
                     .putBack = {{ring, ToolPut::Place, k.ringRest}, {dragProbe, ToolPut::Place, OffScreenPark}},
                     .onPickUp = [this] { grabbedStep = ringStep; },
                     .onDrop = [this, ring, &k] {
                         ring->setTexture(k.ringResting);
                         grabbedStep = 0;
                     },
                     .available = [this, &k] { return ringStep == k.dragStep; }});
    }
    auto pointer = std::make_unique<eng::Sprite>("handPointer.png");
    pointer->setAnchor({0, 1}); // the fingertip is the picture's top-left corner
    handPointer = place(std::move(pointer), OffScreenPark, 5);

    // The couple: window-sized layers placed by their lower-left corner and scaled about their centre;
    // the pictures inside carry no scale of their own.
    brideLayer = addChild(std::make_unique<eng::Layer>(), 1);
    brideLayer->setPosition(DesignPos(kBrideParked));
    brideLayer->setScale(kBrideScale * DesignScale.x, kBrideScale * DesignScale.y);
    bride_ = std::make_unique<BrideStack>(*brideLayer, BrideVisit::Couple, DesignScale);
    for (int i = 0; i < kBrideLayers; ++i) bride_->layer(static_cast<BrideLayer>(i))->setScale(1);
    groomLayer = addChild(std::make_unique<eng::Layer>(), 1);
    groomLayer->setPosition(DesignPos(kGroomParked));
    groomLayer->setScale(kGroomWidth * DesignScale.x, DesignScale.y);
    groom_ = std::make_unique<GroomStack>(*groomLayer, GroomVisit::Couple, DesignScale, Scale2{1, 1});

    cameraButton = addSprite("camera.png", kCameraParked, 10);

    attachChrome(SceneId::Ring_Wear);
    listenForTouches();
    scheduleOnce("Eye_Close", kBrideFirstBlink, [this] { Eye_Close(); });
    BlinkLoop(this, "Close_Char",
              {groom_->layer(GroomLayer::Body), kGroomOpenEyes, kGroomClosedEyes, kGroomFirstBlink, kClosedFor, kOpenFor});
    scheduleOnce("Show_Char_1", kShowFirst, [this] { Show_Char(0); });
    scheduleUpdate([this](float) {
        if (swipeArmed) recogniseSwipe();
    });
}

// A hand, its plate and its ring come in; the ring can be taken once they are there.
void Ring_Wear::Show_Char(int turn) {
    const Turn& k = kTurns[turn];
    turns[turn].hand->runAction(moveTo(kComeIn, DesignPos(k.handAt)));
    turns[turn].plate->runAction(moveTo(kComeIn, DesignPos(k.plateAt)));
    turns[turn].ring->runAction(moveTo(kComeIn, DesignPos(k.ringRest)));
    scheduleOnce(turn == 0 ? "Touch_Tool_1" : "Touch_Tool_2", kComeIn, [this, turn] { Touch_Tool(turn); });
}

void Ring_Wear::Touch_Tool(int turn) {
    dropTarget->setPosition(DesignPos(kTurns[turn].dropSpot));
    ringStep = kTurns[turn].dragStep;
}

// The held ring has followed the finger; its probe meeting the target ends the drag there and then.
void Ring_Wear::dragTo(int turn) {
    const Turn& k = kTurns[turn];
    eng::Sprite* ring = turns[turn].ring;
    ring->setTexture(k.ringTaken);
    if (!tipMeets(dragProbe, dropTarget)) return;
    rings_->drop();
    ringStep = k.swipeStep;
    grabbedStep = 0;
    dragProbe->setPosition(DesignPos(OffScreenPark));
    ring->setPosition(DesignPos(k.dropSpot));
    hintMode = turn;
    scheduleOnce("HAND_SHOW", kHintAfter, [this] { HAND_SHOW(); });
}

// Only the horizontal travel counts: the turn's way succeeds (at its swipe step), either way ends
// the watch; short of the threshold, or up and down, it keeps watching.
void Ring_Wear::recogniseSwipe() {
    const float threshold = static_cast<float>(kSwipeShare * static_cast<double>(visibleSize.width));
    const Swipe s = decideSwipe(swipeStart, swipeCurrent, threshold);
    if (s != Swipe::Left && s != Swipe::Right) return;
    for (int turn = 0; turn < 2; ++turn)
        if (s == kTurns[turn].way && ringStep == kTurns[turn].swipeStep) swipeDone(turn);
    swipeArmed = false;
}

void Ring_Wear::swipeDone(int turn) {
    ringStep = 0;
    grabbedStep = 0;
    stopHint();
    turns[turn].ring->runAction(moveTo(kOntoFinger, DesignPos(kTurns[turn].seat)));
    scheduleOnce(turn == 0 ? "Out_Char_1" : "Out_Char_2", kOutAfter, [this, turn] { Out_Char(turn); });
}

// The hand leaves with the ring on, the empty plate the other way; then the next turn or the couple.
void Ring_Wear::Out_Char(int turn) {
    const Turn& k = kTurns[turn];
    playSound("ItemSelection.mp3");
    CelebrationBurst(this, kBurst, DesignPos(kBurstAt), 5);
    turns[turn].hand->runAction(moveTo(kLeave, DesignPos(k.handOut)));
    turns[turn].plate->runAction(moveTo(kLeave, DesignPos(k.plateOut)));
    turns[turn].ring->runAction(moveTo(kLeave, DesignPos(k.ringOut)));
    if (turn == 0)
        scheduleOnce("Show_Char_2", kNextAfter, [this] { Show_Char(1); });
    else
        scheduleOnce("Show_Char_12", kNextAfter, [this] { Show_Char_12(); });
}

// The hint runs only while a swipe step lasts, so one due after its swipe was done stays away.
void Ring_Wear::HAND_SHOW() {
    if (ringStep != 2 && ringStep != 4) return;
    const Turn& k = kTurns[hintMode];
    handPointer->stopAllActions();
    handPointer->setPosition(DesignPos(k.hintFrom));
    handPointer->runAction(moveTo(kHintMove, DesignPos(k.hintTo)));
    schedule("HAND_Action", kHintEvery, [this] { HAND_Action(); });
}

void Ring_Wear::HAND_Action() {
    if (ringStep != 2 && ringStep != 4) return;
    const Turn& k = kTurns[hintMode];
    handPointer->stopAllActions();
    handPointer->setPosition(DesignPos(k.hintAgainFrom));
    handPointer->runAction(moveTo(kHintMove, DesignPos(k.hintAgainTo)));
}

void Ring_Wear::stopHint() {
    unschedule("HAND_Action");
    handPointer->stopAllActions();
    handPointer->setPosition(DesignPos(OffScreenPark));
}

void Ring_Wear::Show_Char_12() {
    CelebrationBurst(this, kBurst, DesignPos(kBurstAt), 5);
    brideLayer->runAction(moveTo(kCoupleIn, DesignPos(kBrideHome)));
    groomLayer->runAction(moveTo(kCoupleIn, DesignPos(kGroomHome)));
    scheduleOnce("Char_Action", kPhotoInviteAfter, [this] { Char_Action(); });
    cameraButton->runAction(moveTo(kCameraIn, DesignPos(kCameraHome)));
}

void Ring_Wear::Char_Action() {
    playVoice("Photo_Vocal.mp3", true);
    IdleBob(brideLayer, -kBob, kBobStep);
    IdleBob(groomLayer, kBob, kBobStep);
}

void Ring_Wear::Eye_Close() {
    bride_->closeEyes();
    scheduleOnce("Eye_Open", kClosedFor, [this] { Eye_Open(); });
}

void Ring_Wear::Eye_Open() {
    bride_->openEyes();
    scheduleOnce("Eye_Close", kOpenFor, [this] { Eye_Close(); });
}

void Ring_Wear::Camera_Method() {
    TakePhoto(*parent(), {chrome->SettingsButton, chrome->HomeButton, chrome->MusicButton, chrome->RestartButton,
                          cameraButton});
}

void Ring_Wear::touchBegan(eng::Touch& t) {
    touchPoint = toLayer(t);
    chrome->foldOnTouch();
    if (hit(cameraButton, touchPoint)) {
        PressPulse(cameraButton, 1.1f, DesignScale);
        Camera_Method();
    }
    if (ringStep == 0 || grabbedStep != 0) return; // idle, or a ring is already held by another finger
    const int turn = turnNow();
    if (ringStep == kTurns[turn].dragStep) {
        rings_->pickUp(0, touchPoint, t.id);
        return;
    }
    if (!hit(turns[turn].ring, touchPoint)) return;
    grabbedStep = ringStep;
    grabbedTouch = t.id;
    swipeStart = swipeCurrent = t.location;
    swipeArmed = true;
}

void Ring_Wear::touchMoved(eng::Touch& t) {
    touchPoint = toLayer(t);
    if (ringStep == 0 || grabbedStep != ringStep) return;
    const int turn = turnNow();
    if (ringStep == kTurns[turn].dragStep) {
        if (rings_->carry(touchPoint, t.id)) dragTo(turn);
    } else if (t.id == grabbedTouch) {
        swipeCurrent = t.location;
    }
}

void Ring_Wear::touchEnded(eng::Touch& t) {
    touchPoint = toLayer(t);
    ENG_LOGD("ringwear", "x==>%f,y==>%f", touchPoint.x, touchPoint.y);
    if (ringStep == 0 || grabbedStep != ringStep) return;
    const int turn = turnNow();
    if (ringStep == kTurns[turn].dragStep) {
        rings_->release(t.id);
        return;
    }
    if (t.id != grabbedTouch) return;
    swipeCurrent = t.location;
    if (swipeArmed) recogniseSwipe(); // a flick that ends within one frame is judged as it ends
    swipeArmed = false;
    grabbedStep = 0;
}

} // namespace game
