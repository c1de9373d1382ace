// The dress-up levels (the bride's and the groom's) as one scene configured by a row per level. The
// figure stands in the middle; the player opens a category on the tool column at the left (three
// icons a page), picks from the thumbnail desk that comes in at the right (three a page), recolours a
// layer with the upright hue slider, and decides when the figure is ready with the tick. The tick
// brings the camera (a photo of the scene without its controls), the background button and the next
// button, and opens the next level.
//
// Every tap is one pass of hit tests in a fixed order, each test seeing what the earlier ones left
// (the next button, which comes to where the tick was, is tested before the tick, so the finishing
// tap does not also leave). Nodes not in use are parked far off screen, never hidden, so a parked node
// cannot be hit; nothing is created while playing except the pick effects.
//
// A level builds its figure between buildBack() and buildTools() (so the figure is drawn over the
// room and under the controls) and says how a pick is worn and which picture a hue tints.
#pragma once

#include "chrome/level_scene.h"
#include "levels/common/thumb_desk.h"

#include <array>
#include <memory>
#include <span>

namespace eng::ui {
class Slider;
}

namespace game {

class SpriteWithHue;

namespace dressup {

enum class Kept { Effect, Jewel }; // which member keeps the pick's newest effect (the first one)

// One category of a level, in the order the icons and the thumbnails are tested.
struct Category {
    int code;             // the level's own number for it
    int columnPage, slot; // slot 0 top, 1 middle, 2 bottom
    const char* icon;
    const char* thumbs;   // one %d
    int variants;         // pickable thumbnails: 12 (four desk pages) or 15 (five)
    int layer;            // the level's figure layer a pick changes
    int* keeps;           // the shared number that keeps the pick
    int hueTarget;        // 0: no hue; the icon tap parks the slider
    float* angle;
    const char* toolVoice; // spoken when the icon opens the category (null: silent)
    const char* pickSound;
    const char* effect;
    int points;            // effects a pick shows (1 or 2), at `at`
    std::array<eng::Vec2, 2> at;
    Kept kept;
};

// How the column's arrows turn its pages.
enum class ColumnArrows {
    Counted, // one page a tap, a tap at an end only sounds
    Fixed,   // each arrow shows its own page (down the second, up the first) however often it is tapped
};

struct Level {
    SceneId scene;
    const char* logTag;
    std::span<const Category> categories;
    int thumbsMade;        // thumbnails the desk makes for every category
    int columnPages;
    ColumnArrows arrows;
    const char* background; // one %d
    int backgrounds;
    const char* doneVoice; // the tick's voice-over (null: doneSound is played instead)
    const char* doneSound;
    int unlocks;           // the level the tick opens
};

inline constexpr int kMostCategories = 9;

// Tool column (left) and thumbnail desk (right), design points.
inline constexpr std::array<eng::Vec2, 3> kColumnSlots{{{65, 700}, {65, 520}, {65, 340}}};
inline constexpr std::array<eng::Vec2, 3> kDeskSlots{{{710, 700}, {710, 520}, {710, 340}}};
inline constexpr eng::Vec2 kColumnPanelAt{60, 522}, kColumnUpAt{60, 820}, kColumnDownAt{60, 223};
inline constexpr eng::Vec2 kDeskIn{710, 522}, kDeskOut{1200, 522};
inline constexpr eng::Vec2 kDeskUpIn{709.465027f, 820}, kDeskUpOut{1200, 820};
inline constexpr eng::Vec2 kDeskDownIn{709.465027f, 223}, kDeskDownOut{1200, 223};
inline constexpr eng::Vec2 kThumbPark{500000, 500000};
inline constexpr unsigned char kArrowLive = 255, kArrowDim = 100;

// Buttons.
inline constexpr eng::Vec2 kTickAt{700, 60}, kCameraAt{590, 60}, kBackgroundButtonAt{700, 180}, kNextAt{700, 60};

// The hue slider: stands upright at the right while a hue category is open.
inline constexpr eng::Vec2 kSliderAt{620, 512};
inline constexpr float kHueMin = 0.2f, kHueMax = 6.8f, kHueDragMax = 6.5f, kHueAfterPick = 0.2f;

inline constexpr float kFirstBlink = 1.0f, kClosedFor = 0.2f, kOpenFor = 3.0f;
inline constexpr float kNextFade = 0.5f;

// The index of a category code in the level's table (asserted to be there).
int categoryIndex(std::span<const Category> rows, int code);

} // namespace dressup

class DressUpLevel : public LevelScene {
public:
    eng::Sprite* icon(int code) const { return icons[dressup::categoryIndex(row.categories, code)]; }
    const ThumbDesk& desk() const { return *desk_; }
    eng::ui::Slider* slider() const { return hueSlider; }
    int shownCategory() const { return category; } // 0: the desk is closed
    int columnPage() const { return toolPage; }
    int sliderTarget() const { return hueTarget; }
    int backgroundShown() const { return backgroundNumber; }
    bool isFinished() const { return finished; }

protected:
    explicit DressUpLevel(const dressup::Level& level);
    // The hue slider, the room and its bubbles.
    void buildBack();
    // The column, the buttons and the desk, then the chrome and the touches.
    void buildTools();

    // Puts variant v of the category's layer on the figure.
    virtual void wear(const dressup::Category& c, int variant) = 0;
    // The tinted picture of a hue category's layer.
    virtual SpriteWithHue* hueLayer(const dressup::Category& c) const = 0;
    // The next button: on to the next level.
    virtual void goNext() = 0;

private:
    void touchBegan(eng::Touch& t) override;
    void touchMoved(eng::Touch& t) override;
    void touchEnded(eng::Touch& t) override;

    void Show_Tool(int page);
    void turnColumn(int step);
    void openCategory(int code);
    void pick(int code, int variant);
    void Partical(const dressup::Category& c);
    void valueChanged();
    void Done_Method();
    void Camera_Method();

    const dressup::Level& row;
    std::vector<DeskCategory> deskRows;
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
    std::array<eng::Sprite*, dressup::kMostCategories> icons{};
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
