/*
 * Keeps a button growing and shrinking without end, and on the press ends that before the press
 * feedback starts.
 */
#include "levels/common/level_complete.h"

#include "action/actions.h"
#include "shell/effects.h"
#include "shell/sounds.h"

namespace game {

using namespace eng::act;

void NextPulse(eng::Node* button, Scale2 s) {
    const float ux = static_cast<float>(1.1 * s.x), uy = static_cast<float>(1.1 * s.y);
    const float dx = static_cast<float>(0.9 * s.x), dy = static_cast<float>(0.9 * s.y);
    button->runAction(repeatForever(sequence(scaleTo(0.2f, ux, uy), scaleTo(0.2f, dx, dy))));
}

void PressLevelCompleteButton(eng::Node* button, Scale2 s) {
    // The repeat from NextPulse never finishes by itself and would go on changing the scale set
    // below.
    button->stopAllActions();
    button->setScale(s.x, s.y);
    PressPulse(button, 0.9f, s);
    playSound("Click_1.mp3");
}

} // namespace game
