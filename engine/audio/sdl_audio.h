// The mixer backend: music through one stream, effects on mixer channels, each play known by an id.
// The id maps to its channel only while it plays; a channel that is reused belongs to the new id alone,
// so stopping an old id can never silence a newer sound. Without any audio device it stays silent.
#pragma once

#include "audio/audio.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlAudio : public Audio {
public:
    explicit SdlAudio(std::filesystem::path assetDir);
    ~SdlAudio() override;

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    uint32_t playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(uint32_t id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return volume_; }
    void update() override;

    // False when no device (not even the dummy driver) could be opened: every call is then silent.
    bool isOpen() const { return open_; }
    // The channel an effect plays on, or -1 once it has finished, been stopped, or never played.
    int channelOf(uint32_t id) const;
    int channelCount() const { return static_cast<int>(channels_.size()); }
    // The mixer's volume of a channel, 0..128.
    static int channelVolume(int channel);

private:
    struct Channel {
        uint32_t id = 0; // 0: free
        float gain = 1;
    };
    Mix_Chunk* chunk(const std::string& file);
    int freeChannel();
    void applyVolume(int channel);
    void reportOnce(const std::string& what, const std::string& file);

    std::filesystem::path assetDir_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_; // null: missing or broken, reported already
    std::map<uint32_t, int> playing_;          // id → channel
    std::vector<Channel> channels_;
    std::set<std::string> reported_;
    Mix_Music* music_ = nullptr;
    bool musicWanted_ = false; // what the game asked for, kept even when silent
    bool pitchReported_ = false;
    float volume_ = 1;
    uint32_t nextId_ = 1;
};

} // namespace eng
