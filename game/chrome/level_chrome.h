// The frame of controls every level scene carries: the settings fold-out (home, sound, restart),
// the sound switch and how it applies at entry, the home, restart and back routes, the tap sound,
// the input pause and the opening voice. One component, set up by its scene's row.
#pragma once

#include "chrome/chrome_rows.h"
#include "shell/screen.h"

#include <array>
#include <functional>

namespace eng::ui {
class Menu;
class MenuItemImage;
} // namespace eng::ui

namespace game {

class LevelChrome {
public:
    // Builds the fold-out on the layer (z 1000), applies the sound switch and schedules the opening
    // voice. The three action items start sliding onto the settings item, disabled.
    LevelChrome(Screen& layer, const ChromeRow& row, Scale2 designScale);

    // The first thing a scene's touch-began does: an open fold-out folds, silently.
    void foldOnTouch();
    void TapSound2();
    // Pauses the layer's own touch and back key; they come back after the row's pause, then
    // onResume runs (the card and ring scenes' category latch).
    void Touch_Pause(std::function<void()> onResume = {});
    // The back key of a level: to the level map.
    void backKey(eng::KeyCode key);
    // The spa's completion screen: all four items off for good.
    void disableAll();
    // The photo hides the items around the capture.
    void setItemsVisible(bool visible);
    void ApplyMusicState();

    bool isFolded() const { return settingsFolded; }
    const ChromeRow& row() const { return row_; }
    eng::ui::MenuItemImage* SettingsButton = nullptr;
    eng::ui::MenuItemImage* HomeButton = nullptr;
    eng::ui::MenuItemImage* MusicButton = nullptr;
    eng::ui::MenuItemImage* RestartButton = nullptr;
    eng::ui::Menu* SettingsFoldOut = nullptr;

private:
    void settings_Action();
    void IsSound();
    void HomeMethod();
    void restartgame();
    void fold();
    void Screen_Sound();
    eng::Vec2 offset(int item, bool folded) const;

    Screen& layer_;
    const ChromeRow& row_;
    Scale2 scale_;
    bool settingsFolded = true;
};

} // namespace game
