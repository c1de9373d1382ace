// The mixer backend on the dummy driver: effect ids, channel reuse, the volume clamp, bad files, MP3.
// The sounds are written by the test itself: WAV files with a hand-made header and a few MP3 frames.
#include "audio/sdl_audio.h"
#include "core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>

namespace fs = std::filesystem;
using eng::SdlAudio;

namespace {

void put16(std::ofstream& o, uint16_t v) { o.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& o, uint32_t v) { put16(o, uint16_t(v & 0xffff)), put16(o, uint16_t(v >> 16)); }

// 16-bit stereo PCM at 44.1 kHz: a quiet tone of the given length.
void writeWav(const fs::path& file, double seconds) {
    const uint32_t frames = uint32_t(seconds * 44100), bytes = frames * 4;
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4), put32(o, 36 + bytes), o.write("WAVEfmt ", 8);
    put32(o, 16), put16(o, 1), put16(o, 2), put32(o, 44100), put32(o, 44100 * 4), put16(o, 4), put16(o, 16);
    o.write("data", 4), put32(o, bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto s = int16_t(2000 * std::sin(i * 0.05));
        put16(o, uint16_t(s)), put16(o, uint16_t(s));
    }
}

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, stereo: each 417-byte frame with empty side information
// decodes to silence.
void writeMp3(const fs::path& file, int frames) {
    std::ofstream o(file, std::ios::binary);
    std::string frame(417, '\0');
    frame[0] = char(0xFF), frame[1] = char(0xFB), frame[2] = char(0x90), frame[3] = char(0x00);
    for (int i = 0; i < frames; ++i) o << frame;
}

class MixerBackend : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("marigold-audio-" + std::to_string(rd()));
        fs::create_directories(dir_);
        writeWav(dir_ / "blip.wav", 0.02);
        writeWav(dir_ / "chime.wav", 0.6);
        writeWav(dir_ / "hum.wav", 30);
        std::ofstream(dir_ / "broken.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEnot a sound at all";
        writeMp3(dir_ / "tune.mp3", 40);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override {
        previous_ = eng::setLogSink([this](eng::LogLevel, const std::string& tag, const std::string& msg) {
            logs_.push_back(tag + ": " + msg);
        });
    }
    void TearDown() override { eng::setLogSink(previous_); }

    int linesWith(const std::string& fragment) const {
        int n = 0;
        for (auto& l : logs_) n += l.find(fragment) != std::string::npos;
        return n;
    }
    // Real time passes on the mixer's thread: wait (bounded) until the sound is over. Without the
    // backend's update, so the next play finds the finished channel still booked to the old id.
    static bool waitUntilFinished(SdlAudio& a, uint32_t id) {
        for (int i = 0; i < 500; ++i) {
            if (a.channelOf(id) < 0) return true;
            SDL_Delay(10);
        }
        return false;
    }

    static inline fs::path dir_;
    std::vector<std::string> logs_;
    eng::LogSink previous_;
};

TEST_F(MixerBackend, IdsAreUniqueAndNeverReusedAcrossPlaysStopsAndGrowth) {
    SdlAudio a(dir_);
    ASSERT_TRUE(a.isOpen());
    std::set<uint32_t> seen;
    uint32_t last = 0;
    auto play = [&](const std::string& file, bool loop = false) {
        const uint32_t id = a.playEffect(file, loop, 1.0f, 0.0f, 1.0f);
        EXPECT_NE(id, 0u);
        EXPECT_GT(id, last) << "ids grow, so none comes back";
        EXPECT_TRUE(seen.insert(id).second);
        last = id;
        return id;
    };
    // More looping sounds at once than the first channels: the mixer grows, each on its own channel.
    std::set<int> channels;
    std::vector<uint32_t> loops;
    for (int i = 0; i < 40; ++i) loops.push_back(play("hum.wav", true));
    for (uint32_t id : loops) channels.insert(a.channelOf(id));
    EXPECT_EQ(channels.size(), 40u);
    EXPECT_FALSE(channels.count(-1));
    EXPECT_GE(a.channelCount(), 40);
    for (uint32_t id : loops) a.stopEffect(id);
    // Many plays on few channels, stopped, finished and failed alike.
    for (int i = 0; i < 300; ++i) {
        const uint32_t id = play(i % 7 == 0 ? "nothing-here.wav" : i % 2 ? "blip.wav" : "hum.wav");
        if (i % 3 == 0) a.stopEffect(id);
        if (i % 5 == 0) a.update();
    }
}

TEST_F(MixerBackend, StoppingAnOldIdNeverStopsTheSoundNowOnItsChannel) {
    SdlAudio a(dir_);
    ASSERT_TRUE(a.isOpen());
    // Stopped, then its channel reused.
    const uint32_t first = a.playEffect("hum.wav", false, 1, 0, 1);
    const int ch = a.channelOf(first);
    ASSERT_GE(ch, 0);
    a.stopEffect(first);
    EXPECT_EQ(a.channelOf(first), -1);
    const uint32_t second = a.playEffect("hum.wav", false, 1, 0, 1);
    ASSERT_EQ(a.channelOf(second), ch) << "the freed channel is the first free one";
    for (uint32_t stale : {first, first, 0u, second + 1000}) a.stopEffect(stale);
    a.update();
    EXPECT_EQ(a.channelOf(second), ch);
    EXPECT_TRUE(Mix_Playing(ch));
    a.stopEffect(second);
    EXPECT_FALSE(Mix_Playing(ch));

    // Finished on its own, then its channel reused; a looping blip outlives its length meanwhile.
    const uint32_t once = a.playEffect("blip.wav", false, 1, 0, 1);
    const uint32_t looping = a.playEffect("blip.wav", true, 1, 0, 1);
    const int onceCh = a.channelOf(once);
    ASSERT_TRUE(waitUntilFinished(a, once));
    EXPECT_GE(a.channelOf(looping), 0) << "a looping effect plays on";
    const uint32_t next = a.playEffect("hum.wav", false, 1, 0, 1);
    ASSERT_EQ(a.channelOf(next), onceCh);
    a.stopEffect(once);
    EXPECT_EQ(a.channelOf(next), onceCh);
    EXPECT_TRUE(Mix_Playing(onceCh));
    // The same after the per-frame retirement.
    a.stopEffect(next);
    const uint32_t again = a.playEffect("blip.wav", false, 1, 0, 1);
    ASSERT_TRUE(waitUntilFinished(a, again));
    a.update();
    const uint32_t last = a.playEffect("hum.wav", false, 1, 0, 1);
    a.stopEffect(again);
    EXPECT_GE(a.channelOf(last), 0);
}

TEST_F(MixerBackend, EffectsVolumeIsClampedAndReachesEveryChannel) {
    SdlAudio a(dir_);
    ASSERT_TRUE(a.isOpen());
    const uint32_t before = a.playEffect("hum.wav", true, 1, 0, 1);
    const uint32_t halfGain = a.playEffect("hum.wav", true, 1, 0, 0.5f);
    const struct {
        float asked, expect;
    } cases[] = {{5.0f, 1}, {-1, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1}, {NAN, 0}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        a.setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(a.effectsVolume(), c.expect) << "asked " << c.asked;
        const uint32_t later = a.playEffect("hum.wav", false, 1, 0, 1);
        for (auto [id, gain] : {std::pair{before, 1.0f}, {halfGain, 0.5f}, {later, 1.0f}})
            EXPECT_EQ(SdlAudio::channelVolume(a.channelOf(id)), std::lround(128 * c.expect * gain))
                << "asked " << c.asked << ", gain " << gain;
        a.stopEffect(later);
    }
}

TEST_F(MixerBackend, MissingAndBrokenSoundsGiveIdsAndOneLogLineEach) {
    SdlAudio a(dir_);
    ASSERT_TRUE(a.isOpen());
    std::set<uint32_t> ids;
    for (int i = 0; i < 3; ++i) {
        for (const char* f : {"nowhere.wav", "broken.wav", "", "../blip.wav"})
            ids.insert(a.playEffect(f, false, 1, 0, 1));
        a.playMusic("nowhere-music.mp3", true);
    }
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_FALSE(ids.count(0));
    EXPECT_EQ(linesWith("\"nowhere.wav\""), 1);
    EXPECT_EQ(linesWith("\"broken.wav\""), 1);
    EXPECT_EQ(linesWith("\"../blip.wav\""), 1);
    EXPECT_EQ(linesWith("\"nowhere-music.mp3\""), 1);
    EXPECT_EQ(linesWith("broken sound \"broken.wav\""), 1);
    EXPECT_EQ(linesWith("missing sound \"nowhere.wav\""), 1);
}

TEST_F(MixerBackend, Mp3PlaysAsMusicAndAsEffect) {
    SdlAudio a(dir_);
    ASSERT_TRUE(a.isOpen());
    a.playMusic("tune.mp3", true);
    EXPECT_TRUE(a.isMusicPlaying());
    a.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    a.resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    a.stopMusic();
    EXPECT_FALSE(a.isMusicPlaying());
    EXPECT_GE(a.channelOf(a.playEffect("tune.mp3", false, 1, 0, 1)), 0);
    EXPECT_EQ(linesWith("MP3"), 0);
    EXPECT_EQ(linesWith("tune.mp3"), 0);
}

TEST_F(MixerBackend, PauseKeepsEffectsAndPitchIsReportedOnce) {
    SdlAudio a(dir_);
    ASSERT_TRUE(a.isOpen());
    const uint32_t id = a.playEffect("chime.wav", false, 1.5f, -0.5f, 1);
    a.playEffect("blip.wav", false, 0.7f, 1, 1);
    EXPECT_EQ(linesWith("pitch"), 1);
    // The mixer marks a pause with SDL's tick count, which is still 0 in the first millisecond.
    SDL_Delay(5);
    a.pauseAllEffects();
    const int ch = a.channelOf(id);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(Mix_Paused(ch));
    SDL_Delay(800); // longer than the chime: a paused one does not finish
    a.update();
    EXPECT_EQ(a.channelOf(id), ch);
    a.resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(ch));
    EXPECT_TRUE(waitUntilFinished(a, id));
}

TEST_F(MixerBackend, FallsBackToTheDummyDriverWhenNoDriverOpens) {
    const std::string before = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio a(dir_);
        EXPECT_TRUE(a.isOpen());
        EXPECT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
        EXPECT_EQ(linesWith("no audio driver"), 1);
        EXPECT_NE(a.playEffect("blip.wav", false, 1, 0, 1), 0u);
    }
    setenv("SDL_AUDIODRIVER", before.empty() ? "dummy" : before.c_str(), 1);
}

} // namespace
