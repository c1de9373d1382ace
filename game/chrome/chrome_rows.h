// What differs between the level scenes' chrome, one row a scene: the fold-out's layout, what the
// settings tap logs and sounds, the input pause, and the opening voice.
#pragma once

#include "shell/scene_table.h"

#include <array>

namespace game {

enum class FoldOutLayout { Column, Row };
// What the settings tap writes in "tag=%d": the layer's tag, or whether the fold-out was folded.
enum class TagLog { LayerTag, FoldedFlag };

struct ChromeRow {
    SceneId scene;
    FoldOutLayout layout;
    TagLog tagLog;
    const char* settingsTapFile;
    float pauseSeconds;       // 0: the scene has no chrome input pause
    const char* openingVoice; // nullptr: none
    bool voiceStopsPrevious;
};

inline constexpr const char* kTapSound = "Tap_Sound.mp3";

inline constexpr std::array<ChromeRow, 10> kChromeRows{{
    {SceneId::Card_Make, FoldOutLayout::Column, TagLog::LayerTag, kTapSound, 1.0f,
     "it's time for the card decoration.mp3", false},
    {SceneId::Ring_Make, FoldOutLayout::Column, TagLog::LayerTag, kTapSound, 1.0f,
     "it's time for the ring decoration.mp3", false},
    {SceneId::Ring_Make_2, FoldOutLayout::Column, TagLog::LayerTag, kTapSound, 1.0f,
     "it's time for the ring decoration.mp3", false},
    {SceneId::SpaScene, FoldOutLayout::Column, TagLog::LayerTag, kTapSound, 0.0f, "spa_sound.mp3", false},
    {SceneId::HandScene, FoldOutLayout::Column, TagLog::LayerTag, kTapSound, 0.5f, "it's time for the Hand Mehndi.mp3",
     false},
    {SceneId::LagScene, FoldOutLayout::Column, TagLog::LayerTag, kTapSound, 0.5f, "it's time for the leg Mehndi.mp3",
     false},
    {SceneId::MakeUpScene, FoldOutLayout::Column, TagLog::FoldedFlag, "Button.mp3", 1.0f,
     "i need some good makeup can you help me.mp3", true},
    {SceneId::DressUpScene, FoldOutLayout::Row, TagLog::FoldedFlag, kTapSound, 0.0f, "It's time to dress up.mp3", true},
    {SceneId::Boy_DressUp, FoldOutLayout::Row, TagLog::FoldedFlag, kTapSound, 0.0f, nullptr, false},
    {SceneId::Ring_Wear, FoldOutLayout::Row, TagLog::FoldedFlag, kTapSound, 0.0f, nullptr, false},
}};

const ChromeRow& chromeRow(SceneId scene);

} // namespace game
