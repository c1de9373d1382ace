// Level 7: the bride dress-up. The bride stands as the makeup level left her (the shared look); the
// player opens a category on the tool column at the left (three icons a page, three pages), picks from
// the thumbnail desk that comes in at the right (three a page), recolours hair, dress, bangles and
// bindi with the upright hue slider, and decides when she is ready with the tick. The tick brings the
// camera (a photo of the scene without its controls), the background button (five rooms) and the
// next button to the groom, and opens level 8 for the chosen bride.
//
// Every tap is one pass of hit tests in a fixed order, each test seeing what the earlier ones left
// (the next button, which comes to where the tick was, is tested before the tick, so the finishing
// tap does not also leave). Nodes not in use are parked far off screen, never hidden, so a parked node
// cannot be hit; nothing is created while playing except the pick effects.
#pragma once

#include "chrome/level_scene.h"
#include "levels/common/thumb_desk.h"
#include "levels/dressup/bride_look.h"
#include "levels/dressup/dressup_tables.h"

#include <array>
#include <memory>

namespace eng::ui {
class Slider;
}

namespace game {

class DressUpScene : public LevelScene {
public:
    static constexpr const char* kName = "DressUpScene";
    DressUpScene();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<DressUpScene>(); }

    const BrideStack& bride() const { return *bride_; }
    eng::Sprite* icon(int code) const { return icons[dressup::categoryIndex(code)]; }
    const ThumbDesk& desk() const { return *desk_; }
    eng::ui::Slider* slider() const { return hueSlider; }
    int shownCategory() const { return category; } // 0: the desk is closed
    int columnPage() const { return toolPage; }
    int sliderTarget() const { return hueTarget; }
    int backgroundShown() const { return backgroundNumber; }
    bool isFinished() const { return finished; }

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;

    void Eye_Close();
    void Eye_Open();
    void Show_Tool(int page);
    void SideDeskIn();
    void SideDeskOut();
    void Remove_Thumb();
    void openCategory(int code);
    void pick(int code, int variant);
    void Partical(const dressup::Category& c);
    void valueChanged();
    void Done_Method();
    void Camera_Method();
    void turnColumn(int step);

    std::unique_ptr<BrideStack> bride_;
    std::unique_ptr<ThumbDesk> desk_;
    eng::ui::Slider* hueSlider = nullptr;
    eng::Sprite* background = nullptr;
    // The newest effect of each kind (the bubbles first); the effects end and go by themselves.
    eng::Node* effectParticle = nullptr;
    eng::Node* jewelParticle = nullptr;
    eng::Node* jewelParticle2 = nullptr;
    eng::Sprite* columnPanel = nullptr;
    eng::Sprite* columnUpArrow = nullptr;
    eng::Sprite* columnDownArrow = nullptr;
    std::array<eng::Sprite*, dressup::kCategories> icons{};
    eng::Sprite* cameraButton = nullptr;
    eng::Sprite* tickButton = nullptr;
    eng::Sprite* backgroundButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* deskPanel = nullptr;
    eng::Sprite* deskUpArrow = nullptr;
    eng::Sprite* deskDownArrow = nullptr;
    int hueTarget = 0;
    int backgroundNumber = 1;
    int toolPage = 0;
    int category = 0;
    bool finished = false;
};

} // namespace game
