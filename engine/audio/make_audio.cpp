/*
 * Turns a backend name into an object; any string but "record", even a misspelt one, gets SDL.
 */
#include "audio/audio.h"

namespace eng {

std::unique_ptr<Audio> makeSdlAudio(const std::filesystem::path& assetDir);

std::unique_ptr<Audio> makeAudio(const std::string& kind, const std::filesystem::path& assetDir) {
    if (kind == "record") return std::make_unique<RecordingAudio>();
    return makeSdlAudio(assetDir);
}

} // namespace eng
