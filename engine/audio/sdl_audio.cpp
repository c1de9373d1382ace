// Placeholder backend until the mixer backend lands: records, so the game runs silent.
#include "audio/audio.h"

namespace eng {

std::unique_ptr<Audio> makeSdlAudio(const std::filesystem::path&) { return std::make_unique<RecordingAudio>(); }

} // namespace eng
