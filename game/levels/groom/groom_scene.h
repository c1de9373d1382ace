// Level 8: the groom dress-up. The groom stands in dress 1 with the colours the player left him
// last; the player opens a category on the tool column at the left (turban, dress and necklace on
// its first page, shoes on its second), picks from the thumbnail desk that comes in at the right,
// recolours turban, dress and shoes with the upright hue slider, and decides when he is ready with
// the tick. The tick brings the camera, the background button (four rooms) and the next button to the
// ring exchange, and opens level 9 for the chosen bride.
//
// The twin of the bride dress-up in its places and its hit-test pass (one pass a tap in a fixed
// order, the next button tested before the tick), with the groom's own differences: no opening or
// tool voices, the column's arrows keep no page count (each shows its own page), and the blink swaps
// his body's picture.
#pragma once

#include "chrome/level_scene.h"
#include "levels/common/groom_look.h"
#include "levels/common/thumb_desk.h"
#include "levels/groom/groom_tables.h"

#include <array>
#include <memory>

namespace eng::ui {
class Slider;
}

namespace game {

class Boy_DressUp : public LevelScene {
public:
    static constexpr const char* kName = "Boy_DressUp";
    Boy_DressUp();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<Boy_DressUp>(); }

    const GroomStack& groom() const { return *groom_; }
    eng::Sprite* icon(int code) const { return icons[groom::categoryIndex(code)]; }
    const ThumbDesk& desk() const { return *desk_; }
    eng::ui::Slider* slider() const { return hueSlider; }
    int openCategory() const { return category; }
    int hueTargetNow() const { return hueTarget; }
    int backgroundShown() const { return backgroundNumber; }
    bool isFinished() const { return finished; }

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;

    void Show_Tool(int page);
    void SideDeskIn();
    void SideDeskOut();
    void Remove_Thumb();
    void turnColumn(int page);
    void openCategory(int code);
    void pick(int code, int variant);
    void Partical(const groom::Category& c);
    void valueChanged();
    void Done_Method();
    void Camera_Method();

    std::unique_ptr<GroomStack> groom_;
    std::unique_ptr<ThumbDesk> desk_;
    eng::ui::Slider* hueSlider = nullptr;
    eng::Sprite* background = nullptr;
    eng::Node* effectParticle = nullptr;
    eng::Node* jewelParticle = nullptr;
    eng::Sprite* columnPanel = nullptr;
    eng::Sprite* columnUpArrow = nullptr;
    eng::Sprite* columnDownArrow = nullptr;
    std::array<eng::Sprite*, groom::kCategories> icons{};
    eng::Sprite* cameraButton = nullptr;
    eng::Sprite* tickButton = nullptr;
    eng::Sprite* backgroundButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* deskPanel = nullptr;
    eng::Sprite* deskUpArrow = nullptr;
    eng::Sprite* deskDownArrow = nullptr;
    int hueTarget = 0;
    int backgroundNumber = 1;
    int category = 0;
    bool finished = false;
};

} // namespace game
