/*
 * Keeps the audio state in memory and appends an event for each call that changes it, so a test
 * can read back what was asked and in what order. No file is opened, so a missing sound is
 * recorded like a real one.
 */
#include "audio/audio.h"

#include <algorithm>

namespace eng {

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    musicPlaying_ = true, musicPaused_ = false;
    events_.push_back({Event::Music, file, 0, loop});
}
void RecordingAudio::pauseMusic() {
    musicPaused_ = true;
    events_.push_back({Event::MusicPause, {}});
}
void RecordingAudio::resumeMusic() {
    musicPaused_ = false;
    events_.push_back({Event::MusicResume, {}});
}
void RecordingAudio::stopMusic() {
    musicPlaying_ = false;
    events_.push_back({Event::MusicStop, {}});
}
uint32_t RecordingAudio::playEffect(const std::string& file, bool loop, float, float, float) {
    const uint32_t id = nextId_++;
    // Only loops are remembered, and they stay listed until stopEffect gets their id.
    if (loop) looping_.push_back(id);
    events_.push_back({Event::Play, file, id, loop});
    return id;
}
void RecordingAudio::stopEffect(uint32_t id) {
    // An unknown or one-shot id erases nothing, yet the stop is still logged.
    std::erase(looping_, id);
    events_.push_back({Event::Stop, {}, id});
}
void RecordingAudio::pauseAllEffects() { events_.push_back({Event::PauseAll, {}}); }
void RecordingAudio::resumeAllEffects() { events_.push_back({Event::ResumeAll, {}}); }
void RecordingAudio::setEffectsVolume(float v) {
    // The event carries the clamped volume: asking for 5 records 1.
    volume_ = std::clamp(v, 0.0f, 1.0f);
    events_.push_back({Event::Volume, {}, 0, false, volume_});
}
std::vector<std::string> RecordingAudio::played() const {
    std::vector<std::string> out;
    for (auto& e : events_)
        if (e.kind == Event::Play) out.push_back(e.file);
    return out;
}
bool RecordingAudio::isLooping(uint32_t id) const {
    return std::find(looping_.begin(), looping_.end(), id) != looping_.end();
}

} // namespace eng
