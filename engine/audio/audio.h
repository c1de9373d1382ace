// Music and sound effects. Effects return an id that is unique for the whole run and never reused
// (0 is never issued); stopping a finished or unknown id does nothing. The effects volume is
// clamped to 0..1. Sound names are exact file names in the asset folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual uint32_t playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                float gain = 1.0f) = 0;
    virtual void stopEffect(uint32_t id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;
    // Called once a frame: retires finished effects.
    virtual void update() {}
};

// Picks the backend: "sdl" (a sound card, else the dummy driver) or "record".
std::unique_ptr<Audio> makeAudio(const std::string& kind, const std::filesystem::path& assetDir);

// What a test hears: every start and stop, in order.
class RecordingAudio : public Audio {
public:
    struct Event {
        enum Kind { Music, MusicPause, MusicResume, MusicStop, Play, Stop, PauseAll, ResumeAll, Volume } kind;
        std::string file;
        uint32_t id = 0;
        bool loop = false;
        float value = 0;
    };
    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    uint32_t playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(uint32_t id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float v) override;
    float effectsVolume() const override { return volume_; }

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Files started as effects, in order.
    std::vector<std::string> played() const;
    bool isLooping(uint32_t id) const;

private:
    std::vector<Event> events_;
    std::vector<uint32_t> looping_;
    uint32_t nextId_ = 1;
    float volume_ = 1;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
};

} // namespace eng
