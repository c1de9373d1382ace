// The mixer backend. All calls come from the frame thread; the mixer mixes on its own thread.
// A channel is chosen by the backend (not the mixer) so its volume and panning are set before it starts.
#include "audio/sdl_audio.h"

#include "core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int kFirstChannels = 32;
// A runaway of looping sounds must not grow the mixer without bound.
constexpr int kMaxChannels = 256;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ENG_LOGW("audio", "no audio driver: %s", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ENG_LOGW("audio", "no sound device on driver %s: %s", SDL_GetCurrentAudioDriver(), Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool validName(const std::string& file) {
    return !file.empty() && file.find('/') == std::string::npos && file != "." && file != "..";
}

} // namespace

SdlAudio::SdlAudio(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {
    open_ = openDevice();
    if (!open_) {
        // No sound card (a server, a CI machine): the dummy driver keeps every call working.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = openDevice();
    }
    if (!open_) {
        ENG_LOGE("audio", "sound is off: not even the dummy driver opened");
        return;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) ENG_LOGE("audio", "no MP3 decoder: %s", Mix_GetError());
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::reportOnce(const std::string& what, const std::string& file) {
    if (reported_.insert(file).second)
        ENG_LOGE("audio", "%s sound \"%s\": it stays silent", what.c_str(), file.c_str());
}

// ---- music ----

void SdlAudio::playMusic(const std::string& file, bool loop) {
    stopMusic();
    musicWanted_ = true;
    if (!open_) return;
    if (!validName(file)) return reportOnce("invalid", file);
    music_ = Mix_LoadMUS((assetDir_ / file).c_str());
    if (!music_) return reportOnce(std::filesystem::exists(assetDir_ / file) ? "broken" : "missing", file);
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0)
        ENG_LOGE("audio", "music \"%s\" did not start: %s", file.c_str(), Mix_GetError());
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::stopMusic() {
    musicWanted_ = false;
    if (!open_ || !music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool SdlAudio::isMusicPlaying() const { return open_ ? music_ && Mix_PlayingMusic() : musicWanted_; }

// ---- effects ----

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = validName(file) ? Mix_LoadWAV((assetDir_ / file).c_str()) : nullptr;
    if (!validName(file)) reportOnce("invalid", file);
    else if (!c) reportOnce(std::filesystem::exists(assetDir_ / file) ? "broken" : "missing", file);
    chunks_[file] = c; // a failure is remembered too: it is reported and tried once
    return c;
}

int SdlAudio::freeChannel() {
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        Channel& c = channels_[ch];
        if (c.id != 0 && Mix_Playing(static_cast<int>(ch))) continue; // paused counts as playing
        if (c.id != 0) playing_.erase(c.id);                          // finished since the last update
        c.id = 0;
        return static_cast<int>(ch);
    }
    const int have = static_cast<int>(channels_.size());
    if (have >= kMaxChannels) return -1;
    const int now = Mix_AllocateChannels(std::min(have * 2, kMaxChannels));
    channels_.resize(static_cast<size_t>(now));
    return now > have ? have : -1;
}

void SdlAudio::applyVolume(int ch) {
    const float gain = std::clamp(channels_[static_cast<size_t>(ch)].gain, 0.0f, 1.0f);
    Mix_Volume(ch, static_cast<int>(std::lround(MIX_MAX_VOLUME * volume_ * gain)));
}

uint32_t SdlAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The id is handed out first: callers hold it whatever happens to the sound itself.
    const uint32_t id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    if (pitch != 1.0f && !pitchReported_) {
        pitchReported_ = true;
        ENG_LOGW("audio", "pitch %.2f asked: this backend plays every sound at its own pitch", pitch);
    }
    if (!open_) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    const int ch = freeChannel();
    if (ch < 0) {
        ENG_LOGW("audio", "all %d channels busy: \"%s\" not played", channelCount(), file.c_str());
        return id;
    }
    channels_[static_cast<size_t>(ch)].gain = std::isfinite(gain) ? gain : 1.0f;
    applyVolume(ch);
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    const auto left = static_cast<Uint8>(std::lround(255 * (p > 0 ? 1 - p : 1)));
    const auto right = static_cast<Uint8>(std::lround(255 * (p < 0 ? 1 + p : 1)));
    Mix_SetPanning(ch, left, right); // 255/255 removes the panning a previous sound left there
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        ENG_LOGW("audio", "\"%s\" did not start: %s", file.c_str(), Mix_GetError());
        return id;
    }
    channels_[static_cast<size_t>(ch)].id = id;
    playing_[id] = ch;
    return id;
}

void SdlAudio::stopEffect(uint32_t id) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    const int ch = it->second;
    playing_.erase(it);
    // The map holds an id only while its channel is its own, so this never halts another sound.
    channels_[static_cast<size_t>(ch)].id = 0;
    Mix_HaltChannel(ch);
}

void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    // The game speaks of "on" as a large number; NaN counts as off.
    volume_ = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;
    for (auto& [id, ch] : playing_) applyVolume(ch);
}

void SdlAudio::update() {
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (Mix_Playing(it->second)) {
            ++it;
            continue;
        }
        channels_[static_cast<size_t>(it->second)].id = 0;
        it = playing_.erase(it);
    }
}

int SdlAudio::channelOf(uint32_t id) const {
    auto it = playing_.find(id);
    return it == playing_.end() || !Mix_Playing(it->second) ? -1 : it->second;
}

int SdlAudio::channelVolume(int channel) { return Mix_Volume(channel, -1); }

std::unique_ptr<Audio> makeSdlAudio(const std::filesystem::path& assetDir) {
    return std::make_unique<SdlAudio>(assetDir);
}

} // namespace eng
