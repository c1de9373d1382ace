// Level 3, the spa facial: the chosen bride's face over a shelf of seven pages of tools. The wash
// pages (soap, three lotions, each with a shower and a towel) only give feedback; four treatments
// finish the level: the powder (after the pimples are squeezed out), the cucumber slices, the eye
// patches and the steam. One second after the last, the completion screen flies in and level 4 opens.
//
// Every rub, wash, dry, powder and steam changes one sprite's whole opacity by a fixed step per move
// event; the tests are box tests on the nodes whether they are shown or not. The squeeze (3 s) and
// the watch (5 s) pause the scene's own input, dropping touches; the fold-out keeps working.
// The tool belongs to the touch that took it (see FingerTools); loops never outlive the scene.
#pragma once

#include "chrome/level_scene.h"
#include "levels/common/finger_tool.h"
#include "levels/spa/spa_tables.h"

#include <array>
#include <cstdint>

namespace game {

class SpaScene : public LevelScene {
public:
    static constexpr const char* kName = "SpaScene";
    static std::unique_ptr<eng::Scene> createScene() { return makeScreenScene<SpaScene>(); }
    SpaScene();

    // What a test reads: the flags and counters of the level, and its nodes.
    struct WashPageLoops {
        uint32_t maskLoopId = 0;
        bool maskLoopOn = false;
        uint32_t showerLoopId = 0;
        bool showerLoopOn = false;
    };
    struct State {
        int shelfPage = 1, shelfIndex = 0;
        std::array<bool, spa::kWashPages> maskDone{}, towelStarsShown{};
        std::array<WashPageLoops, spa::kWashPages> loops{};
        int pimpleInWork = 0; // 1..6, the pimple being squeezed
        std::array<bool, spa::kPimples> pimpleRemoved{}, markPowdered{};
        bool cucumbersUsed = false, patchesUsed = false, steamAllowed = true;
        bool patchesDone = false, cucumbersDone = false, steamDone = false, powderDone = false;
    };
    struct Nodes {
        eng::Sprite *brideFace, *closedEyes, *openEyes, *eyebrows, *dirtyFace1, *dirtyFace2;
        std::array<eng::Sprite*, spa::kWashPages> masks;
        std::array<eng::Sprite*, spa::kHairs> strayHairs;
        std::array<eng::Sprite*, spa::kPimples> pimples, acneMarks;
        std::array<eng::Sprite*, spa::kDrops> waterDrops;
        eng::Sprite *soapOnShelf, *soapInHand, *showerInHand;
        std::array<eng::Sprite*, spa::kWashPages> showerOnShelf, towelOnShelf, towelInHand;
        std::array<eng::Sprite*, spa::kWashPages> lotionJars, lotionAppliers; // [0] is null
        std::array<eng::Node*, spa::kWashPages> showerParticles;
        eng::Sprite *tweezersSprite, *removerSprite, *pimpleHand, *magnifier;
        eng::Sprite *tweezersProbe, *removerProbe, *powderProbe, *brushSprite, *powderDesk;
        std::array<eng::Sprite*, 2> cucumbers, cucumbersOnEyes, cucumberTargets;
        std::array<eng::Sprite*, 2> patches, patchesOnEyes, patchTargets, darkCircles;
        eng::Sprite *steamerSprite, *watchFace, *watchHand, *watchPin;
        eng::Node* steamSmoke;
        eng::Sprite *nextArrow, *prevArrow, *lcFrame, *LevelCompleteButton;
        eng::Node* lcBackParticles;
    };
    const State& state() const { return s_; }
    const Nodes& nodes() const { return n_; }
    int heldTool() const { return tools_.held(); }
    const LevelChrome& levelChrome() const { return *chrome; }

protected:
    void onExit() override;

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;

    void buildFace();
    void buildShelf();
    void buildMarkersWatchAndBlemishes();
    void buildCompletion();
    void buildTools();
    eng::Sprite* addAt(const std::string& file, std::array<double, 2> at, int z);

    // The shelf.
    bool arrowTap(eng::Sprite* arrow, int step);
    void nextArrowTest();
    void prevArrowTest();
    void changePage(int from, int to);
    void ArrowSquash(eng::Node* arrow);

    // The blink.
    void Close_Char();
    void Open_Char();

    // The treatments, on each carrying move.
    void rub(int w);
    void shower(int w);
    void towel(int w);
    void pluck();
    void remover();
    void powder();
    void layOn(bool patch, int i);
    void steam();
    void stopMaskLoop(int w);
    void stopShowerLoop(int w);

    void ParticalCleanStars();
    void loadparticals();
    void pimple_remove_method();
    void pimple_show_method();
    void pimple_resume_method();
    void Show_StarWar();
    void clockMethod(bool patch);
    void endWatch(std::array<eng::Sprite*, 2>& used);
    void fall(eng::Node* n, float x);
    void flowerRemove();
    void PouchRemove();
    void Steamer_Method();
    void ParticalWhiteStars();
    void COMPLETE_METHOD();
    void final_screen();
    void levelCompleteButtonTest();

    State s_;
    Nodes n_{};
    FingerTools tools_{DesignScale};
    struct ShelfItem {
        eng::Node* node;
        int page;
        eng::Vec2 spot;
    };
    std::vector<ShelfItem> shelf_;
    eng::Sprite* spaBackground = nullptr;
    eng::Sprite* toolPanel = nullptr;
    eng::Node* cleanStars = nullptr;
    bool finalScheduled_ = false; // the completion screen comes once
    bool leaving_ = false;        // the first tap on the completion button wins
};

} // namespace game
