// Particle effects: the file reader (a full file, an embedded picture, every kind of bad file) and the
// emitter on the stage (bursts end and leave, endless ones stay, the cap holds, free and relative
// particles, one batch), then the game's own effect files when the asset folder has them.
#include "stage.h"

#include "action/actions.h"
#include "core/random.h"
#include "fx/effect_file.h"
#include "fx/particle_system.h"
#include "render/renderer.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using eng::ParticleSystem;
using eng::fx::EffectDef;
using eng::fx::parseEffect;

namespace {

// Wraps key and value pairs in the smallest valid file, so a case can break one pair and nothing
// around it. Cases about the outer structure pass their own raw text instead.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n" + body + "\n</dict></plist>\n";
}

// The keys every effect needs, so a case below only adds or breaks what it is about.
const std::string kRequired = "<key>textureFileName</key><string>dot.png</string>"
                              "<key>duration</key><real>0.5</real>"
                              "<key>emissionRate</key><real>40</real>"
                              "<key>maxParticles</key><integer>100</integer>"
                              "<key>lifespan</key><real>1</real>"
                              "<key>startSize</key><real>8</real>";

// Packs three bytes into 24 bits and writes them as four letters of six bits. Bytes missing at the
// end count as zero bits and their letters become '='. For example, the single byte 255 gives 63
// and 48, which is "/w==".
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? abc[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? abc[v & 63] : '=';
    }
    return out;
}

// Makes a one-colour PNG in memory, so the tests need no picture on disk. The alpha is stored
// straight, not multiplied into the colours, which lets the reader's own premultiplying be
// checked.
std::vector<uint8_t> pngOf(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = a;
    png_image img;
    std::memset(&img, 0, sizeof img);
    // libpng refuses an image struct whose version is not set, and the fields not filled in here
    // have to be zero, hence the memset.
    img.version = PNG_IMAGE_VERSION;
    img.width = w, img.height = h, img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only works out how many bytes are needed. The second call writes
    // them, and size then holds the count really written.
    png_image_write_to_memory(&img, nullptr, &size, 0, px.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&img, out.data(), &size, 0, px.data(), 0, nullptr);
    out.resize(size);
    return out;
}

TEST(EffectFile, ReadsEveryKindOfValue) {
    // The text mixes what the reader has to accept: a comment, spaces around a string, an integer
    // where a real would do, a leading plus, negative numbers, a bare true, and several pairs on
    // one line.
    const auto r = parseEffect(plist(R"(
        <!-- a comment is allowed -->
        <key>textureFileName</key><string> particle_star.png </string>
        <key>duration</key><real>-1</real>
        <key>emissionRate</key><integer>150</integer>
        <key>maxParticles</key><integer>150</integer>
        <key>lifespan</key><real>0.6</real> <key>lifespanVariance</key><real>0.1</real>
        <key>startSize</key><real>16</real> <key>endSize</key><real>4</real> <key>endSizeVariance</key><real>1.5</real>
        <key>startColorRed</key><real>0.6</real> <key>startColorVarianceBlue</key><real>0.25</real>
        <key>endColorAlpha</key><real>0</real>
        <key>speed</key><real>+260</real> <key>angle</key><real>270</real> <key>angleVariance</key><real>25</real>
        <key>gravityY</key><real>-900</real> <key>radialAccel</key><real>-30</real>
        <key>tangentialAccelVariance</key><real>5</real> <key>endSpin</key><real>90</real>
        <key>sourcePositionVarianceX</key><real>384</real> <key>fadeOutFraction</key><real>0.4</real>
        <key>blendAdditive</key><true/> <key>positionType</key><string>relative</string>)"),
                               "shower.plist");
    // ASSERT rather than EXPECT, because checking the fields of an effect that failed to read
    // would only add noise to the real error.
    ASSERT_TRUE(r.ok()) << r.error;
    const EffectDef& e = r.effect;
    EXPECT_EQ(e.textureFile, "particle_star.png");
    // The duration of -1 in the file is what makes an effect endless.
    EXPECT_TRUE(e.endless());
    EXPECT_FLOAT_EQ(e.emissionRate, 150);
    EXPECT_EQ(e.maxParticles, 150);
    EXPECT_FLOAT_EQ(e.lifespan.base, 0.6f);
    EXPECT_FLOAT_EQ(e.lifespan.var, 0.1f);
    EXPECT_FLOAT_EQ(e.endSize.var, 1.5f);
    // Giving endSize clears the flag that keeps each particle at its start size; endSpin below
    // works the same way.
    EXPECT_FALSE(e.endSizeSame);
    EXPECT_FLOAT_EQ(e.startColor.r.base, 0.6f);
    EXPECT_FLOAT_EQ(e.startColor.g.base, 1); // colour channels not given are white
    EXPECT_FLOAT_EQ(e.startColor.b.var, 0.25f);
    // Only the alpha of the end colour is given: the other channels keep each particle's start value.
    EXPECT_TRUE(e.endColorSame[0] && e.endColorSame[1] && e.endColorSame[2]);
    EXPECT_FALSE(e.endColorSame[3]);
    EXPECT_FLOAT_EQ(e.endColor.a.base, 0);
    EXPECT_FLOAT_EQ(e.speed.base, 260);
    EXPECT_FLOAT_EQ(e.angle.var, 25);
    EXPECT_FLOAT_EQ(e.gravityY, -900);
    EXPECT_FLOAT_EQ(e.radialAccel.base, -30);
    EXPECT_FLOAT_EQ(e.tangentialAccel.var, 5);
    EXPECT_FALSE(e.endSpinSame);
    EXPECT_FLOAT_EQ(e.sourceVarX, 384);
    EXPECT_FLOAT_EQ(e.fadeOut, 0.4f);
    EXPECT_TRUE(e.additive);
    EXPECT_EQ(e.positionType, eng::fx::PositionType::Relative);
    EXPECT_TRUE(parseEffect(plist(kRequired)).effect.endSizeSame); // no end size: sizes stay put
}

TEST(EffectFile, DecodesAnEmbeddedPictureAsPremultiplied) {
    const std::string data = base64(pngOf(3, 2, 255, 0, 0, 128));
    // The picture may sit in either tag, and the line breaks and spaces put around the base64 text
    // must not upset the decoding.
    for (const char* tag : {"string", "data"}) {
        std::string body = kRequired;
        // The file name has to go when the picture comes in, since a file that gives both is
        // refused, as the "both textures" case below shows.
        body.replace(body.find("<key>textureFileName</key><string>dot.png</string>"),
                     std::strlen("<key>textureFileName</key><string>dot.png</string>"),
                     std::string("<key>textureImageData</key><") + tag + ">\n  " + data + "\n</" + tag + ">");
        const auto r = parseEffect(plist(body));
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(r.effect.textureFile.empty());
        EXPECT_EQ(r.effect.embedded.width, 3);
        EXPECT_EQ(r.effect.embedded.height, 2);
        // Three by two pixels of four bytes make 24. This must hold before the pixels are indexed
        // below.
        ASSERT_EQ(r.effect.embedded.rgba.size(), 3u * 2 * 4);
        EXPECT_EQ(r.effect.embedded.rgba[0], 128); // 255 * 128/255
        EXPECT_EQ(r.effect.embedded.rgba[3], 128);

        // The emitter makes its texture from those pixels, and runs like any other.
        stage::Stage st;
        auto scene = eng::make<eng::Scene>();
        auto* fx = scene->addChild(eng::make<ParticleSystem>(r.effect));
        st.run(std::move(scene));
        st.seconds(0.2f);
        EXPECT_TRUE(fx->isLoaded());
        EXPECT_GT(fx->particleCount(), 0u);
        // One call for the whole frame: the particles are the only thing drawn, and a texture made
        // from embedded pixels batches like one from a file.
        EXPECT_EQ(st.engine().renderer().lastFrameDrawCalls(), 1);
    }
}

TEST(EffectFile, EveryBadFileGivesAnErrorNamingTheProblem) {
    // Sound base64 around bytes that are no PNG, so the failure has to come from the picture check
    // and not from the decoding before it.
    const std::string notPng = base64({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0});
    // Half of a real PNG keeps a valid signature, so the reader accepts the start and must notice
    // the break while decoding.
    const std::string truncatedPng = [] {
        auto png = pngOf(4, 4, 1, 2, 3, 255);
        png.resize(png.size() / 2);
        return base64(png);
    }();
    // kRequired begins with the texture pair, so cutting at the duration key removes that pair and
    // keeps the rest.
    const std::string noTexture = kRequired.substr(kRequired.find("<key>duration"));
    // fragment is a piece of text the error must contain, mostly the key at fault. The "binary"
    // row passes its length of 10 because its first byte is zero and would otherwise end the
    // string at once.
    struct Case {
        const char* what;
        std::string bytes;
        const char* fragment;
    } cases[] = {
        {"empty", "", "XML"},
        {"not XML", "hello", "XML"},
        {"unclosed", "<plist><dict><key>duration</key><real>1</real>", "XML"},
        {"binary", std::string("\0\xff\x01<plist>", 10), "XML"},
        {"wrong root", "<dict/>", "<plist>"},
        {"no dict", "<plist version=\"1.0\"></plist>", "<dict>"},
        {"two dicts", "<plist><dict/><dict/></plist>", "<dict>"},
        {"missing texture", plist(noTexture), "texture"},
        {"both textures", plist(kRequired + "<key>textureImageData</key><string>" + notPng + "</string>"),
         "textureImageData"},
        {"texture in a folder", plist(noTexture + "<key>textureFileName</key><string>../x.png</string>"),
         "plain file name"},
        {"missing duration",
         plist(noTexture.substr(noTexture.find("<key>emission")) +
               "<key>textureFileName</key><string>a.png</string>"),
         "duration"},
        {"wrong type", plist(kRequired + "<key>speed</key><string>fast</string>"), "speed"},
        {"real count",
         plist(noTexture.substr(0, noTexture.find("<key>maxParticles")) +
               "<key>maxParticles</key><real>10</real><key>lifespan</key><real>1</real>"
               "<key>textureFileName</key><string>a.png</string>"),
         "maxParticles"},
        {"not a number", plist(kRequired + "<key>speed</key><real>12abc</real>"), "speed"},
        {"nan", plist(kRequired + "<key>angle</key><real>nan</real>"), "angle"},
        {"huge", plist(kRequired + "<key>gravityY</key><real>1e300</real>"), "gravityY"},
        {"bool as number", plist(kRequired + "<key>blendAdditive</key><integer>1</integer>"),
         "blendAdditive"},
        {"unknown key", plist(kRequired + "<key>speeed</key><real>1</real>"), "speeed"},
        {"repeated key", plist(kRequired + "<key>duration</key><real>1</real>"), "twice"},
        {"key without value", plist(kRequired + "<key>speed</key>"), "no value"},
        {"value without key", plist(kRequired + "<real>3</real>"), "<key>"},
        {"bad position type", plist(kRequired + "<key>positionType</key><string>grouped</string>"),
         "positionType"},
        {"negative variance", plist(kRequired + "<key>speedVariance</key><real>-3</real>"), "speedVariance"},
        {"colour above 1", plist(kRequired + "<key>startColorRed</key><real>1.5</real>"), "startColorRed"},
        {"not base64", plist(noTexture + "<key>textureImageData</key><string>#!*</string>"), "base64"},
        {"not a PNG", plist(noTexture + "<key>textureImageData</key><string>" + notPng + "</string>"), "PNG"},
        {"broken PNG", plist(noTexture + "<key>textureImageData</key><string>" + truncatedPng + "</string>"),
         "PNG"},
    };
    for (const auto& c : cases) {
        const auto r = parseEffect(c.bytes, "bad.plist");
        EXPECT_FALSE(r.ok()) << c.what;
        // The name passed to parseEffect leads the message, so a log line tells which file is bad.
        EXPECT_TRUE(r.error.starts_with("bad.plist: ")) << c.what << ": " << r.error;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.what << ": " << r.error;
    }
    // Counts: the first and last allowed, their neighbours refused.
    const std::string head = noTexture.substr(0, noTexture.find("<key>maxParticles")) +
                             "<key>lifespan</key><real>1</real><key>startSize</key><real>8</real>"
                             "<key>textureFileName</key><string>a.png</string>";
    // The allowed range is 1 to 2000. The last row does not fit in 64 bits, so it checks that an
    // overflowing number is refused and not wrapped into some valid count.
    for (auto [count, ok] : {std::pair{"0", false},
                             {"-5", false},
                             {"1", true},
                             {"2000", true},
                             {"2001", false},
                             {"99999999999999999999", false}}) {
        const auto r = parseEffect(plist(head + "<key>maxParticles</key><integer>" + count + "</integer>"));
        EXPECT_EQ(r.ok(), ok) << count << ": " << r.error;
    }
    // A file that cannot be opened comes back as a failed result, like a malformed one, and not as
    // an exception.
    EXPECT_FALSE(eng::fx::loadEffectFile("no/such/effect.plist").ok());
}

// Builds an effect whose particle count can be worked out by hand: life and size have no variance,
// so n particles born together also die together. A negative duration makes it endless.
EffectDef burst(float duration, float rate, int max, float life) {
    EffectDef e;
    e.textureFile = "particle_missing.png"; // the placeholder picture is enough here
    e.duration = duration, e.emissionRate = rate, e.maxParticles = max;
    e.lifespan = {life, 0};
    e.startSize = {10, 0};
    return e;
}

struct Fixture {
    stage::Stage st;
    eng::Scene* scene;
    Fixture() {
        // A fixed seed gives each test the same random sequence on every run, whichever tests ran
        // before it.
        eng::seedRandom(7);
        auto s = eng::make<eng::Scene>();
        scene = s.get();
        st.run(std::move(s));
    }
    // Compares addresses and never looks inside n, so it can be asked about a node that has
    // already left the scene and may be destroyed.
    bool holds(const eng::Node* n) const {
        const auto& kids = scene->children();
        return std::find(kids.begin(), kids.end(), n) != kids.end();
    }
};

TEST(Particles, AFiniteBurstEmitsRateTimesDurationThenLeavesItsParent) {
    Fixture f;
    auto* fx = f.scene->addChild(eng::make<ParticleSystem>(burst(0.5f, 40, 100, 1.0f)));
    EXPECT_TRUE(fx->autoRemoveOnFinish());
    f.st.seconds(0.25f);
    EXPECT_TRUE(fx->isActive());
    // 40 per second for 0.25 s is 10; the tolerance of 1 covers how births fall on frame edges.
    EXPECT_NEAR(double(fx->particleCount()), 10, 1);
    f.st.seconds(0.35f);
    EXPECT_FALSE(fx->isActive());
    // At 0.6 s emission ended 0.1 s ago and no particle has reached its life of 1 s, so the full
    // 20 can be counted.
    EXPECT_EQ(fx->particleCount(), 20u); // 40 per second for exactly half a second
    f.st.seconds(0.5f);
    EXPECT_TRUE(f.holds(fx)); // the last particles are still alive
    // The last births are near 0.5 s, so the last deaths are near 1.5 s. The check above is at 1.1
    // s and the one below at 1.6 s, on either side of that moment.
    f.st.seconds(0.5f);
    EXPECT_FALSE(f.holds(fx));
}

TEST(Particles, AnEndlessEffectKeepsEmittingAndStays) {
    Fixture f;
    auto* fx = f.scene->addChild(eng::make<ParticleSystem>(burst(-1, 30, 500, 0.5f)));
    // An endless effect does not remove itself, even once it has been stopped and has emptied, so
    // a pointer kept to it stays good while its parent holds it.
    EXPECT_FALSE(fx->autoRemoveOnFinish());
    f.st.seconds(10);
    EXPECT_TRUE(f.holds(fx));
    EXPECT_TRUE(fx->isActive());
    EXPECT_NEAR(double(fx->particleCount()), 15, 2); // rate x life, steady
    // Stopped, it empties but stays where the game put it.
    fx->stopSystem();
    // One second is twice the particles' life, so those alive at the stop are gone by the end of
    // it.
    f.st.seconds(1);
    EXPECT_TRUE(fx->isFinished());
    EXPECT_TRUE(f.holds(fx));
}

TEST(Particles, TheCountNeverExceedsMaxParticles) {
    Fixture f;
    // The rate asks for far more than 25 births in a single frame, so the cap is under pressure
    // from the start. With a life of 0.3 s the 120 frames also cover several rounds of dying and
    // refilling.
    auto* fx = f.scene->addChild(eng::make<ParticleSystem>(burst(-1, 100000, 25, 0.3f)));
    size_t most = 0;
    for (int i = 0; i < 120; ++i) {
        f.st.frames(1);
        most = std::max(most, fx->particleCount());
        ASSERT_LE(fx->particleCount(), 25u) << "frame " << i;
    }
    // Shows that the cap is really reached; an emitter that made nothing would pass the check
    // inside the loop.
    EXPECT_EQ(most, 25u);
}

TEST(Particles, FreeParticlesStayInTheWorldAndRelativeOnesFollowTheEmitter) {
    for (auto type : {eng::fx::PositionType::Free, eng::fx::PositionType::Relative}) {
        Fixture f;
        auto* holder = f.scene->addChild(eng::make<eng::Node>());
        // 100 per second for 0.1 s gives 10 particles, and a life of 5 s keeps them all alive
        // until the positions are read.
        EffectDef e = burst(0.1f, 100, 100, 5);
        e.positionType = type;
        auto* fx = holder->addChild(eng::make<ParticleSystem>(e));
        fx->setPosition(100, 500);
        f.st.seconds(0.2f);
        ASSERT_EQ(fx->particleCount(), 10u);
        holder->setPosition(400, 0); // the parent moves, as a finger-carried shower would
        f.st.frames(1);
        // The particles were born at world x 100 while the holder stood at 0. Moving it by 400
        // carries relative ones to 500 and leaves free ones at 100; y stays at 500 either way.
        const float expected = type == eng::fx::PositionType::Free ? 100 : 500;
        for (eng::Vec2 p : fx->particleWorldPositions()) {
            EXPECT_NEAR(p.x, expected, 0.01f);
            EXPECT_NEAR(p.y, 500, 0.01f);
        }
    }
}

TEST(Particles, AFreeEmitterMovedByAnActionLeavesATrail) {
    Fixture f;
    auto* fx = f.scene->addChild(eng::make<ParticleSystem>(burst(-1, 60, 200, 5)));
    fx->setPosition(100, 300);
    // The emitter covers 500 units in 0.5 s and then rests at 600 for the last 0.1 s. Early births
    // stay near 100 and late ones gather at 600, whereas particles that followed the emitter would
    // all share one x.
    fx->runAction(eng::act::moveTo(0.5f, {600, 300}));
    f.st.seconds(0.6f);
    const auto pts = fx->particleWorldPositions();
    // About 36 births are expected in 0.6 s. The check also guards the next lines, which read
    // through lo and hi and so need a list that is not empty.
    ASSERT_GE(pts.size(), 30u);
    auto [lo, hi] = std::minmax_element(pts.begin(), pts.end(), [](auto a, auto b) { return a.x < b.x; });
    EXPECT_LT(lo->x, 150);
    EXPECT_GT(hi->x, 590);
}

TEST(Particles, AllParticlesDrawAsOneBatch) {
    Fixture f;
    auto* fx = f.scene->addChild(eng::make<ParticleSystem>(burst(-1, 600, 300, 2)));
    f.st.seconds(0.5f);
    // 600 per second for 0.5 s reaches about 300, the cap. Without a crowd like this, a single
    // draw call would prove little.
    ASSERT_GT(fx->particleCount(), 200u);
    EXPECT_EQ(f.st.engine().renderer().lastFrameDrawCalls(), 1);
    fx->setVisible(false);
    // The count belongs to the last frame drawn, so a new frame has to run before hiding the
    // emitter shows up in it.
    f.st.frames(1);
    EXPECT_EQ(f.st.engine().renderer().lastFrameDrawCalls(), 0);
}

TEST(Particles, AnUnreadableEffectIsLoggedOnceAndStaysAnEmptyFinishedNode) {
    Fixture f;
    ParticleSystem* fx = nullptr;
    // Three emitters ask for the same missing file, yet the log may name it only once. fx ends up
    // as the last of the three, so the checks below also hold for one whose failure was not logged
    // again.
    for (int i = 0; i < 3; ++i) fx = f.scene->addChild(eng::make<ParticleSystem>("no_such_effect.plist"));
    EXPECT_FALSE(fx->isLoaded());
    EXPECT_TRUE(fx->isFinished());
    f.st.seconds(1);
    EXPECT_TRUE(f.holds(fx)); // the game may still be holding it
    EXPECT_EQ(fx->particleCount(), 0u);
    const auto& lines = f.st.logLines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("no_such_effect.plist") != std::string::npos; }),
              1);
}

// The game's effects: every file reads, and each is endless or ends by itself as its moment needs.
TEST(Particles, TheGamesEffectFilesReadAndEndAsIntended) {
    Fixture f;
    const fs::path dir = f.st.engine().assetDir();
    // One known file stands for the whole set: without it the test is skipped, not failed, so the
    // suite also runs where the assets are absent.
    if (!fs::exists(dir / "Hair_Plist.plist")) GTEST_SKIP() << "the asset folder has no effects";
    // Each file name is paired with whether the effect must be endless.
    const std::pair<const char*, bool> effects[] = {
        {"Back_Stars.plist", true},         {"Bubble_BG_Part.plist", true},
        {"Clean Stars.plist", false},       {"Hair_Plist.plist", false},
        {"Hair_partical.plist", false},     {"Last_Screen_Part.plist", true},
        {"Lips_Plist.plist", false},        {"Smoke.plist", true},
        {"Star_Flow.plist", false},         {"cleanParticles_small.plist", false},
        {"dress_change_part.plist", false}, {"lc_back_part.plist", true},
        {"puzzleExplosion.plist", false},   {"star_blue.plist", false},
        {"star_earring.plist", false},      {"star_pink.plist", false},
        {"water_Shower.plist", true},
    };
    for (auto [name, endless] : effects) {
        const auto r = eng::fx::loadEffectFile(dir / name);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.effect.endless(), endless) << name;
        // An emitter runs with a placeholder when its picture is missing, so a wrong name would go
        // unnoticed unless the file is looked for here.
        EXPECT_TRUE(fs::exists(dir / r.effect.textureFile)) << name << " names " << r.effect.textureFile;
        auto* fx = f.scene->addChild(eng::make<ParticleSystem>(name));
        // Endless emitters stay in the scene and keep running beside the later ones; there is no
        // leaving to wait for.
        if (endless) continue;
        // A burst that marks a choice is short and gone soon after.
        EXPECT_LE(r.effect.duration, 1.5f) << name;
        // The longest a burst can last is its duration plus the longest life of a particle born at
        // the very end, base plus variance. The extra 0.1 s leaves room for frame rounding and the
        // removal.
        f.st.seconds(r.effect.duration + r.effect.lifespan.base + r.effect.lifespan.var + 0.1f);
        EXPECT_FALSE(f.holds(fx)) << name;
    }
    // The trail and the shower need free particles; the halo travels with the frame.
    EXPECT_EQ(eng::fx::loadEffectFile(dir / "Star_Flow.plist").effect.positionType,
              eng::fx::PositionType::Free);
    EXPECT_EQ(eng::fx::loadEffectFile(dir / "water_Shower.plist").effect.positionType,
              eng::fx::PositionType::Free);
    EXPECT_EQ(eng::fx::loadEffectFile(dir / "lc_back_part.plist").effect.positionType,
              eng::fx::PositionType::Relative);
}

} // namespace
