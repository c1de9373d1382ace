// The shell: first-run seeding and read-back of the saved progress, the unlock write, the sound
// rules at the background and foreground, and the hue sprite's matrix and drawing.
#include "stage.h"

#include "audio/audio.h"
#include "game.h"
#include "core/store.h"
#include "render/render_target.h"
#include "render/renderer.h"
#include "scene/director.h"
#include "shell/game_application.h"
#include "shell/progress.h"
#include "shell/shared_state.h"
#include "shell/sprite_with_hue.h"

#include <png.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>

namespace fs = std::filesystem;

namespace {

// SetUp runs once a test, not once a case, so the tests that loop over cases reset the globals
// again themselves.
struct Launch : ::testing::Test {
    void SetUp() override {
        game::resetToLaunchValues();
        game::registerScenes();
    }
};

TEST_F(Launch, FirstRunSeedsTwentyEightKeysInOneSave) {
    stage::Stage st;
    eng::Store& store = st.engine().store();
    game::loadProgress(store);
    EXPECT_EQ(store.flushCount(), 1);
    // The 28 keys are the first-run marker and 3 brides times 9 levels. Only level 1 of each bride
    // starts unlocked, and the store and the table in memory must agree on it.
    EXPECT_EQ(store.values().size(), 28u);
    EXPECT_EQ(store.getInt("ONE_TIME_LOAD_KEY"), 1);
    for (int b = 1; b <= 3; ++b)
        for (int m = 1; m <= 9; ++m) {
            EXPECT_EQ(store.getInt(game::unlockKey(b, m)), m == 1 ? 1 : 0) << b << "/" << m;
            EXPECT_EQ(game::CHAR_UNLOCK_LVL(b, m), m == 1 ? 1 : 0);
        }
    EXPECT_EQ(game::unlockKey(2, 7), "CHAR_2_UNLOCK_LVL_7_KEY");
}

// A first launch killed while it saves (a file size limit turns the write into a kill) leaves
// either nothing or the whole table: never the marker with part of the keys, which would never be
// seeded again. The next launch then seeds afresh.
TEST_F(Launch, AFirstLaunchKilledWhileSavingIsAFirstLaunchAgain) {
    // The stage only lends its folder here. The child and the later checks each open a store of
    // their own on the file, so what they see came from the disk.
    stage::Stage st;
    const fs::path file = st.dataDir() / "store.txt";
    // Written as KEY=value lines, the marker takes 20 bytes and each of the 27 unlocks 26, so the
    // whole table is 722 bytes. Even the largest limit, 700, therefore cuts the save short, inside
    // the last line.
    for (const rlim_t limit : {100, 400, 700}) { // a marker and a few keys fit in 100 bytes
        SCOPED_TRACE(limit);
        fs::remove(file);
        // Output still waiting in the stdio buffers would be copied into the child by the fork and
        // could be printed twice, so it is written out first.
        fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The kill is the default action of the signal; a Java VM started earlier in this process
            // (the bridge's tests) leaves it ignored, and the write would then just fail.
            std::signal(SIGXFSZ, SIG_DFL);
            // The signal mask is inherited through fork too. If the signal were blocked it would
            // stay pending and the write would fail with an error instead of killing the child.
            sigset_t xfsz;
            sigemptyset(&xfsz);
            sigaddset(&xfsz, SIGXFSZ);
            sigprocmask(SIG_UNBLOCK, &xfsz, nullptr);
            // The limits are set after the fork, so they bind the child alone. The default action
            // of this signal may also dump core, which the zero core limit suppresses.
            const rlimit noCore{0, 0}, small{limit, limit};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &small);
            eng::Store store(file);
            game::loadProgress(store);
            // Reached only if no write passed the limit; the parent then sees a normal exit and
            // the test fails. _exit skips the exit handlers and static destructors that the child
            // copied from the test program.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Without this the check below could pass for a child that was never killed, and would
        // prove nothing about an interrupted save.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        const eng::Store left(file);
        // Two outcomes pass: no marker, so the next launch seeds, or a marker with all 28 keys. A
        // marker with fewer would make later launches skip the seeding for good.
        EXPECT_FALSE(left.values().contains("ONE_TIME_LOAD_KEY") && left.values().size() < 28)
            << "half-seeded: " << left.values().size() << " keys";

        game::resetToLaunchValues();
        eng::Store next(file);
        game::loadProgress(next);
        // A further store reads the file again, so this counts the keys that reached the disk and
        // not those held in memory by next.
        EXPECT_EQ(eng::Store(file).values().size(), 28u);
    }
}

// A damaged file that lost its marker but kept some unlocks: the launch takes itself for a first
// run, and seeding keeps what was unlocked.
TEST_F(Launch, SeedingKeepsUnlocksAFileAlreadyHolds) {
    stage::Stage st;
    const fs::path file = st.dataDir() / "store.txt";
    // The text after the 1 spoils the marker's value, while the unlock line stays readable. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // store opens it.
    std::ofstream(file) << "ONE_TIME_LOAD_KEY=1 more\nCHAR_2_UNLOCK_LVL_2_KEY=1\n";
    eng::Store store(file);
    game::loadProgress(store);
    // Seeding fills in only the keys that are absent: the stored 1 for level 2 stays, while level
    // 1 gets its 1 and level 3 its 0.
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 2), 1);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 1), 1);
    EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 3), 0);
    EXPECT_EQ(eng::Store(file).values().size(), 28u);
}

// The writable folder as a player's machine may have it: the game starts and plays whatever it is,
// and when it cannot save it says so in one line naming the folder, keeping progress in memory.
TEST_F(Launch, TheGamePlaysOnWhateverTheWritableFolderIs) {
    // The process id in the name keeps two runs of the tests at the same time out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("marigold-folders-" + std::to_string(::getpid()));
    // The name store.txt.tmp is taken by a folder that is not empty, so neither opening it as a
    // file nor a plain remove would get past it.
    fs::create_directories(root / "leftover" / "store.txt.tmp" / "x"); // an older crash's temporary folder
    std::ofstream(root / "a file") << "not a folder";
    const struct {
        const char* what;
        fs::path folder;
        bool saves;
    } cases[] = {
        {"the folder is a file", root / "a file", false},
        {"the folder's parent is a file (cannot be made)", root / "a file" / "marigold-wedding", false},
        {"beside a leftover temporary folder", root / "leftover", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::resetToLaunchValues();
        stage::Stage st({.dataDir = c.folder});
        game::GameApplication app(st.engine());
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        st.frames(2);
        EXPECT_EQ(st.sceneType(), "TitleScreen");
        game::SELECTED_CHAR = 2;
        // The unlock also asks the store to save, so an unusable folder is tried during play as
        // well as at launch, and must still cost no progress in memory.
        game::UnlockNextLevel(2);
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 2), 1) << "progress is kept for the run";
        std::vector<std::string> errors;
        for (auto& l : st.logLines())
            if (l.starts_with("E ")) errors.push_back(l);
        if (c.saves) {
            // The message is built only when the check fails, that is when there is at least one
            // error, so front() is never called on an empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
            EXPECT_EQ(eng::Store(c.folder / "store.txt").getInt("CHAR_2_UNLOCK_LVL_2_KEY"), 1);
        } else {
            // An ASSERT and not an EXPECT, because the lines below read errors[0].
            ASSERT_EQ(errors.size(), 1u) << "one line, not one a save";
            EXPECT_NE(errors[0].find(c.folder.string()), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("without saving"), std::string::npos) << errors[0];
        }
    }
    std::string left;
    std::getline(std::ifstream(root / "a file"), left);
    EXPECT_EQ(left, "not a folder") << "the file in the folder's place is left alone";
    fs::remove_all(root);
}

// The stored marker alone decides that this is not a first run. In the second row level 1 of bride
// 1 reads 0, where seeding would have made it 1, so nothing was filled in.
TEST_F(Launch, LaterRunsWriteNothingAndReadEveryKeyBack) {
    struct Row {
        const char* what;
        std::map<std::string, int> stored;
        int expectBride2Level2, expectBride1Level1;
    };
    const Row rows[] = {
        {"bride 2 finished level 1", {{"ONE_TIME_LOAD_KEY", 1}, {"CHAR_1_UNLOCK_LVL_1_KEY", 1}, {"CHAR_2_UNLOCK_LVL_2_KEY", 1}}, 1, 1},
        {"marker only: missing keys read 0", {{"ONE_TIME_LOAD_KEY", 1}}, 0, 0},
    };
    for (const auto& r : rows) {
        game::resetToLaunchValues();
        stage::Stage st;
        {
            // This store writes the file and is gone at the end of the block. The one opened next
            // starts with its own flush count of 0, so a count of 0 afterwards belongs to
            // loadProgress alone.
            eng::Store seed(st.dataDir() / "store.txt");
            for (auto& [k, v] : r.stored) seed.setInt(k, v);
            ASSERT_TRUE(seed.flush());
        }
        eng::Store store(st.dataDir() / "store.txt");
        game::loadProgress(store);
        EXPECT_EQ(store.flushCount(), 0) << r.what;
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(2, 2), r.expectBride2Level2) << r.what;
        EXPECT_EQ(game::CHAR_UNLOCK_LVL(1, 1), r.expectBride1Level1) << r.what;
    }
}

TEST_F(Launch, StartsTheMusicAndFollowsBackgroundAndForeground) {
    for (int music : {1, 0}) {
        game::resetToLaunchValues();
        stage::Stage st;
        game::GameApplication app(st.engine());
        app.applicationDidFinishLaunching();
        ASSERT_FALSE(st.audio().events().empty());
        EXPECT_EQ(st.audio().events().front().kind, eng::RecordingAudio::Event::Music);
        EXPECT_EQ(st.audio().events().front().file, "BG2.mp3");
        EXPECT_TRUE(st.audio().events().front().loop);
        // Changed only after the launch, so the music starts in both rounds and the setting is
        // tested on the background and foreground steps alone.
        game::MUSIC = music;
        st.audio().clear();
        st.engine().enterBackground();
        EXPECT_FALSE(st.engine().isAnimating());
        st.engine().enterForeground();
        EXPECT_TRUE(st.engine().isAnimating());
        using E = eng::RecordingAudio::Event;
        std::vector<E::Kind> kinds;
        for (auto& e : st.audio().events()) kinds.push_back(e.kind);
        if (music == 1) {
            // The order counts: the music is paused before the effects and resumed before them.
            // With the setting at 0 neither step may touch the audio, though the animation still
            // stops and starts.
            EXPECT_EQ(kinds, (std::vector<E::Kind>{E::MusicPause, E::PauseAll, E::MusicResume, E::ResumeAll}));
        } else {
            EXPECT_TRUE(kinds.empty());
        }
    }
}

TEST_F(Launch, UnlockNextLevelWritesOnlyTheChosenBridesFlag) {
    // Brides 0 and 4 lie just outside the valid 1 to 3: for them nothing is stored and nothing
    // flushed. Levels 2 and 9 are the first and last that can be unlocked after the first.
    for (int bride : {1, 2, 3, 0, 4})
        for (int level : {2, 9}) {
            game::resetToLaunchValues();
            stage::Stage st;
            game::SELECTED_CHAR = bride;
            game::UnlockNextLevel(level);
            game::UnlockNextLevel(level); // again: same value, flushed again
            eng::Store& store = st.engine().store();
            const bool valid = bride >= 1 && bride <= 3;
            EXPECT_EQ(store.flushCount(), valid ? 2 : 0) << bride << "/" << level;
            for (int b = 1; b <= 3; ++b) {
                // For bride 2 and level 9 only the pair 2/9 may read 1; 1/9 and 3/9 stay 0. A key
                // that was never stored also reads 0, which covers the invalid brides.
                const int want = valid && b == bride ? 1 : 0;
                EXPECT_EQ(game::CHAR_UNLOCK_LVL(b, level), want) << bride << "/" << level;
                EXPECT_EQ(store.getInt(game::unlockKey(b, level)), want);
            }
            // The saved value survives a relaunch.
            if (valid) {
                EXPECT_EQ(eng::Store(st.dataDir() / "store.txt").getInt(game::unlockKey(bride, level)), 1);
            }
        }
}

// The angle is in radians, and expect is indexed by row and then column like the matrix under
// test.
struct HueCase {
    float h;
    game::Mat3 expect;
};

// For a turn about the grey axis each diagonal entry is (1 + 2 cos h) / 3: at pi that is -1/3, and
// at 2 pi / 3 it is 0, which leaves a pure exchange of channels. Each row sums to 1, so greys keep
// their value. The case 0.2 + 2 pi must equal 0.2, and the tolerance takes up the float rounding.
TEST(HueSprite, MatrixIsTheRotationAboutTheGreyAxis) {
    const float pi = std::numbers::pi_v<float>;
    const HueCase cases[] = {
        {0, {{{1, 0, 0}, {-0.00000003f, 0.99999994f, 0}, {-0.00000003f, 0, 0.99999994f}}}},
        {0.2f,
         {{{0.98671108f, 0.12134627f, -0.10805732f},
           {-0.10805735f, 0.98671103f, 0.12134627f},
           {0.12134624f, -0.10805729f, 0.98671103f}}}},
        {0.2f + 2 * pi,
         {{{0.98671108f, 0.12134627f, -0.10805732f},
           {-0.10805735f, 0.98671103f, 0.12134627f},
           {0.12134624f, -0.10805729f, 0.98671103f}}}},
        {2 * pi / 3, {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}},
        {pi, {{{-1.f / 3, 2.f / 3, 2.f / 3}, {2.f / 3, -1.f / 3, 2.f / 3}, {2.f / 3, 2.f / 3, -1.f / 3}}}},
    };
    for (const auto& c : cases) {
        const game::Mat3 m = game::hueMatrix(c.h);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], c.expect[i][j], 2e-6) << "h=" << c.h << " " << i << j;
    }
    // Pins the length of the shader text, so an edit that changes it fails here.
    EXPECT_EQ(game::colorRotationShaderBody().size(), 906u);
}

// Writes a 16 by 16 opaque picture of one colour. It returns void because ASSERT_TRUE needs that;
// a failed write leaves this helper but not the calling test.
void writePng(const fs::path& file, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(16 * 16 * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
    png_image img;
    // libpng requires the structure to be zeroed and its version set before use. The row stride of
    // 0 in the write call means tightly packed rows.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = 16, img.height = 16, img.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&img, file.c_str(), 0, px.data(), 0, nullptr));
}

TEST(HueSprite, RedTurnsGreenAndOpacityStaysPremultiplied) {
    const fs::path dir = fs::temp_directory_path() / ("marigold-hue-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    writePng(dir / "red.png", 255, 0, 0);
    {
        stage::Stage st({.width = 768, .height = 1024, .gl = true, .assetDir = dir});
        if (!st.engine().renderer().hasGL()) GTEST_SKIP() << "no offscreen GL here";
        auto scene = eng::make<eng::Scene>();
        auto* green = scene->addChild(game::SpriteWithHue::create("red.png"));
        green->setPosition(100, 100);
        // Red picks out the first row of the matrix for this angle, 0 1 0, and so becomes pure
        // green.
        green->setHue(2 * std::numbers::pi_v<float> / 3);
        auto* half = scene->addChild(game::SpriteWithHue::create("red.png"));
        half->setPosition(300, 100);
        half->setOpacity(128);
        auto* grey = scene->addChild(game::SpriteWithHue::create("red.png"));
        grey->setPosition(500, 100);
        grey->setHue(1.0f);
        grey->setTexture("red.png"); // a swap keeps the angle
        EXPECT_FLOAT_EQ(grey->getHue(), 1.0f);
        st.run(std::move(scene));
        st.frames(1);
        eng::RenderTarget target(768, 1024);
        target.render([&](eng::Renderer& r) { st.engine().director().draw(r); });
        EXPECT_EQ(st.engine().renderer().lastFrameDrawCalls(), 1); // three angles, one picture: one call
        const auto px = target.readPixels();
        // Rows are stored from the top while scene positions count from the bottom. The point 100,
        // 100 is therefore row 923, pixel 923 x 768 + 100, at 4 bytes a pixel.
        auto at = [&](int x, int yUp) { return &px[(static_cast<size_t>(1023 - yUp) * 768 + x) * 4]; };
        EXPECT_LT(at(100, 100)[0], 3);
        EXPECT_GT(at(100, 100)[1], 250);
        EXPECT_LT(at(100, 100)[2], 3);
        EXPECT_NEAR(at(300, 100)[0], 128, 2); // half of red over black, premultiplied
        EXPECT_LT(at(300, 100)[1], 3);
    }
    fs::remove_all(dir);
}

} // namespace
