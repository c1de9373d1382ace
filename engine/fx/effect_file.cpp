// The effect file reader: a table of known keys and their types, filled from one <dict>, then checked.
// Every failure is a message, never an exception: a game must survive any file it is given.
#include "fx/effect_file.h"

#include <png.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace eng::fx {
namespace {

constexpr size_t kMaxFileBytes = 4u << 20;
constexpr int kMaxTextureSide = 1024;
// The bound on either side for number keys that set no tighter one.
constexpr float kMaxMagnitude = 1e6f;

// One accepted numeric key. The accessor returns a reference into whichever effect it is given, so
// the table is shared by all reads and holds no effect itself; min and max are both allowed
// values.
struct NumberKey {
    std::string name;
    std::function<float&(EffectDef&)> at;
    float min = -kMaxMagnitude, max = kMaxMagnitude;
};

// Builds the table from member pointers. The accessors capture those pointers by value because
// they outlive the helper lambdas that made them.
std::vector<NumberKey> makeNumberKeys() {
    std::vector<NumberKey> keys;
    auto plain = [&](std::string name, float EffectDef::*m, float lo = -kMaxMagnitude) {
        keys.push_back({std::move(name), [m](EffectDef& e) -> float& { return e.*m; }, lo});
    };
    // A spread gives two keys; a variance is never negative, and some bases are not either.
    auto spread = [&](const std::string& name, Spread EffectDef::*m, float lo = -kMaxMagnitude) {
        // For example "speed" gives the keys "speed", within plus or minus 1e6, and
        // "speedVariance", from 0 up.
        keys.push_back({name, [m](EffectDef& e) -> float& { return (e.*m).base; }, lo});
        keys.push_back({name + "Variance", [m](EffectDef& e) -> float& { return (e.*m).var; }, 0});
    };
    auto colour = [&](const std::string& prefix, ColorSpread EffectDef::*m) {
        static constexpr std::pair<const char*, Spread ColorSpread::*> channels[] = {
            {"Red", &ColorSpread::r},
            {"Green", &ColorSpread::g},
            {"Blue", &ColorSpread::b},
            {"Alpha", &ColorSpread::a}};
        for (const auto& channelKey : channels) {
            const std::string channel = channelKey.first;
            Spread ColorSpread::*c = channelKey.second;
            // Here "Variance" comes before the channel: "startColor" gives "startColorRed" and
            // "startColorVarianceRed", both limited to 0..1.
            keys.push_back(
                {prefix + channel, [m, c](EffectDef& e) -> float& { return ((e.*m).*c).base; }, 0, 1});
            keys.push_back({prefix + "Variance" + channel,
                            [m, c](EffectDef& e) -> float& { return ((e.*m).*c).var; }, 0, 1});
        }
    };
    // The table can hold just one continuous range, so -0.5 passes here and is refused later in
    // finish.
    plain("duration", &EffectDef::duration, -1);
    plain("emissionRate", &EffectDef::emissionRate, 0);
    plain("gravityX", &EffectDef::gravityX);
    plain("gravityY", &EffectDef::gravityY);
    plain("sourcePositionVarianceX", &EffectDef::sourceVarX, 0);
    plain("sourcePositionVarianceY", &EffectDef::sourceVarY, 0);
    // Added directly because plain has no parameter for an upper limit.
    keys.push_back({"fadeInFraction", [](EffectDef& e) -> float& { return e.fadeIn; }, 0, 1});
    keys.push_back({"fadeOutFraction", [](EffectDef& e) -> float& { return e.fadeOut; }, 0, 1});
    spread("lifespan", &EffectDef::lifespan, 0);
    spread("startSize", &EffectDef::startSize, 0);
    spread("endSize", &EffectDef::endSize, 0);
    spread("speed", &EffectDef::speed);
    spread("angle", &EffectDef::angle);
    spread("radialAccel", &EffectDef::radialAccel);
    spread("tangentialAccel", &EffectDef::tangentialAccel);
    spread("startSpin", &EffectDef::startSpin);
    spread("endSpin", &EffectDef::endSpin);
    colour("startColor", &EffectDef::startColor);
    colour("endColor", &EffectDef::endColor);
    return keys;
}

const NumberKey* findNumberKey(std::string_view name) {
    // Built on the first call and never changed afterwards, so the pointers handed out stay valid.
    static const std::vector<NumberKey> keys = makeNumberKeys();
    for (auto& k : keys)
        if (k.name == name) return &k;
    return nullptr;
}

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Parses the whole trimmed text or fails; out is written on success alone. from_chars ignores the
// locale, so the decimal separator is a point on every machine.
bool parseNumber(std::string_view text, bool integerOnly, double& out) {
    text = trim(text);
    if (text.empty()) return false;
    // from_chars does not accept a leading plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    if (integerOnly) {
        long long v = 0;
        auto [p, ec] = std::from_chars(text.data(), end, v);
        // Stopping before the end refuses "3.0" and "12px" as integers.
        if (ec != std::errc() || p != end) return false;
        out = static_cast<double>(v);
        return true;
    }
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars also reads "inf" and "nan", hence the finite test.
    if (ec != std::errc() || p != end || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Appends the decoded bytes to out. Each character adds 6 bits, and four of them make 24 bits, or
// three bytes. White space is skipped because the text may be wrapped over several lines.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    uint32_t bits = 0;
    int count = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int v = value(c);
        if (v < 0 || padding) return false; // nothing but padding may follow padding
        bits = (bits << 6) | uint32_t(v);
        if (++count == 4) {
            out.push_back(uint8_t(bits >> 16));
            out.push_back(uint8_t(bits >> 8));
            out.push_back(uint8_t(bits));
            bits = 0, count = 0;
        }
    }
    // One leftover character carries 6 bits, too few for a byte.
    if (count == 1) return false;
    // Two leftover characters hold 12 bits, of which the top 8 are the byte: "TQ==" gives 19 and
    // 16, so 1232 >> 4 = 77, the letter M. Three hold 18 bits and give two bytes. The number of
    // "=" signs is not checked, so "TQ" decodes alike.
    if (count == 2) out.push_back(uint8_t(bits >> 4));
    if (count == 3) out.push_back(uint8_t(bits >> 10)), out.push_back(uint8_t(bits >> 2));
    return true;
}

// Decodes a PNG held in memory to premultiplied RGBA; the error names what is wrong.
std::string decodePng(const std::vector<uint8_t>& png, Image& out) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0) return "is not a PNG";
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified API requires a zeroed structure with its version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return "is a broken PNG";
    // Only the header has been read so far, so an oversized picture is refused before its pixel
    // buffer exists. The largest accepted one needs 1024 x 1024 x 4 bytes, or 4 MiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxTextureSide ||
        image.height > kMaxTextureSide) {
        png_image_free(&image);
        return "is larger than 1024 x 1024";
    }
    // Asks libpng to convert any PNG colour type to four 8-bit channels. It must precede
    // PNG_IMAGE_SIZE, which computes the byte count from this format.
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width), out.height = int(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        // Leaves no half-decoded picture behind beside the error.
        out = {};
        return "is a broken PNG";
    }
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        const unsigned a = out.rgba[i + 3];
        // Adding 127 rounds to the nearest value: 200 at alpha 130 gives 26127 / 255 = 102, where
        // plain division would give 101.
        for (int c = 0; c < 3; ++c) out.rgba[i + c] = uint8_t((out.rgba[i + c] * a + 127) / 255);
    }
    return {};
}

uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    // The multiplication wraps modulo 2^64, which is well defined for unsigned values.
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Reads one file: read walks the <dict> and passes each pair to readValue, then finish checks what
// depends on several keys. An empty string means success, anything else is the message. An
// instance serves a single read, because seen_ is not cleared and a second one would report its
// keys as given twice. On failure the effect may be partly filled; parseEffect resets it.
class Reader {
public:
    std::string read(std::string_view bytes, EffectDef& e) {
        if (bytes.size() > kMaxFileBytes) return "is larger than 4 MiB";
        pugi::xml_document doc;
        const auto parsed =
            doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            return "is not well-formed XML (" + std::string(parsed.description()) + " at byte " +
                   std::to_string(parsed.offset) + ")";
        const pugi::xml_node root = doc.document_element();
        if (std::strcmp(root.name(), "plist") != 0) return "has no <plist> root";
        pugi::xml_node dict;
        for (pugi::xml_node n : root.children()) {
            if (n.type() != pugi::node_element) continue;
            // A second element of any kind fails here, as does a first one that is not a <dict>.
            if (dict || std::strcmp(n.name(), "dict") != 0) return "<plist> must hold exactly one <dict>";
            dict = n;
        }
        if (!dict) return "<plist> must hold exactly one <dict>";

        // Keys and values are siblings, so each round consumes a pair: a <key> and the next
        // element after it.
        for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
                if (!trim(n.value()).empty()) return "has stray text in the <dict>";
                continue;
            }
            if (n.type() != pugi::node_element) continue;
            if (std::strcmp(n.name(), "key") != 0)
                return std::string("has <") + n.name() + "> where a <key> belongs";
            const std::string key = std::string(trim(n.text().get()));
            pugi::xml_node value = n.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            // Another <key> in the value's place means this one was left without a value, as in
            // <key>a</key><key>b</key>.
            if (!value || std::strcmp(value.name(), "key") == 0) return "key \"" + key + "\" has no value";
            if (!seen_.insert(key).second) return "key \"" + key + "\" is given twice";
            if (std::string err = readValue(key, value, e); !err.empty()) return err;
            // The loop's own step then moves on to the node after the value.
            n = value;
        }
        return finish(e);
    }

private:
    std::string readValue(const std::string& key, pugi::xml_node value, EffectDef& e) {
        const std::string_view type = value.name();
        // Points into the parsed document, which read keeps alive during this call.
        const std::string_view text = value.text().get();
        auto wrongType = [&](const char* wanted) {
            return "key \"" + key + "\" must be " + wanted + ", not <" + std::string(type) + ">";
        };
        if (const NumberKey* k = findNumberKey(key)) {
            if (type != "real" && type != "integer") return wrongType("a <real> or <integer>");
            double v = 0;
            if (!parseNumber(text, type == "integer", v)) return "key \"" + key + "\" is not a number";
            // Compared as a double, before the conversion to float can round the value.
            if (v < k->min || v > k->max) return "key \"" + key + "\" is out of range";
            k->at(e) = static_cast<float>(v);
            return {};
        }
        if (key == "maxParticles") {
            if (type != "integer") return wrongType("an <integer>");
            double v = 0;
            if (!parseNumber(text, true, v)) return "key \"maxParticles\" is not a whole number";
            // Checked before the cast to int, so a number too large for an int never reaches it.
            if (v < 1 || v > kMaxParticlesLimit)
                return "maxParticles " + std::string(trim(text)) + " is outside 1.." +
                       std::to_string(kMaxParticlesLimit);
            e.maxParticles = static_cast<int>(v);
            return {};
        }
        if (key == "blendAdditive") {
            if (type != "true" && type != "false") return wrongType("<true/> or <false/>");
            e.additive = type == "true";
            return {};
        }
        if (key == "positionType") {
            if (type != "string") return wrongType("a <string>");
            const std::string_view v = trim(text);
            if (v == "free") e.positionType = PositionType::Free;
            else if (v == "relative") e.positionType = PositionType::Relative;
            else return "positionType must be \"free\" or \"relative\"";
            return {};
        }
        if (key == "textureFileName") {
            if (type != "string") return wrongType("a <string>");
            // The name is only stored and checked here; no file is opened, so a missing picture
            // does not fail the parse.
            e.textureFile = std::string(trim(text));
            if (e.textureFile.empty()) return "textureFileName is empty";
            if (e.textureFile.find('/') != std::string::npos ||
                e.textureFile.find('\\') != std::string::npos || e.textureFile == "." ||
                e.textureFile == "..")
                return "textureFileName must be a plain file name in the asset folder";
            return {};
        }
        if (key == "textureImageData") {
            if (type != "string" && type != "data") return wrongType("a base64 <string> or <data>");
            std::vector<uint8_t> png;
            if (!decodeBase64(text, png)) return "textureImageData is not base64";
            if (std::string err = decodePng(png, e.embedded); !err.empty()) return "textureImageData " + err;
            // Taken over the encoded PNG bytes, not the pixels, so the same picture compressed
            // differently gets another hash.
            e.embeddedHash = fnv1a(png);
            return {};
        }
        // Refusing unknown keys turns a misspelt name into a message instead of a setting that
        // quietly has no effect.
        return "has an unknown key \"" + key + "\"";
    }

    // Runs after the whole <dict>, since keys may come in any order and these rules need to know
    // which were given.
    std::string finish(EffectDef& e) {
        const bool file = seen_.count("textureFileName"), data = seen_.count("textureImageData");
        if (!file && !data) return "names no texture (textureFileName or textureImageData)";
        if (file && data) return "gives both textureFileName and textureImageData";
        for (const char* key : {"duration", "emissionRate", "maxParticles", "lifespan", "startSize"})
            if (!seen_.count(key)) return std::string("lacks the key \"") + key + "\"";
        // Narrows the table's range from -1 up: values strictly between -1 and 0 are refused.
        if (e.duration < 0 && e.duration != -1) return "duration must be -1 (endless) or at least 0";
        if (e.lifespan.base <= 0 || e.lifespan.base > 60) return "lifespan must be above 0 and at most 60 s";
        if (e.emissionRate > 100000) return "emissionRate is above 100000 per second";
        // A missing end value means "no change over the life" rather than "zero".
        e.endSizeSame = !seen_.count("endSize");
        // The base key alone decides: a file with just "endSpinVariance" still counts as having no
        // end spin.
        e.endSpinSame = !seen_.count("endSpin");
        const char* channels[] = {"endColorRed", "endColorGreen", "endColorBlue", "endColorAlpha"};
        // Each channel is judged by itself, so a file may change alpha over the life and leave
        // red, green and blue as they started.
        for (int c = 0; c < 4; ++c) e.endColorSame[c] = !seen_.count(channels[c]);
        return {};
    }

    std::set<std::string, std::less<>> seen_;
};

} // namespace

ParseResult parseEffect(std::string_view bytes, std::string_view name) {
    ParseResult result;
    // Allocations and library calls may throw, and this turns such exceptions into the same kind
    // of message as a refused file. Either way the effect goes back to its defaults, so a caller
    // never gets a half-filled one. The name serves only as the prefix of messages.
    try {
        Reader reader;
        if (std::string err = reader.read(bytes, result.effect); !err.empty()) {
            result.error = std::string(name) + ": " + err;
            result.effect = {};
        }
    } catch (const std::exception& ex) {
        result.error = std::string(name) + ": " + ex.what();
        result.effect = {};
    }
    return result;
}

ParseResult loadEffectFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {{}, name + ": cannot be read (" + ec.message() + ")"};
    // Refuses a large file before loading it; read repeats the limit for bytes that did not come
    // through here.
    if (size > kMaxFileBytes) return {{}, name + ": is larger than 4 MiB"};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file passes this test and is then refused by the XML parser for lacking a root
    // element.
    if (!in) return {{}, name + ": cannot be read"};
    return parseEffect(bytes.str(), name);
}

} // namespace eng::fx
