/*
 * Builds the four-button fold-out on a scene's layer and answers its taps, with the scene's row
 * choosing the layout, the sounds, the pause and the voice. The constructor lays the items out
 * open, then slides three of them onto the settings item; from then on settings_Action and fold
 * move them between the two places that offset gives, and settingsFolded says which one holds. The
 * sound switch is MUSIC, kept outside the class: ApplyMusicState puts it into effect on entry and
 * IsSound flips it. Menu callbacks and layer timers capture this, so the chrome must live as long
 * as they can fire.
 */
#include "chrome/level_chrome.h"

#include "action/actions.h"
#include "audio/audio.h"
#include "core/engine.h"
#include "core/log.h"
#include "input/dispatcher.h"
#include "scene/director.h"
#include "shell/shared_state.h"
#include "shell/sounds.h"
#include "ui/menu.h"

namespace game {

using namespace eng::act;

namespace {

// The values index kColumn and kRow, so the order here and in both tables must stay the same.
enum Item { Settings, Home, Music, Restart };
// Design offsets from the window centre, unfolded; folded, every item sits on the settings one.
constexpr std::array<eng::Vec2, 4> kColumn{{{-310, 300}, {-310, 180}, {-310, 60}, {-310, -60}}};
constexpr std::array<eng::Vec2, 4> kRow{{{-310, -450}, {-200, -450}, {-90, -450}, {20, -450}}};
constexpr float kFoldSeconds = 0.5f;
constexpr float kEffectsOn = 5.0f, kEffectsOff = 0.0f;

} // namespace

// A scene with no row gets the first one, Card_Make's, not an error. The result refers into the
// constant table, so LevelChrome can keep it as a reference.
const ChromeRow& chromeRow(SceneId scene) {
    for (const auto& r : kChromeRows)
        if (r.scene == scene) return r;
    return kChromeRows.front();
}

// Folded, the item number is ignored and the settings entry is used. Music in the column layout,
// unfolded, is (-310, 60); at a scale of 0.5 on both axes that gives (-155, 30).
eng::Vec2 LevelChrome::offset(int item, bool folded) const {
    const auto& table = row_.layout == FoldOutLayout::Column ? kColumn : kRow;
    const eng::Vec2 o = table[folded ? Settings : item];
    return {o.x * scale_.x, o.y * scale_.y};
}

LevelChrome::LevelChrome(Screen& layer, const ChromeRow& row, Scale2 s) : layer_(layer), row_(row), scale_(s) {
    using eng::ui::MenuItemImage;
    // The member pointer lets one helper wire all four buttons to their own handlers. Both image
    // arguments get the same file.
    auto makeItem = [&](const char* file, int tag, void (LevelChrome::*fn)(), int item) {
        auto it = std::make_unique<MenuItemImage>(file, file, [this, fn](MenuItemImage&) { (this->*fn)(); });
        it->setPosition(offset(item, false));
        it->setTag(tag);
        it->setScale(scale_.x, scale_.y);
        return it;
    };
    auto settings = makeItem("setting.png", 1001, &LevelChrome::settings_Action, Settings);
    auto home = makeItem("home.png", 1002, &LevelChrome::HomeMethod, Home);
    auto music = makeItem("music_on.png", 1003, &LevelChrome::IsSound, Music);
    auto restart = makeItem("Refresh.png", 1004, &LevelChrome::restartgame, Restart);
    auto menu = std::make_unique<eng::ui::Menu>();
    // The menu takes over each item, so the raw pointers kept here are valid only while the menu
    // holds them.
    RestartButton = menu->addChild(std::move(restart));
    MusicButton = menu->addChild(std::move(music));
    HomeButton = menu->addChild(std::move(home));
    SettingsButton = menu->addChild(std::move(settings));
    SettingsFoldOut = layer_.addChild(std::move(menu), 1000);
    // Disabled before the slide ends, so the items can't be tapped on their way in.
    for (auto* it : {HomeButton, MusicButton, RestartButton}) {
        it->runAction(moveTo(kFoldSeconds, offset(Settings, true)));
        it->setEnabled(false);
    }
    settingsFolded = true;
    // Has to follow the menu's set-up, because it changes the picture on MusicButton.
    ApplyMusicState();
    // A row without a voice schedules nothing, so Screen_Sound never plays a null name.
    if (row_.openingVoice) layer_.scheduleOnce("Screen_Sound", 1.0f, [this] { Screen_Sound(); });
}

void LevelChrome::ApplyMusicState() {
    eng::Audio& audio = eng::Engine::get().audio();
    if (MUSIC == 1) {
        audio.resumeMusic();
        MusicButton->setNormalImage("music_on.png");
        audio.setEffectsVolume(kEffectsOn);
    } else {
        MusicButton->setNormalImage("music_off.png");
        audio.pauseMusic();
        audio.setEffectsVolume(kEffectsOff);
    }
}

// The flag is logged as it stood before the tap: 1 when this tap opens the fold-out, 0 when it
// closes it.
void LevelChrome::settings_Action() {
    ENG_LOGD("chrome", "tag=%d", row_.tagLog == TagLog::LayerTag ? layer_.tag() : (settingsFolded ? 1 : 0));
    playSound(row_.settingsTapFile);
    if (settingsFolded) {
        for (int i : {Home, Music, Restart}) {
            auto* it = i == Home ? HomeButton : i == Music ? MusicButton : RestartButton;
            it->runAction(moveTo(kFoldSeconds, offset(i, false)));
            it->setEnabled(true);
        }
        settingsFolded = false;
    } else {
        fold();
    }
}

void LevelChrome::fold() {
    for (auto* it : {HomeButton, MusicButton, RestartButton}) {
        it->setEnabled(false);
        it->runAction(moveTo(kFoldSeconds, offset(Settings, true)));
    }
    settingsFolded = true;
}

void LevelChrome::foldOnTouch() {
    if (!settingsFolded) fold();
}

void LevelChrome::TapSound2() { playSound(kTapSound); }

// Sound and picture change together with MUSIC, so the next scene's ApplyMusicState finds the
// state left here. Any value but 0 counts as on and is switched off.
void LevelChrome::IsSound() {
    TapSound2();
    eng::Audio& audio = eng::Engine::get().audio();
    if (MUSIC == 0) {
        MusicButton->setNormalImage("music_on.png");
        audio.resumeMusic();
        audio.setEffectsVolume(kEffectsOn);
        MUSIC = 1;
    } else {
        MusicButton->setNormalImage("music_off.png");
        audio.pauseMusic();
        audio.setEffectsVolume(kEffectsOff);
        MUSIC = 0;
    }
}

void LevelChrome::HomeMethod() {
    TapSound2();
    changeScene(SceneId::TitleScreen, 0.5f);
}

// Asks for the row's own scene again, so the row must be that of the scene being shown.
void LevelChrome::restartgame() {
    TapSound2();
    eng::Engine::get().director().resume();
    changeScene(row_.scene, 0.5f);
}

void LevelChrome::backKey(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) changeScene(SceneId::Level_Screen, 0.5f);
}

// With a pause of 0 this returns at once and onResume never runs, so a caller that waits for the
// callback needs a row with a pause above 0.
void LevelChrome::Touch_Pause(std::function<void()> onResume) {
    if (row_.pauseSeconds <= 0) return;
    eng::Engine::get().input().pauseNode(&layer_);
    layer_.scheduleOnce("Touch_Resume", row_.pauseSeconds, [this, onResume = std::move(onResume)] {
        eng::Engine::get().input().resumeNode(&layer_);
        if (onResume) onResume();
    });
}

// Only settings_Action enables items again, and with its own button off it can't be tapped.
void LevelChrome::disableAll() {
    for (auto* it : {SettingsButton, HomeButton, MusicButton, RestartButton}) it->setEnabled(false);
}

void LevelChrome::setItemsVisible(bool visible) {
    for (auto* it : {SettingsButton, HomeButton, MusicButton, RestartButton}) it->setVisible(visible);
}

void LevelChrome::Screen_Sound() { playVoice(row_.openingVoice, row_.voiceStopsPrevious); }

} // namespace game
