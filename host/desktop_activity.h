// The desktop's stand-in for the app's Java part: a child's desktop game shows no adverts, so those
// only log; a saved picture is copied into the user's pictures folder under a dated name.
#pragma once

#include "shell/java_activity.h"

#include <filesystem>

class DesktopActivity : public game::JavaActivity {
public:
    explicit DesktopActivity(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
    void callStatic(const char* method, const char* signature, const bool* arg) override;
    // Where saved pictures go: `xdg-user-dir PICTURES`, else ~/Pictures.
    static std::filesystem::path picturesFolder();

private:
    void savePicture();
    std::filesystem::path dataDir_;
};
