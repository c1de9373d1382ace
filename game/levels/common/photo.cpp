/*
 * Renders the scene into an off-screen target and saves it, with the controls' visibility switched
 * just around that work.
 */
#include "levels/common/photo.h"

#include "core/engine.h"
#include "core/log.h"
#include "render/render_target.h"
#include "scene/node.h"
#include "shell/ad_call_jni.h"
#include "shell/sounds.h"

namespace game {

std::filesystem::path photoPath() { return eng::Engine::get().dataDir() / kPhotoFile; }

bool TakePhoto(eng::Node& scene, std::span<eng::Node* const> controls) {
    playSound("Camera.mp3");
    for (eng::Node* n : controls) n->setVisible(false);
    const eng::Size size = eng::Engine::get().visibleSize();
    eng::RenderTarget target(static_cast<int>(size.width), static_cast<int>(size.height));
    target.render(scene);
    const bool saved = target.saveRGB(photoPath());
    // Runs before the result is checked, so a failed save brings the controls back too. Each one
    // becomes visible whatever it was before, so the list should hold only controls that are
    // showing.
    for (eng::Node* n : controls) n->setVisible(true);
    if (!saved) {
        ENG_LOGW("photo", "the photo was not saved, so the app is not asked to keep it");
        return false;
    }
    AdCall_Jni::SaveImageToJNI(true);
    return true;
}

} // namespace game
