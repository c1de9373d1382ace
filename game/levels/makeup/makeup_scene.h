// Level 6, the makeup studio: the selected bride's face in close-up, made up in twelve categories
// picked from thumbnails three at a time, five of them recoloured with the hue slider. The picks go
// into the shared bride look; when the eight required categories are done the next button comes and
// level 7 opens.
//
// One touch acts on every target it hits, in a fixed order, and later steps see what earlier ones
// changed; the art keeps targets apart so that one touch never hits two. Controls not in use wait far
// off screen rather than hidden, so hit tests never look at visibility. A ToolShelf page change
// pauses the level's own input for the desks' 1.0 s slide; the fold-out still answers.
#pragma once

#include "chrome/level_scene.h"
#include "levels/common/hue_layer.h"
#include "levels/common/thumb_desk.h"
#include "levels/makeup/makeup_tables.h"

#include "core/random.h"

#include <array>
#include <functional>
#include <memory>

namespace eng::ui {
class Slider;
}

namespace game {

class MakeUpScene : public LevelScene {
public:
    static constexpr const char* kName = "MakeUpScene";
    MakeUpScene();
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<MakeUpScene>(); }

    // What a test may read.
    using Cat = makeup::Cat;
    using Face = makeup::Face;
    eng::Sprite* face(Face f) const { return faceLayers[static_cast<int>(f)]; }
    eng::Sprite* character() const { return characterBase; }
    eng::Sprite* desk(Cat k) const { return toolDesks[index(k)]; }
    eng::Sprite* thumb(Cat k, int i) const { return sideThumbs->thumb(int(k), i); }
    eng::Sprite* done() const { return doneButton; }
    eng::Sprite* shelfArrow(bool next) const { return next ? shelfNext : shelfPrev; }
    eng::Sprite* deskArrow(bool down) const { return down ? deskDown : deskUp; }
    eng::Sprite* sideBoard() const { return sideDesk; }
    eng::ui::Slider* slider() const { return hueSlider; }
    int page() const { return shelfPage; }
    int openCategory() const { return sideThumbs->category(); }
    // The ThumbPage shown in the SideDesk, from 0 (variants 1 to 3).
    int shownThumbPage() const { return sideThumbs->page() > 0 ? sideThumbs->page() - 1 : 0; }
    int mode() const { return sliderMode; }
    bool closed() const { return eyesClosed; }
    bool isDone(Cat k) const { return doneFlags[index(k)]; }
    // Where the praise draws its random numbers (the engine's generator unless a test counts them).
    void drawPraiseFrom(std::function<uint32_t()> source) { praiseRandom = std::move(source); }

private:
    static int index(Cat k) { return static_cast<int>(k) - 1; }
    const makeup::CategoryRow& rowOf(int k) const { return makeup::kCategoryRows[k - 1]; }

    // Set-up pieces, in the order they are added.
    void buildFace();
    void buildShelfAndDesk();
    void Close_Char();
    void Open_Char();
    void shiftBrows(float dy); // raw layer units, up positive

    // Touch handling: one pass over every target.
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;
    bool hits(const eng::Node* n) const;
    void shelfTap(int delta);
    void deskTap(int k);
    void sideDeskTap(int delta);
    void pick(int k, int i);
    void closeCategory();

    // The ToolShelf and the SideDesk.
    void shelfPulse(eng::Node* arrow);
    void Remove_Phase(int toPage);
    void Return_Phase(int toPage);
    void slideDesk(int k, eng::Vec2 to);

    // What a pick sets off, the slider and the completion.
    void ChoiceEffect(int k);
    void Slider_IN();
    void Slider_OUT();
    void valueChanged(eng::ui::Slider& sender);
    void Vocal_Sound();
    void StarFlight(eng::Vec2 target);
    void COMPLETE_METHOD();
    void LevelComplete();

    eng::Sprite* background = nullptr;
    eng::Sprite* characterBase = nullptr;
    std::array<eng::Sprite*, makeup::kFaceLayers> faceLayers{};
    std::array<HueLayer, makeup::kHueModes.size()> hueLayers{};
    eng::ui::Slider* hueSlider = nullptr;
    eng::Sprite* shelfPanel = nullptr;
    eng::Sprite *sideDesk = nullptr, *deskUp = nullptr, *deskDown = nullptr;
    eng::Sprite* doneButton = nullptr;
    std::unique_ptr<ThumbDesk> sideThumbs; // the SideDesk's pages of every category's thumbnails
    eng::Sprite *shelfNext = nullptr, *shelfPrev = nullptr;
    std::array<eng::Sprite*, makeup::kCategories> toolDesks{};

    eng::Vec2 effectPoint;
    int shelfPage = 0;
    int sliderMode = 0;
    bool eyesClosed = false;
    std::array<bool, makeup::kCategories> doneFlags{};
    std::function<uint32_t()> praiseRandom = eng::random32;
};

} // namespace game
