// A particle effect as authored: the settings of one emitter, read from an XML property list.
// Reading never throws and never trusts the file: anything wrong comes back as one readable error.
//
// The file is <plist version="1.0"><dict> ... </dict></plist> holding <key>NAME</key> followed by its
// value: <real>, <integer>, <string>, <true/> or <false/> (and <data> for the embedded picture).
// A number key takes <real> or <integer>; an unknown or repeated key is an error, so typos show.
// "± x" below is the key of the same name with "Variance" added (speed, speedVariance): the value
// drawn per particle is uniform in [base - var, base + var]. Units are design units and seconds.
//
//   textureFileName      string   the particle's picture in the asset folder          } one of the two
//   textureImageData     string   a base64 PNG (or <data>), at most 1024 x 1024        } is required
//   duration             number   seconds of emission; -1 emits for ever               required
//   emissionRate         number   particles per second while emitting (0 .. 100000)    required
//   maxParticles         integer  alive at once, 1 .. 2000                              required
//   lifespan ± var       number   seconds a particle lives (0 < lifespan <= 60)         required
//   startSize ± var      number   across the picture's longer side at birth, >= 0     required
//   endSize ± var        number   at death (endSize missing: each keeps its start size)
//   startColorRed/Green/Blue/Alpha ± var        0..1, straight (not premultiplied); default white
//   endColorRed/Green/Blue/Alpha ± var          a channel not given keeps its start value
//   speed ± var          number   units per second at birth
//   angle ± var          number   degrees of the launch direction: 0 = +x, 90 = up (counter-clockwise)
//   gravityX, gravityY   number   units per second squared, in the emitter's space
//   radialAccel ± var    number   away from the point of birth (negative pulls in)
//   tangentialAccel ± var         around the point of birth, counter-clockwise
//   fadeInFraction       number   0..1 of each life spent fading in from nothing (default 0)
//   fadeOutFraction      number   0..1 of each life spent fading out at the end (default 0); both
//                                 multiply the colour's alpha, so a burst can stay bright, then fade
//   startSpin ± var, endSpin ± var   degrees clockwise (like node rotation); endSpin missing: no turn
//   sourcePositionVarianceX, sourcePositionVarianceY   birth spread around the emitter, ± units
//   blendAdditive        bool     true: colours add up (ONE, ONE); false: normal alpha blending
//   positionType         string   "free": particles stay where they were born in the world when the
//                                 emitter moves (trails); "relative": they move with it (halos)
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng::fx {

enum class PositionType { Free, Relative };

// A value drawn per particle: base ± var.
struct Spread {
    float base = 0, var = 0;
};

struct ColorSpread {
    Spread r{1, 0}, g{1, 0}, b{1, 0}, a{1, 0};
};

// Decoded picture of an embedded texture: premultiplied RGBA, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

struct EffectDef {
    std::string textureFile;   // empty when the picture is embedded
    Image embedded;            // filled when it is
    uint64_t embeddedHash = 0; // of the PNG bytes: the texture cache's key for the embedded picture
    float duration = -1;
    float emissionRate = 0;
    int maxParticles = 0;
    Spread lifespan, startSize, endSize, speed, angle, radialAccel, tangentialAccel, startSpin, endSpin;
    ColorSpread startColor, endColor;
    float gravityX = 0, gravityY = 0;
    float sourceVarX = 0, sourceVarY = 0;
    float fadeIn = 0, fadeOut = 0; // fractions of each particle's life
    // Set where the file gives no end value: the particle keeps its start value all its life.
    bool endSizeSame = true, endSpinSame = true;
    bool endColorSame[4] = {true, true, true, true}; // red, green, blue, alpha
    bool additive = false;
    PositionType positionType = PositionType::Free;

    bool endless() const { return duration < 0; }
};

inline constexpr int kMaxParticlesLimit = 2000;

struct ParseResult {
    EffectDef effect;
    std::string error; // empty on success
    bool ok() const { return error.empty(); }
};

// Parses a whole file held in memory; `name` only labels the error message.
ParseResult parseEffect(std::string_view bytes, std::string_view name = "effect");
// Reads and parses a file; a missing or unreadable file is an error like any other.
ParseResult loadEffectFile(const std::filesystem::path& file);

} // namespace eng::fx
