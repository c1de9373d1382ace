// The photo of the dress-up and ring levels: the running scene drawn without its controls into a
// picture as large as the visible design area, saved as an RGB PNG (no alpha) under one name in the
// writable folder, each photo replacing the last. The controls are hidden and shown again within the
// one call, between two frames, so the screen never shows them missing. The app's Java part is told
// only when the file was written; a failed write is logged and reported to nobody.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <span>

namespace eng {
class Node;
}

namespace game {

inline constexpr const char* kPhotoFile = "Image_Save.png";

// Where every photo goes: the writable folder followed by "/Image_Save.png".
std::filesystem::path photoPath();

// "Camera.mp3", then the photo of scene with the controls hidden. Returns whether it was saved.
bool TakePhoto(eng::Node& scene, std::span<eng::Node* const> controls);
inline bool TakePhoto(eng::Node& scene, std::initializer_list<eng::Node*> controls) {
    return TakePhoto(scene, std::span<eng::Node* const>(controls.begin(), controls.size()));
}

} // namespace game
