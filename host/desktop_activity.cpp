/*
 * Logs each call the game makes to its activity and acts on one of them, the picture save. That
 * call copies Image_Save.png from the data folder to the user's pictures folder; a failure is only
 * logged, so the caller gets no result.
 */
#include "desktop_activity.h"

#include "core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace fs = std::filesystem;

void DesktopActivity::callStatic(const char* method, const char* signature, const bool* arg) {
    ENG_LOGI("activity", "%s %s%s", method, signature, arg ? (*arg ? " true" : " false") : "");
    if (!std::strcmp(method, "SaveImageAndroidJNI")) savePicture();
}

fs::path DesktopActivity::picturesFolder() {
    // A fixed command with no outside input: it only asks the desktop where pictures live.
    if (FILE* p = popen("xdg-user-dir PICTURES 2>/dev/null", "r")) {
        char buf[4096] = {};
        const bool got = std::fgets(buf, sizeof buf, p) != nullptr;
        pclose(p);
        std::string dir = got ? buf : "";
        while (!dir.empty() && (dir.back() == '\n' || dir.back() == '\r')) dir.pop_back();
        // An empty or relative answer is not used; the lookup falls back to HOME, or to the
        // working directory if HOME is unset or empty.
        if (!dir.empty() && fs::path(dir).is_absolute()) return dir;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / "Pictures";
}

void DesktopActivity::savePicture() {
    const fs::path photo = dataDir_ / "Image_Save.png";
    std::error_code ec;
    if (!fs::exists(photo, ec)) {
        ENG_LOGE("activity", "no saved picture to copy");
        return;
    }
    const fs::path dir = picturesFolder();
    // ec is not read here: if the folder cannot be made, the copy below fails and reports it.
    fs::create_directories(dir, ec);
    char stamp[64];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", std::localtime(&now));
    const fs::path target = dir / ("Marigold Wedding " + std::string(stamp) + ".png");
    // The stamp counts whole seconds, so another save within the same second replaces the first.
    fs::copy_file(photo, target, fs::copy_options::overwrite_existing, ec);
    if (ec) ENG_LOGE("activity", "could not copy the picture to %s: %s", target.c_str(), ec.message().c_str());
    else ENG_LOGI("activity", "picture saved as %s", target.c_str());
}
