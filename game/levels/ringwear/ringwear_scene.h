// Level 9: the ring exchange. The bride's hand comes in from the left and a plate brings her ring
// from the right; the player drags the ring onto the outer part of her finger or just past its tip
// (it then waits just past the tip), then swipes it leftward onto her finger. Her hand leaves, the groom's comes in from the right with his ring on a plate from the
// left, and the same is done mirrored (a rightward swipe). Then the couple slides in, dressed in the
// looks of the earlier levels, a voice invites a photo and the camera slides in. The level writes
// no unlock and leads nowhere: the player leaves through the fold-out or the back key.
//
// The step machine (ringStep): 0 idle (nothing can be taken: at the start, while hands and plates
// move, after each swipe), 1 the bride's ring can be dragged, 2 swiped, 3 the groom's dragged,
// 4 swiped. A drag succeeds while the finger is still down, the moment the held ring's probe meets
// the drop target; a ring let go short of it goes back to its plate at once. A swipe is watched
// frame by frame from the touch on the ring: more than 5 % of the visible width the turn's way
// succeeds, as far the other way disarms it. The hand-pointer hint shows the swipe, and only while
// a swipe step lasts.
//
// Mends kept here: a flick whose last move and release come within one frame is still judged at
// the release; a hint whose swipe was already done does not start; only the touch that took the
// ring moves or drops it.
#pragma once

#include "chrome/level_scene.h"
#include "levels/common/finger_tool.h"
#include "levels/common/groom_look.h"
#include "levels/dressup/bride_look.h"
#include "levels/ringwear/ringwear_tables.h"

#include <array>
#include <memory>

namespace game {

class Ring_Wear : public LevelScene {
public:
    static constexpr const char* kName = "Ring_Wear";
    Ring_Wear();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<Ring_Wear>(); }

    int step() const { return ringStep; }
    int grabbed() const { return grabbedStep; }
    bool watchingSwipe() const { return swipeArmed; }
    eng::Sprite* ring(int turn) const { return turns[turn].ring; }
    eng::Sprite* hand(int turn) const { return turns[turn].hand; }
    eng::Sprite* hint() const { return handPointer; }
    eng::Sprite* camera() const { return cameraButton; }
    eng::Node* coupleBride() const { return brideLayer; }
    eng::Node* coupleGroom() const { return groomLayer; }
    const BrideStack& bride() const { return *bride_; }
    const GroomStack& groom() const { return *groom_; }

private:
    struct TurnNodes {
        eng::Sprite* hand = nullptr;
        eng::Sprite* plate = nullptr;
        eng::Sprite* ring = nullptr;
    };

    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;

    // The turn whose steps ringStep is in (asserted: not idle).
    int turnNow() const { return ringStep <= 2 ? 0 : 1; }
    void Show_Char(int turn);
    void Touch_Tool(int turn);
    void Out_Char(int turn);
    void dragTo(int turn);
    void recogniseSwipe();
    void swipeDone(int turn);
    void HAND_SHOW();
    void HAND_Action();
    void stopHint();
    void Show_Char_12();
    void Char_Action();
    void Eye_Close();
    void Eye_Open();
    void Camera_Method();

    std::array<TurnNodes, 2> turns{};
    std::unique_ptr<FingerTools> rings_; // each ring, carried by the finger while its drag step lasts
    eng::Sprite* background = nullptr;
    eng::Sprite* dragProbe = nullptr;
    eng::Sprite* dropTarget = nullptr;
    eng::Node* brideLayer = nullptr;
    eng::Node* groomLayer = nullptr;
    std::unique_ptr<BrideStack> bride_;
    std::unique_ptr<GroomStack> groom_;
    eng::Sprite* handPointer = nullptr;
    eng::Node* backgroundEffect = nullptr;
    eng::Sprite* cameraButton = nullptr;
    int ringStep = 0;
    int grabbedStep = 0;
    int64_t grabbedTouch = 0; // the touch watched for a swipe
    int hintMode = 0;
    bool swipeArmed = false;
    eng::Vec2 swipeStart, swipeCurrent; // GL points
};

} // namespace game
